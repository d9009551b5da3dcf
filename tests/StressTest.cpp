#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "model/Stress.h"
#include "solver/RingSolver.h"

namespace {

// The flat bar 20 x 30 mm, 30 mm radial, of the default ring: exactly its So and Jn.
TRingParams FlatBarRing() {
    TRingParams params;
    params.Section = {TSectionShape::Flat, {0.02, 0.03, 0, 0}, false};
    const TSectionProps p = SectionProps(params.Section);
    params.So = p.So;
    params.Jn = p.Jn;
    params.Jb = p.Jb;
    params.Jk = p.Jk;
    return params;
}

class StressTest : public ::testing::Test {
protected:
    TRingSolver solver;
    TRingParams params = FlatBarRing();
};

TEST_F(StressTest, StaticPressureGivesTheHoopStressAtEveryFibre) {
    params.P = 2500;
    EXPECT_EQ(StaticStress(params), -2500 * 1.0 / 6e-4);
    // The 160-piece polygon carries the hoop force to 2e-4: the mean of the inner and the outer fibre
    // of every node of the static solution is -P R / So to that margin. (The chords' own small uniform
    // moment bends them apart by some 4 %, a trace of the polygon that the closed form has not.)
    StaticPreSolve(solver, params);
    const TStressSection section = *StressSectionOf(params);
    for (int i = 0; i <= params.N; ++i) {
        const std::array<TComplex, FibreCount> sigma = FibreStresses(solver.Nodes[i], section);
        for (int edge = 0; edge < 2; ++edge)
            EXPECT_NEAR((sigma[edge].re + sigma[2 + edge].re) / 2 / StaticStress(params), 1, 3e-4) << "node " << i;
    }
}

TEST_F(StressTest, BendingStressIsMcOverJAtTheNodeOfTheLargestMoment) {
    params.w = 200;
    BuildRingModel(solver.Nodes, params, params.w);
    solver.SolveRing(params.N, params.w);
    int largest = 0;
    for (int i = 0; i <= params.N; ++i) {
        if (CAbs(solver.Nodes[i].Force[4]) > CAbs(solver.Nodes[largest].Force[4])) largest = i;
    }
    const TNodeRec& node = solver.Nodes[largest];
    ASSERT_GT(CAbs(node.Force[4]), 1.0);
    // A radial force bends the ring in its plane only: no moment about b, both edges alike. The thin
    // ring (R / h = 33) uses the straight beam: c = 15 mm at both fibres, Jn = 4.5e-8.
    EXPECT_FALSE(StressSectionOf(params)->curved);
    const std::array<TComplex, FibreCount> sigma = FibreStresses(node, *StressSectionOf(params));
    const double membrane = node.Force[0].re / 6e-4, bending = node.Force[4].re * 0.015 / 4.5e-8;
    EXPECT_NEAR(sigma[0].re, membrane - bending, 1e-9 * std::abs(bending));
    EXPECT_NEAR(sigma[2].re, membrane + bending, 1e-9 * std::abs(bending));
    EXPECT_EQ(sigma[0].re, sigma[1].re);
    EXPECT_NEAR(CAbs(sigma[0]) - CAbs(sigma[2]), 0, 2 * CAbs(node.Force[0]) / 6e-4);

    const TStressPeak peak = LargestStress(solver.Nodes, *StressSectionOf(params), StaticStress(params));
    EXPECT_NEAR(peak.amplitude, CAbs(node.Force[4]) * 0.015 / 4.5e-8, 2 * CAbs(node.Force[0]) / 6e-4);
    EXPECT_EQ(peak.total, std::abs(StaticStress(params)) + peak.amplitude);
}

TEST_F(StressTest, AnInwardForceStretchesTheInnerFibreUnderIt) {
    // Nearly static (1 rad/s), the ring flattens under the load: its curvature there falls, so the
    // inner side lengthens and the outer shortens.
    params.w = 1;
    BuildRingModel(solver.Nodes, params, params.w);
    solver.SolveRing(params.N, params.w);
    const TNodeRec& node = solver.Nodes[LoadNodeIndex(params.N)];
    const std::array<TComplex, FibreCount> sigma = FibreStresses(node, *StressSectionOf(params));
    const double membrane = node.Force[0].re / params.So;
    EXPECT_GT(sigma[static_cast<int>(TFibre::InnerMinus)].re - membrane, 0);
    EXPECT_LT(sigma[static_cast<int>(TFibre::OuterMinus)].re - membrane, 0);
}

TEST_F(StressTest, ANormalForceBendsAboutBAcrossTheWidth) {
    params.Force = TForceDirection::Normal;
    params.w = 50;
    BuildRingModel(solver.Nodes, params, params.w);
    solver.SolveRing(params.N, params.w);
    int largest = 0;
    for (int i = 0; i <= params.N; ++i) {
        if (CAbs(solver.Nodes[i].Force[5]) > CAbs(solver.Nodes[largest].Force[5])) largest = i;
    }
    const TNodeRec& node = solver.Nodes[largest];
    ASSERT_GT(CAbs(node.Force[5]), 1.0);
    const std::array<TComplex, FibreCount> sigma = FibreStresses(node, *StressSectionOf(params));
    // Out of the plane alone: no axial force, no moment about n; the edges across the plane differ by
    // twice Mb c / Jb, half width 10 mm, Jb = 0.03 * 0.02^3 / 12 = 2e-8.
    const double across = node.Force[5].re * 0.01 / 2e-8;
    EXPECT_NEAR(sigma[1].re - sigma[0].re, 2 * across, 1e-9 * std::abs(across));
    EXPECT_NEAR(sigma[3].re - sigma[2].re, 2 * across, 1e-9 * std::abs(across));
    EXPECT_NEAR(sigma[1].re, across, 1e-9 * std::abs(across));
}

TEST(FibreStressTest, EachForceAtItsFibres) {
    // One node by hand, the flat bar 20 x 30 mm: the axial force alike at every fibre; the moment about
    // n (in the plane) over Jn = 4.5e-8 at c = 15 mm, the outer fibre stretched by a positive one; the
    // moment about b (out of the plane) over Jb = 2e-8 at the half width of 10 mm, +n edge stretched.
    const TStressSection s = *StressSectionOf(FlatBarRing());
    struct {
        const char* name;
        int component;
        TComplex value;
        std::array<double, FibreCount> sigma; // inner -n, inner +n, outer -n, outer +n
    } const cases[] = {
        {"axial force", 0, {600, -60}, {1e6, 1e6, 1e6, 1e6}},
        {"moment about n", 4, {3, 0.3}, {-1e6, -1e6, 1e6, 1e6}},
        {"moment about b", 5, {2, 0.2}, {-1e6, 1e6, -1e6, 1e6}},
        {"torsion", 3, {5, 1}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        TNodeRec node{};
        node.Force[c.component] = c.value;
        const std::array<TComplex, FibreCount> sigma = FibreStresses(node, s);
        for (int f = 0; f < FibreCount; ++f) {
            EXPECT_NEAR(sigma[f].re, c.sigma[f], 1e-6) << c.name << ", fibre " << f;
            EXPECT_NEAR(sigma[f].im, c.sigma[f] * c.value.im / c.value.re, 1e-6) << c.name << ", fibre " << f;
        }
    }
}

TEST(CurvedBeamTest, FlatBarAtRadiusTwiceItsHeight) {
    // The rectangle's closed form at R / h = rho: r_n / h = 1 / ln((2 rho + 1) / (2 rho - 1)), and at
    // the inner fibre K = (1/6) (r_n/h - rho + 1/2) / ((rho - r_n/h)(rho - 1/2)); 1.1996 at rho = 2,
    // and at the outer fibre (1/6) (rho + 1/2 - r_n/h) / ((rho - r_n/h)(rho + 1/2)), 0.8531.
    const double h = 0.03, rho = 2;
    const double rn = 1 / std::log((2 * rho + 1) / (2 * rho - 1));
    const double inner = (rn - rho + 0.5) / (6 * (rho - rn) * (rho - 0.5));
    const double outer = (rho + 0.5 - rn) / (6 * (rho - rn) * (rho + 0.5));
    const std::array<double, 2> k = CurvedBeamFactors({TSectionShape::Flat, {0.02, h, 0, 0}, false}, rho * h);
    EXPECT_NEAR(k[0], inner, 1e-9);
    EXPECT_NEAR(k[1], outer, 1e-9);
    EXPECT_NEAR(k[0], 1.20, 0.005);
    EXPECT_NEAR(k[1], 0.853, 0.001);
}

TEST(CurvedBeamTest, OnlyAThickRingUsesIt) {
    TRingParams params = FlatBarRing();
    struct {
        double R;
        bool curved;
    } const cases[] = {{1.0, false}, {0.15, false}, {0.1499, true}, {0.06, true}};
    for (const auto& c : cases) {
        params.R = c.R;
        const TStressSection s = *StressSectionOf(params);
        EXPECT_EQ(s.curved, c.curved) << c.R;
        EXPECT_EQ(s.innerFactor > 1, c.curved) << c.R;
        EXPECT_EQ(s.outerFactor < 1, c.curved) << c.R;
        const TStressSection straight = *StressSectionOf(params, true);
        EXPECT_FALSE(straight.curved);
        EXPECT_EQ(straight.innerFactor, 1);
    }
    // The factors tend to 1 as the ring thins: at R / h = 4.99 within 7 %.
    params.R = 4.99 * 0.03;
    EXPECT_NEAR(StressSectionOf(params)->innerFactor, 1.07, 0.01);
    params.Section = {};
    EXPECT_FALSE(StressSectionOf(params));
}

} // namespace
