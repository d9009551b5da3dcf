#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/FrequencySweep.h"
#include "tests/NodeCompare.h"
#include "view/Calculation.h"

namespace {

bool SamePoint(const TSweepPoint& a, const TSweepPoint& b) {
    return SameBits(&a.w, &b.w, sizeof a.w) && a.solved == b.solved && a.fault == b.fault &&
           SameBits(a.maxima.data(), b.maxima.data(), sizeof a.maxima) &&
           SameBits(&a.loadDisp, &b.loadDisp, sizeof a.loadDisp) && SameBits(&a.maxDisp, &b.maxDisp, sizeof a.maxDisp);
}

// The sweep answers exactly what a calculation run of the window answers at each frequency.
TEST(FrequencySweepTest, PointsEqualSingleRunsBitForBit) {
    const std::vector<double> frequencies = {0.5, 0.99, 1, 38.5, 107.75, 354, 599.25};
    const TFrequencyResponse response{TRingParams{}};
    for (int threads : {1, 2, 3}) {
        const std::vector<TSweepPoint> points = response.Sweep(frequencies, threads);
        ASSERT_EQ(points.size(), frequencies.size());
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            TRingParams params;
            params.w = frequencies[i];
            const TCalculation run = Calculate(params);
            const std::vector<TNodeRec>& nodes = run.nodes;

            const TSweepPoint& p = points[i];
            const std::string name = std::to_string(threads) + " threads, w " + std::to_string(frequencies[i]);
            ASSERT_FALSE(run.fault) << name;
            EXPECT_EQ(p.solved, frequencies[i] > 0.99) << name;
            EXPECT_FALSE(p.fault) << name;
            EXPECT_TRUE(SameBits(run.maxima.data(), p.maxima.data(), sizeof p.maxima)) << name;
            EXPECT_TRUE(SameBits(&nodes[80].Disp[2], &p.loadDisp, sizeof p.loadDisp)) << name;
            double maxDisp = 0;
            for (const TNodeRec& n : nodes) maxDisp = std::max(maxDisp, CAbs(n.Disp[2]));
            EXPECT_EQ(maxDisp, p.maxDisp) << name;
        }
    }
}

TEST(FrequencySweepTest, ResultsDoNotDependOnTheThreadCount) {
    TRingParams params;
    params.P = -300;
    const TFrequencyResponse response(params);
    const std::vector<double> w = EvenFrequencies(1, 600, 97);
    const std::vector<TSweepPoint> one = response.Sweep(w, 1);
    for (int threads : {2, 4, 97, 200}) {
        const std::vector<TSweepPoint> many = response.Sweep(w, threads);
        for (std::size_t i = 0; i < w.size(); ++i) EXPECT_TRUE(SamePoint(one[i], many[i])) << threads << " " << w[i];
    }
}

// In-plane bending of a thin ring: w_n = sqrt(E Jn / (d So R^4)) n (n^2 - 1) / sqrt(n^2 + 1).
TEST(FrequencySweepTest, ResonancesOfTheUnstressedRingFollowTheThinRingFormula) {
    TRingParams params;
    params.P = 0;
    const TFrequencyResponse response(params);
    const std::vector<TSweepPoint> sweep = response.Sweep(EvenFrequencies(1, 600, 1000));
    const std::vector<TResonance> resonances = response.Resonances(sweep, 0.01);
    ASSERT_EQ(resonances.size(), 5u);
    const double base = std::sqrt(params.E * params.Jn / (params.d * params.So * std::pow(params.R, 4)));
    for (int n = 2; n <= 6; ++n) {
        const double theory = base * n * (n * n - 1) / std::sqrt(n * n + 1.0);
        const TResonance& r = resonances[n - 2];
        EXPECT_NEAR(r.w, theory, 0.01 * theory) << "n = " << n;
        // Refined: no solve within 0.01 rad/s answers more than the reported one, much.
        for (double dw : {-0.02, 0.02})
            EXPECT_LE(CAbs(response.Solve(r.w + dw).loadDisp), r.amplitude * (1 + 1e-9)) << n;
        EXPECT_EQ(CAbs(response.Solve(r.w).loadDisp), r.amplitude) << n;
    }
    // Resonances found on two threads are the same.
    const std::vector<TResonance> again = response.Resonances(sweep, 0.01, 2);
    ASSERT_EQ(again.size(), resonances.size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].w, resonances[i].w);
}

// A positive pressure compresses the ring (hoop force -P*R), which softens it against bending: the
// n = 2 resonance moves down; a suction moves it up.
TEST(FrequencySweepTest, PressureMovesTheLowestResonance) {
    auto lowest = [](double P) {
        TRingParams params;
        params.P = P;
        const TFrequencyResponse response(params);
        const auto r = response.Resonances(response.Sweep(EvenFrequencies(20, 60, 81)), 0.01);
        return r.empty() ? 0.0 : r.front().w;
    };
    const double at0 = lowest(0), at2000 = lowest(2000), atMinus2000 = lowest(-2000);
    EXPECT_NEAR(at0, 38.13, 0.1);
    EXPECT_LT(at2000, at0 - 0.5);
    EXPECT_GT(atMinus2000, at0 + 0.5);
}

TEST(FrequencySweepTest, FaultsAreReportedPerPointAndForTheStaticSolve) {
    TRingParams params;
    params.E = 1e300;
    params.So = 1e300;
    const TFrequencyResponse response(params);
    EXPECT_TRUE(response.StaticFault());
    const auto points = response.Sweep({100, 200}, 2);
    for (const TSweepPoint& p : points) EXPECT_TRUE(p.fault);

    TRingParams huge;
    huge.Q = 1e308;
    const TFrequencyResponse loud(huge);
    EXPECT_FALSE(loud.StaticFault());
    const auto loudPoints = loud.Sweep({0.5, 38.13}, 1);
    EXPECT_FALSE(loudPoints[0].fault); // not solved
    EXPECT_TRUE(loudPoints[1].fault);
}

TEST(FrequencySweepTest, EvenFrequencies) {
    EXPECT_EQ(EvenFrequencies(1, 3, 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(EvenFrequencies(5, 9, 1), (std::vector<double>{5}));
    EXPECT_TRUE(EvenFrequencies(1, 2, 0).empty());
    const auto w = EvenFrequencies(1, 600, 1000);
    EXPECT_EQ(w.front(), 1);
    EXPECT_EQ(w.back(), 600);
}

} // namespace
