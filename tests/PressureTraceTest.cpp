#include <gtest/gtest.h>

#include <cmath>

#include "model/PressureTrace.h"
#include "model/ThinRing.h"
#include "tests/NodeCompare.h"

namespace {

const TTracedMode* Mode(const TPressureTrace& trace, int n) {
    for (const TTracedMode& m : trace.modes) {
        if (m.n == n) return &m;
    }
    return nullptr;
}

// The model's own resonance at pressure P, searched afresh between low and high.
std::optional<double> SearchedResonance(TRingParams params, double P, double low, double high) {
    params.P = P;
    const TFrequencyResponse response(params);
    TRingSolver solver;
    const auto r = response.ResonanceBetween(solver, low, high, 121);
    return r ? std::optional<double>(r->w) : std::nullopt;
}

// The modes 2 and 3 of the default ring, from no pressure to half the critical one in 10 steps.
class PressureTraceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        critical = CriticalPressure(TRingParams{});
        pressures = EvenFrequencies(0, 0.5 * critical, 11);
        trace = TracePressure(TRingParams{}, 1, 150, pressures);
    }
    static inline double critical;
    static inline std::vector<double> pressures;
    static inline TPressureTrace trace;
};

TEST_F(PressureTraceTest, CriticalPressureOfTheDefaultRing) {
    EXPECT_DOUBLE_EQ(critical, 4 * 2.1e11 * 4.5e-08); // R = 1
    EXPECT_FALSE(trace.fault);
    ASSERT_EQ(trace.modes.size(), 2u);
    EXPECT_EQ(trace.modes[0].n, 2);
    EXPECT_EQ(trace.modes[1].n, 3);
}

// A pressure of fixed direction lowers the squared frequency of mode n in proportion to P / (n^2 E Jn / R^3).
TEST_F(PressureTraceTest, HalfTheCriticalPressureLowersModesAsTheThinRingDoes) {
    ASSERT_EQ(pressures.back(), 0.5 * critical);
    for (int n : {2, 3}) {
        const TTracedMode* mode = Mode(trace, n);
        ASSERT_TRUE(mode) << n;
        ASSERT_EQ(mode->points.size(), pressures.size()) << n;
        EXPECT_EQ(mode->stop, TTraceStop::Complete) << n;
        const auto [low, high] = ModeNeighbourhood(TRingParams{}, n);
        const auto unstressed = SearchedResonance(TRingParams{}, 0, low, high);
        ASSERT_TRUE(unstressed) << n;
        EXPECT_EQ(mode->points.front().w, *unstressed) << n; // the same lattice point
        const double ratio = mode->points.back().w / *unstressed;
        EXPECT_NEAR(ratio, std::sqrt(1 - 0.5 * critical / (n * n * 2.1e11 * 4.5e-08)), 1e-3) << n;
        EXPECT_NEAR(ratio, PressureFrequencyRatio(TRingParams{}, n, 0.5 * critical), 1e-3) << n;
    }
}

TEST_F(PressureTraceTest, FrequenciesFallAsThePressureRises) {
    for (const TTracedMode& mode : trace.modes) {
        for (std::size_t k = 1; k < mode.points.size(); ++k) {
            EXPECT_EQ(mode.points[k].P, pressures[k]) << mode.n << " step " << k;
            EXPECT_LT(mode.points[k].w, mode.points[k - 1].w) << mode.n << " step " << k;
        }
    }
}

// Each traced point is the resonance a search afresh at its pressure finds: the trace refines by the
// same peak search as the resonance table.
TEST_F(PressureTraceTest, EveryTracedPointIsTheResonanceOfItsPressure) {
    for (const TTracedMode& mode : trace.modes) {
        for (const TTracePoint& p : mode.points) {
            const auto searched = SearchedResonance(TRingParams{}, p.P, 0.9 * p.w, 1.1 * p.w);
            ASSERT_TRUE(searched) << mode.n << " at P = " << p.P;
            EXPECT_EQ(p.w, *searched) << mode.n << " at P = " << p.P;
        }
    }
}

// Where a curve crosses the line at w, the resonance curve of that pressure has its peak at w.
TEST_F(PressureTraceTest, CrossingsLieWhereTheResonanceOfThatPressureIs) {
    struct TCase {
        const char* name;
        double w;
        int n;
    };
    const TCase cases[] = {{"mode 2 at 30 rad/s", 30, 2}, {"mode 3 at 100 rad/s", 100, 3}};
    for (const TCase& c : cases) {
        const std::vector<TPressureCrossing> crossings = Crossings(trace, c.w);
        ASSERT_EQ(crossings.size(), 1u) << c.name;
        EXPECT_EQ(crossings[0].n, c.n) << c.name;
        const auto peak = SearchedResonance(TRingParams{}, crossings[0].P, 0.8 * c.w, 1.2 * c.w);
        ASSERT_TRUE(peak) << c.name;
        EXPECT_NEAR(*peak, c.w, 1e-4 * c.w) << c.name;
    }
    EXPECT_TRUE(Crossings(trace, 200).empty());
}

TEST(PressureTrace, ARangeThatReachesTheCriticalPressureStopsThere) {
    const double critical = CriticalPressure(TRingParams{});
    const std::vector<double> pressures = EvenFrequencies(0.6 * critical, 1.2 * critical, 7); // 0.6, 0.7, ..
    const TPressureTrace trace = TracePressure(TRingParams{}, 1, 60, pressures);
    const TTracedMode* mode = Mode(trace, 2);
    ASSERT_TRUE(mode);
    EXPECT_EQ(mode->stop, TTraceStop::Critical);
    EXPECT_GE(mode->stopPressure, critical);
    ASSERT_FALSE(mode->points.empty());
    for (const TTracePoint& p : mode->points) EXPECT_LT(p.P, critical);
    EXPECT_EQ(mode->points.size(), 4u); // 0.6 .. 0.9 P2
    for (std::size_t k = 1; k < mode->points.size(); ++k) EXPECT_LT(mode->points[k].w, mode->points[k - 1].w);

    // Starting at or beyond it, nothing is traced.
    EXPECT_TRUE(TracePressure(TRingParams{}, 1, 600, {critical, 1.1 * critical}).modes.empty());
}

TEST(PressureTrace, TheTraceDoesNotDependOnTheThreadCount) {
    const double critical = CriticalPressure(TRingParams{});
    const std::vector<double> pressures = EvenFrequencies(-critical, 0, 4);
    const TPressureTrace one = TracePressure(TRingParams{}, 100, 350, pressures, 1);
    const TPressureTrace two = TracePressure(TRingParams{}, 100, 350, pressures, 2);
    ASSERT_EQ(one.modes.size(), two.modes.size());
    ASSERT_FALSE(one.modes.empty());
    for (std::size_t i = 0; i < one.modes.size(); ++i) {
        ASSERT_EQ(one.modes[i].points.size(), two.modes[i].points.size());
        for (std::size_t k = 0; k < one.modes[i].points.size(); ++k) {
            const TTracePoint &a = one.modes[i].points[k], &b = two.modes[i].points[k];
            EXPECT_TRUE(SameBits(&a, &b, sizeof a)) << one.modes[i].n << " step " << k;
        }
    }
}

// Under tension the frequencies rise: a mode above the window at no pressure can lie in it at the
// first pressure, and only the modes inside the window there are traced.
TEST(PressureTrace, OnlyTheModesInTheWindowAtTheFirstPressureAreTraced) {
    const double critical = CriticalPressure(TRingParams{});
    // n = 2 lies near 38 rad/s without pressure and near 54 rad/s at -P2.
    const TPressureTrace tension = TracePressure(TRingParams{}, 45, 60, {-critical, -0.9 * critical});
    ASSERT_EQ(tension.modes.size(), 1u);
    EXPECT_EQ(tension.modes[0].n, 2);
    EXPECT_TRUE(TracePressure(TRingParams{}, 45, 60, {0, 0.1 * critical}).modes.empty());
}

TEST(PressureTrace, CancelledBeforeItStartsTracesNothing) {
    TSweepControl control;
    control.cancel = true;
    const TPressureTrace trace = TracePressure(TRingParams{}, 1, 600, {0, 100}, 0, &control);
    EXPECT_TRUE(trace.modes.empty());
}

TEST(PressureTrace, CrossingsInterpolateTheSquaredFrequencyLinearly) {
    TPressureTrace trace;
    TTracedMode three;
    three.n = 3;
    three.points = {{0, 100, 1}, {1000, 80, 1}, {2000, 60, 1}};
    TTracedMode two;
    two.n = 2;
    two.points = {{0, 40, 1}, {1000, 30, 1}};
    trace.modes = {two, three};
    struct TCase {
        const char* name;
        double w;
        std::vector<TPressureCrossing> expected;
    };
    const TCase cases[] = {
        {"between two steps", 90, {{1000 * (100.0 * 100 - 90 * 90) / (100.0 * 100 - 80 * 80), 3}}},
        {"on a step, once", 80, {{1000, 3}}},
        {"on the first step", 40, {{0, 2}}},
        {"two modes, by pressure", 35, {{1000 * (40.0 * 40 - 35 * 35) / (40.0 * 40 - 30 * 30), 2}}},
        {"below every curve", 10, {}},
    };
    for (const TCase& c : cases) {
        const std::vector<TPressureCrossing> got = Crossings(trace, c.w);
        ASSERT_EQ(got.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_DOUBLE_EQ(got[i].P, c.expected[i].P) << c.name;
            EXPECT_EQ(got[i].n, c.expected[i].n) << c.name;
        }
    }
    three.points.push_back({3000, 30, 1});
    trace.modes = {two, three};
    const std::vector<TPressureCrossing> both = Crossings(trace, 35);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0].n, 2);
    EXPECT_EQ(both[1].n, 3);
    EXPECT_LT(both[0].P, both[1].P);
}

} // namespace
