#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/ModeComparison.h"
#include "model/ThinRing.h"

namespace {

// The resonances of the same ring without pressure, from the same solver and the same refinement:
// a ring at P = 0 compares exactly equal with itself, a compressed one lies below it.
TEST(ModeComparisonTest, ComparisonWithTheUnstressedRing) {
    struct Case {
        const char* name;
        double P;
    };
    for (const Case& c : {Case{"P = 0", 0}, Case{"P = 5000", 5000}, Case{"P = -3000", -3000}}) {
        TRingParams params;
        params.P = c.P;
        const TFrequencyResponse response(params);
        const std::vector<TResonance> resonances = response.Resonances(response.Sweep(EvenFrequencies(1, 520, 800)), 2);
        ASSERT_EQ(resonances.size(), 5u) << c.name;
        const std::vector<TModeComparison> comparisons = CompareWithUnstressed(params, resonances, 2);
        ASSERT_EQ(comparisons.size(), resonances.size()) << c.name;
        for (std::size_t i = 0; i < comparisons.size(); ++i) {
            const TModeComparison& m = comparisons[i];
            const std::string row = std::string(c.name) + ", n = " + std::to_string(m.n);
            EXPECT_EQ(m.n, static_cast<int>(i) + 2) << row;
            EXPECT_EQ(m.thinRing, ThinRingFrequency(params, m.n)) << row;
            ASSERT_TRUE(m.unstressed) << row;
            // The 160-piece model stays within 0.1 % of the formula for this slender ring.
            EXPECT_NEAR(*m.unstressed / m.thinRing, 1, 0.001) << row;
            const double ratio = resonances[i].w / *m.unstressed;
            if (c.P == 0) {
                EXPECT_EQ(ratio, 1) << row;
            } else if (c.P > 0) {
                EXPECT_LT(ratio, 1) << row;
            } else {
                EXPECT_GT(ratio, 1) << row;
            }
        }
    }
}

TEST(ModeComparisonTest, NearestModeAndTheModesOfARange) {
    const TRingParams params;
    const double w2 = ThinRingFrequency(params, 2), w3 = ThinRingFrequency(params, 3);
    struct Case {
        const char* name;
        double w;
        int n;
    };
    const Case cases[] = {
        {"far below mode 2", 1, 2},
        {"at mode 2", w2, 2},
        {"just below the midpoint of 2 and 3", std::sqrt(w2 * w3) * 0.999, 2},
        {"just above the midpoint of 2 and 3", std::sqrt(w2 * w3) * 1.001, 3},
        {"at mode 40", ThinRingFrequency(params, 40), 40},
    };
    for (const Case& c : cases) EXPECT_EQ(NearestMode(params, c.w), c.n) << c.name;

    EXPECT_EQ(ThinRingModesIn(params, 1, 600), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(ThinRingModesIn(params, w3, w3), (std::vector<int>{3}));
    EXPECT_TRUE(ThinRingModesIn(params, w2 + 1, w3 - 1).empty());
    const auto [low, high] = ModeNeighbourhood(params, 3);
    EXPECT_NEAR(low, std::sqrt(w2 * w3), 1e-9 * w3);
    EXPECT_NEAR(high, std::sqrt(w3 * ThinRingFrequency(params, 4)), 1e-9 * w3);
    TRingParams broken;
    broken.R = 0; // no finite frequency: no modes, and the search ends
    EXPECT_TRUE(ThinRingModesIn(broken, 1, 1e6).empty());
    EXPECT_EQ(NearestMode(broken, 100), 2);
}

// Each resonance gets the mode nearest to it, and resonances of one mode share its search at P = 0;
// a cancelled comparison leaves the resonances at P = 0 out.
TEST(ModeComparisonTest, ModesOfTheResonancesAndTheirSearchAtNoPressure) {
    TRingParams params;
    params.P = 2000;
    const double w2 = ThinRingFrequency(params, 2), w3 = ThinRingFrequency(params, 3);
    const std::vector<TResonance> resonances = {
        {37.5, 1}, {std::sqrt(w2 * w3) * 0.999, 1}, {std::sqrt(w2 * w3) * 1.001, 1}, {w3, 1}};
    const std::vector<TModeComparison> nearest = NearestModes(params, resonances);
    const int modes[] = {2, 2, 3, 3};
    ASSERT_EQ(nearest.size(), resonances.size());
    for (std::size_t i = 0; i < nearest.size(); ++i) {
        EXPECT_EQ(nearest[i].n, modes[i]) << "resonance " << i;
        EXPECT_EQ(nearest[i].thinRing, ThinRingFrequency(params, modes[i])) << "resonance " << i;
        EXPECT_FALSE(nearest[i].unstressed) << "resonance " << i;
    }

    const std::vector<TModeComparison> compared = CompareWithUnstressed(params, resonances, 2);
    ASSERT_EQ(compared.size(), resonances.size());
    for (std::size_t i = 0; i < compared.size(); ++i) {
        EXPECT_EQ(compared[i].n, modes[i]) << "resonance " << i;
        ASSERT_TRUE(compared[i].unstressed) << "resonance " << i;
    }
    EXPECT_EQ(*compared[0].unstressed, *compared[1].unstressed);
    EXPECT_EQ(*compared[2].unstressed, *compared[3].unstressed);
    EXPECT_NEAR(*compared[0].unstressed, w2, 0.001 * w2);
    EXPECT_NEAR(*compared[2].unstressed, w3, 0.001 * w3);

    TSweepControl cancelled;
    cancelled.cancel = true;
    const std::vector<TModeComparison> none = CompareWithUnstressed(params, resonances, 2, &cancelled);
    ASSERT_EQ(none.size(), resonances.size());
    for (const TModeComparison& c : none) EXPECT_FALSE(c.unstressed) << c.n;
}

// An out-of-plane resonance is compared with the same out-of-plane mode of the ring without pressure,
// whether the force excites that family itself (a force across the plane) or the sweep reads the other
// family beside an in-plane force: the ratio follows the out-of-plane thin-ring law, where the in-plane
// mode of the same n (at more than twice the frequency) would give a ratio far below it.
TEST(ModeComparisonTest, OutOfPlaneResonancesAgainstTheSameOutOfPlaneModeWithoutPressure) {
    struct Case {
        const char* name;
        TForceDirection force;
        TResponseOf of;
    };
    for (const Case& c : {Case{"force across the plane", TForceDirection::Normal, TResponseOf::Force},
                          Case{"radial force, the other family", TForceDirection::Radial, TResponseOf::OtherFamily}}) {
        for (double P : {0.0, 9000.0}) {
            TRingParams params;
            params.Force = c.force;
            params.P = P;
            const TFrequencyResponse response(params);
            const std::vector<TResonance> resonances =
                response.Resonances(response.Sweep(EvenFrequencies(1, 150, 600)), 2, nullptr, c.of);
            ASSERT_GE(resonances.size(), 2u) << c.name << ", P = " << P;
            const std::vector<TModeComparison> comparisons =
                CompareWithUnstressed(params, resonances, TModeFamily::OutOfPlane, 2, nullptr);
            ASSERT_EQ(comparisons.size(), resonances.size());
            for (std::size_t i = 0; i < 2; ++i) {
                const TModeComparison& m = comparisons[i];
                const std::string row =
                    std::string(c.name) + ", P = " + std::to_string(P) + ", n = " + std::to_string(m.n);
                EXPECT_EQ(m.family, TModeFamily::OutOfPlane) << row;
                EXPECT_EQ(m.n, static_cast<int>(i) + 2) << row;
                EXPECT_EQ(m.thinRing, ThinRingFrequency(params, m.n, TModeFamily::OutOfPlane)) << row;
                ASSERT_TRUE(m.unstressed) << row;
                EXPECT_NEAR(*m.unstressed / m.thinRing, 1, 0.01) << row;
                const double ratio = resonances[i].w / *m.unstressed;
                if (P == 0)
                    EXPECT_EQ(ratio, 1) << row;
                else
                    EXPECT_NEAR(ratio, PressureFrequencyRatio(params, m.n, P, TModeFamily::OutOfPlane), 5e-3) << row;
            }
        }
    }
}

} // namespace
