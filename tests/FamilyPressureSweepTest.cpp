// The pressure sweep of a free ring: both families traced from the same solves, the out-of-plane modes
// after the in-plane ones under their own header, and both critical pressures named, the governing
// one first; a ring held in its plane gives the in-plane output alone.
#include <gtest/gtest.h>

#include <sstream>

#include "model/PressureTrace.h"
#include "model/ThinRing.h"
#include "tests/InputCases.h"

namespace {

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(start, 0) == 0) return i;
    }
    return lines.size();
}

TEST(FamilyPressureSweepTest, TheFreeRingTracesBothFamiliesAndNamesTheGoverningPressureFirst) {
    struct Kind {
        const char* name;
        TPressureLoad kind;
        double outOfPlane; // the out-of-plane critical pressure of the default ring, N/m
        bool governs;
    };
    for (const Kind& k :
         {Kind{"fixed", TPressureLoad::Fixed, 18266, true}, Kind{"central", TPressureLoad::Central, 24354, true},
          Kind{"follower", TPressureLoad::Follower, 28350, false}}) {
        const std::vector<std::string> args{"--pressure-load", k.name,         "--pressure-sweep",
                                            "0:18000:10",      "--resonances", "1:150"};
        const TCliResult free = Cli(args);
        ASSERT_EQ(free.status, 0) << free.err;
        std::vector<std::string> heldArgs{"--support", "in-plane"};
        heldArgs.insert(heldArgs.end(), args.begin(), args.end());
        const std::vector<std::string> held = Lines(Cli(heldArgs).out), lines = Lines(free.out);

        // The in-plane table is the held ring's, line for line; the out-of-plane one follows it.
        ASSERT_EQ(lines[0], "P\tw2\tw3") << k.name;
        for (std::size_t i = 0; i <= 10; ++i) EXPECT_EQ(lines[i], held[i]) << k.name << " " << i;
        ASSERT_EQ(lines[11], "P\tw2_out\tw3_out") << k.name;

        TRingParams params;
        params.PressureLoad = k.kind;
        const TCriticalPressure governing = GoverningCriticalPressure(params);
        EXPECT_NEAR(CriticalPressure(params, k.kind, 2, TModeFamily::OutOfPlane) / k.outOfPlane, 1, 1e-4) << k.name;
        EXPECT_EQ(governing.family == TModeFamily::OutOfPlane, k.governs) << k.name;

        // The out-of-plane oval mode on its law w(P)^2 = w(0)^2 (1 - P / P_2).
        const double P2 = CriticalPressure(params, k.kind, 2, TModeFamily::OutOfPlane);
        double w0 = 0;
        for (std::size_t row = 12; row <= 21; ++row) {
            std::istringstream fields(lines[row]);
            double P = 0, w = 0;
            fields >> P >> w;
            ASSERT_TRUE(fields) << lines[row];
            if (row == 12) w0 = w;
            if (P <= 0.9 * P2) {
                EXPECT_NEAR(w * w / (w0 * w0), 1 - P / P2, 1e-3) << k.name << " P = " << P;
            }
        }

        // The notes: the governing pressure first, the other beside it.
        const std::size_t out = IndexOf(lines, "# critical pressure out of the plane P2 = ");
        const std::size_t in = IndexOf(lines, "# critical pressure P2 = ");
        ASSERT_LT(out, lines.size()) << free.out;
        ASSERT_LT(in, lines.size()) << free.out;
        EXPECT_EQ(out < in, k.governs) << k.name;
        EXPECT_NE(lines[out].find(" N/m ("), std::string::npos);
        EXPECT_EQ(IndexOf(held, "# critical pressure out of the plane"), held.size()) << "a held ring: in-plane only";
        // The tilt of the free ring as a whole under a pressure of fixed direction is named, not counted.
        EXPECT_EQ(IndexOf(lines, "# a pressure of fixed direction tilts the free ring") < lines.size(),
                  k.kind == TPressureLoad::Fixed)
            << k.name;
    }
}

// The default range of the pressure tab lies at the governing pressure: the held ring's is today's.
TEST(FamilyPressureSweepTest, TheDefaultRangeEndsBelowTheGoverningPressure) {
    for (TPressureLoad kind : {TPressureLoad::Fixed, TPressureLoad::Follower, TPressureLoad::Central}) {
        TRingParams params;
        params.PressureLoad = kind;
        params.Support = TSupport::InPlane;
        const TRange held = GoverningPressureRange(params), today = DefaultPressureRange(params);
        EXPECT_EQ(held.from, today.from);
        EXPECT_EQ(held.to, today.to);
        EXPECT_EQ(held.count, today.count);
        params.Support = TSupport::Free;
        const TCriticalPressure governing = GoverningCriticalPressure(params);
        const TRange free = GoverningPressureRange(params);
        EXPECT_LT(free.to, governing.P);
        EXPECT_NEAR(free.to / (0.95 * governing.P), 1, 1e-4);
        EXPECT_EQ(free.from, kind == TPressureLoad::Central ? 0 : -free.to / 0.95);
    }
}

} // namespace
