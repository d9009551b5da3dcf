#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/Damping.h"
#include "model/FrequencySweep.h"
#include "model/ThinRing.h"
#include "tests/NodeCompare.h"
#include "view/Calculation.h"
#include "view/NumberFormat.h"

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
    const std::vector<TResonance> resonances = response.Resonances(sweep);
    ASSERT_EQ(resonances.size(), 5u);
    const double base = std::sqrt(params.E * params.Jn / (params.d * params.So * std::pow(params.R, 4)));
    for (int n = 2; n <= 6; ++n) {
        const double theory = base * n * (n * n - 1) / std::sqrt(n * n + 1.0);
        EXPECT_EQ(ThinRingFrequency(params, n), theory) << n;
        const TResonance& r = resonances[n - 2];
        EXPECT_NEAR(r.w, theory, 0.001 * theory) << "n = " << n;
        EXPECT_EQ(CAbs(response.Solve(r.w).loadDisp), r.amplitude) << n;
    }
    // Resonances found on two threads are the same.
    const std::vector<TResonance> again = response.Resonances(sweep, 2);
    ASSERT_EQ(again.size(), resonances.size());
    for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].w, resonances[i].w);
}

// A resonance is the lattice point of seven significant digits with the largest amplitude: its
// neighbours one lattice step away answer less, and its text has at most seven digits.
TEST(FrequencySweepTest, ResonancesAreTheHighestPointsOfTheirLattice) {
    TRingParams params;
    params.P = -700;
    const TFrequencyResponse response(params);
    const std::vector<TResonance> resonances = response.Resonances(response.Sweep(EvenFrequencies(1, 2000, 700)));
    ASSERT_EQ(resonances.size(), 10u);
    for (const TResonance& r : resonances) {
        const double step = std::pow(10.0, std::floor(std::log10(r.w)) - 6);
        const std::string text = FormatNumber(r.w, TNumberFormat::General);
        EXPECT_LE(text.size(), 8u) << text; // seven digits and the point
        EXPECT_EQ(ParseNumber(text), r.w) << text;
        for (double dw : {-step, step})
            EXPECT_LT(CAbs(response.Solve(r.w + dw).loadDisp), r.amplitude) << text << " " << dw;
    }
}

// Whatever the range and the grid that find a resonance, it gets the same frequency and amplitude.
TEST(FrequencySweepTest, ResonancesDoNotDependOnTheRangeOrTheGrid) {
    TRingParams params; // the default pressure of 100 N/m
    const TFrequencyResponse response(params);
    struct Grid {
        const char* name;
        double from, to;
        int count;
    };
    const Grid grids[] = {
        {"1..600, 1000 points", 1, 600, 1000}, {"1..1500, 900 points", 1, 1500, 900},
        {"20..520, 333 points", 20, 520, 333}, {"30.3..1000.7, 777 points", 30.3, 1000.7, 777},
        {"37..500, 641 points", 37, 500, 641},
    };
    const std::vector<TResonance> reference = response.Resonances(response.Sweep(EvenFrequencies(1, 600, 1000)));
    ASSERT_EQ(reference.size(), 5u);
    EXPECT_EQ(FormatNumber(reference[0].w, TNumberFormat::General), "38.08459");
    for (const Grid& g : grids) {
        const std::vector<TResonance> found =
            response.Resonances(response.Sweep(EvenFrequencies(g.from, g.to, g.count)));
        ASSERT_GE(found.size(), reference.size()) << g.name;
        for (std::size_t i = 0; i < reference.size(); ++i) {
            EXPECT_EQ(found[i].w, reference[i].w) << g.name << ", resonance " << i;
            EXPECT_EQ(found[i].amplitude, reference[i].amplitude) << g.name << ", resonance " << i;
        }
    }
}

// A control counts the solves of a sweep and of the refinement, and stops them when cancelled.
TEST(FrequencySweepTest, ControlCountsAndCancels) {
    const TFrequencyResponse response{TRingParams{}};
    TSweepControl control;
    const std::vector<TSweepPoint> points = response.Sweep(EvenFrequencies(1, 600, 300), 2, &control);
    EXPECT_EQ(control.solved.load(), 300u);
    // Each refinement climbs to at least three lattice points; starting from the sweep's own points
    // around a peak, it needs only a handful more.
    TSweepControl refinements;
    TRingSolver solver;
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const double a = CAbs(points[i].loadDisp);
        if (a > CAbs(points[i - 1].loadDisp) && a >= CAbs(points[i + 1].loadDisp)) {
            ASSERT_TRUE(response.RefinePeak(solver, points[i - 1], points[i], points[i + 1], &refinements));
        }
    }
    EXPECT_GE(refinements.solved.load(), 5u * 3);
    EXPECT_LE(refinements.solved.load(), 5u * 12);
    // The resonances refine the same peaks and measure each one's half-power band besides.
    const std::vector<TResonance> resonances = response.Resonances(points, 2, &control);
    EXPECT_EQ(resonances.size(), 5u);
    EXPECT_GE(control.solved.load(), 300u + 5 * 3);
    EXPECT_LE(control.solved.load(), 300u + 5 * (12 + MostHalfPowerSolves));

    TSweepControl cancelled;
    cancelled.cancel = true;
    EXPECT_FALSE(response.Sweep(EvenFrequencies(1, 600, 300), 2, &cancelled).front().solved);
    EXPECT_TRUE(response.Resonances(points, 2, &cancelled).empty());
    EXPECT_EQ(cancelled.solved.load(), 0u);
}

// A positive pressure compresses the ring (hoop force -P*R), which softens it against bending: the
// n = 2 resonance moves down; a suction moves it up.
TEST(FrequencySweepTest, PressureMovesTheLowestResonance) {
    auto lowest = [](double P) {
        TRingParams params;
        params.P = P;
        const TFrequencyResponse response(params);
        const auto r = response.Resonances(response.Sweep(EvenFrequencies(20, 60, 81)));
        return r.empty() ? 0.0 : r.front().w;
    };
    const double at0 = lowest(0), at2000 = lowest(2000), atMinus2000 = lowest(-2000);
    EXPECT_NEAR(at0, 38.13, 0.1);
    EXPECT_LT(at2000, at0 - 0.5);
    EXPECT_GT(atMinus2000, at0 + 0.5);
}

// The pre-stress of the dynamic model is the static hoop force of the polygon: each chord carries
// P R exactly (the node force P times a chord 2 R sin(pi / N) over twice the sine of half the turn), and
// a node's axis k lies along the tangent, half a turn off each chord: Nk = -P R cos(pi / N). Node 0
// has no piece of its own and carries none. The polygon's gap at the cut (1.07e-7 R) and the rounding
// keep it within 1e-5 of that; a pre-stress off by any factor is far outside.
TEST(FrequencySweepTest, ThePreStressIsTheHoopForceOfThePolygon) {
    for (const auto& [P, R] : {std::pair{2000.0, 1.0}, std::pair{-3000.0, 0.3}}) {
        TRingParams params;
        params.P = P;
        params.R = R;
        const TFrequencyResponse response(params);
        TRingSolver solver;
        ASSERT_TRUE(response.Solve(solver, 100).solved);
        const double hoop = -P * R * std::cos(3.14159265358979 / params.N);
        EXPECT_EQ(solver.Nodes[0].AxialForce0, 0);
        for (int i = 1; i <= params.N; ++i)
            EXPECT_NEAR(solver.Nodes[i].AxialForce0, hoop, 1e-5 * std::fabs(hoop)) << "P " << P << ", node " << i;
    }
}

// The hoop force -P R softens each bending mode by its work on the mode's slope: the squared frequency
// falls by the share P / P_n, P_n the mode's critical pressure, n^2 E Jn / R^3 for a pressure of fixed
// direction and (n^2 - 1) E Jn / R^3 for a follower (E Jn / R^3 = 9450 N/m on the default ring). The
// 160 pieces keep the share within (n pi / 160)^2 of it (1.5e-3 for n = 2, 3.5e-3 for n = 3); a
// pre-stress half as large again would move it by half.
TEST(FrequencySweepTest, ThePreStressSoftensTheModesByItsShareOfTheirCriticalPressure) {
    const double unit = 2.1e11 * 4.5e-8; // E Jn / R^3, N/m
    for (const TPressureLoad kind : {TPressureLoad::Fixed, TPressureLoad::Follower}) {
        auto resonances = [kind](double P) {
            TRingParams params;
            params.P = P;
            params.PressureLoad = kind;
            const TFrequencyResponse response(params);
            return response.Resonances(response.Sweep(EvenFrequencies(15, 125, 60), 2), 2);
        };
        const double P = 0.3 * 4 * unit;
        const std::vector<TResonance> free = resonances(0), pressed = resonances(P);
        ASSERT_EQ(free.size(), 2u);
        ASSERT_EQ(pressed.size(), 2u);
        for (int n : {2, 3}) {
            const double critical = (kind == TPressureLoad::Fixed ? n * n : n * n - 1) * unit;
            const double ratio = pressed[n - 2].w / free[n - 2].w;
            const double pieces = n * 3.14159265358979 / 160;
            EXPECT_NEAR((1 - ratio * ratio) / (P / critical), 1, pieces * pieces)
                << (kind == TPressureLoad::Fixed ? "fixed" : "follower") << ", n = " << n;
        }
    }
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
