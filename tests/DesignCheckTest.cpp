#include <gtest/gtest.h>

#include <cmath>

#include "model/DesignCheck.h"
#include "solver/RingSolver.h"

namespace {

TEST(DesignCheckTest, BucklingFactorAgainstTheOvalModesCriticalPressure) {
    TRingParams params;
    // Held in its plane: 4 E Jn / R^3 for a pressure of fixed direction, 3 for a follower one.
    params.Support = TSupport::InPlane;
    const double fixed = 4 * 2.1e11 * 4.5e-8, follower = 3 * 2.1e11 * 4.5e-8;
    struct {
        const char* name;
        TPressureLoad kind;
        double P;
        double factor;
        TVerdict verdict;
    } const cases[] = {
        {"a quarter of it", TPressureLoad::Fixed, fixed / 4, 4, TVerdict::Pass},
        {"exactly the required 3", TPressureLoad::Fixed, fixed / 3, 3, TVerdict::Pass},
        {"a half of it", TPressureLoad::Fixed, fixed / 2, 2, TVerdict::Fail},
        {"follower, a quarter of its own", TPressureLoad::Follower, follower / 4, 4, TVerdict::Pass},
        {"no pressure", TPressureLoad::Fixed, 0, INFINITY, TVerdict::Pass},
        {"a suction", TPressureLoad::Fixed, -100, INFINITY, TVerdict::Pass},
        {"a central suction", TPressureLoad::Central, -100, INFINITY, TVerdict::Fail},
    };
    for (const auto& c : cases) {
        params.PressureLoad = c.kind;
        params.P = c.P;
        const TBucklingCheck b = CheckDesign(params, {}).buckling;
        if (std::isinf(c.factor))
            EXPECT_EQ(b.factor, c.factor) << c.name;
        else
            EXPECT_NEAR(b.factor, c.factor, 1e-12 * c.factor) << c.name;
        EXPECT_EQ(b.verdict, c.verdict) << c.name;
        EXPECT_EQ(b.required, 3) << c.name;
    }
    params.PressureLoad = TPressureLoad::Fixed;
    params.P = fixed / 2;
    params.RequiredSafety = 1.5;
    EXPECT_EQ(CheckDesign(params, {}).buckling.verdict, TVerdict::Pass);

    // A free ring buckles out of its plane first: (n^2 - 1)^2 / (n^2 + k) E Jb / R^3 at n = 2, with
    // k = E Jb / (G Jk) = 2.1e11 / (1.6e11 * 2) for the empty Jb = Jn and Jk = 2 Jn.
    params.Support = TSupport::Free;
    params.P = 2.1e11 * 4.5e-8;
    const TBucklingCheck free = CheckDesign(params, {}).buckling;
    EXPECT_NEAR(free.factor, 9 / (4 + 2.1e11 / 3.2e11), 1e-12);
    EXPECT_EQ(free.critical.family, TModeFamily::OutOfPlane);
    EXPECT_EQ(free.critical.n, 2);
}

TEST(DesignCheckTest, NearestResonanceOfEachFamily) {
    TRingParams params;
    params.P = 0;
    // The thin ring's in-plane bending: sqrt(E Jn / (d So R^4)) n (n^2 - 1) / sqrt(n^2 + 1).
    const double base = std::sqrt(2.1e11 * 4.5e-8 / (7800 * 0.006));
    const double w3 = base * 24 / std::sqrt(10.0);
    struct {
        double w;
        double ratio;
        TVerdict verdict;
    } const cases[] = {{1.10 * w3, 1.10, TVerdict::Fail}, {0.80 * w3, 0.80, TVerdict::Pass}, {w3, 1, TVerdict::Fail}};
    for (const auto& c : cases) {
        params.w = c.w;
        const TDesignCheck check = CheckDesign(params, {});
        ASSERT_EQ(check.resonances.size(), 3u);
        const TResonanceCheck& r = check.resonances[0];
        EXPECT_EQ(r.family, TResonanceFamily::InPlaneBending);
        EXPECT_EQ(r.mode, 3) << c.w;
        EXPECT_NEAR(r.resonance, w3, 1e-9 * w3);
        EXPECT_NEAR(r.ratio, c.ratio, 1e-12) << c.w;
        EXPECT_NEAR(r.separation, std::abs(c.ratio - 1), 1e-12) << c.w;
        EXPECT_EQ(r.verdict, c.verdict) << c.w;
    }
    // The breathing mode sqrt(E / d) / R; the out-of-plane bending with Jb = Jn, Jk = 2 Jn:
    // w2^2 = E Jn 4 * 9 / (d So R^4 (4 + E / (2 G))).
    params.w = 300;
    const TDesignCheck check = CheckDesign(params, {});
    EXPECT_EQ(check.resonances[1].family, TResonanceFamily::Breathing);
    EXPECT_NEAR(check.resonances[1].resonance, std::sqrt(2.1e11 / 7800), 1e-9);
    EXPECT_EQ(check.resonances[2].family, TResonanceFamily::OutOfPlaneBending);
    EXPECT_NEAR(FamilyFrequency(params, TResonanceFamily::OutOfPlaneBending, 2, 0),
                base * std::sqrt(36 / (4 + 2.1e11 / (2 * 1.6e11))), 1e-9);
    // The pressure lowers the bending frequencies by sqrt(1 - P / P_n).
    EXPECT_NEAR(FamilyFrequency(params, TResonanceFamily::InPlaneBending, 3, 9 * 2.1e11 * 4.5e-8 * 0.36), 0.8 * w3,
                1e-9 * w3);
    // A ring held in its plane has no out-of-plane family to keep away from.
    params.Support = TSupport::InPlane;
    EXPECT_EQ(CheckDesign(params, {}).resonances.size(), 2u);
    params.RequiredSeparation = 0.5;
    params.w = 0.8 * w3;
    EXPECT_EQ(CheckDesign(params, {}).resonances[0].verdict, TVerdict::Fail);
}

TEST(DesignCheckTest, LargestStressAgainstTheAllowable) {
    TRingParams params;
    TRingSolver solver;
    BuildRingModel(solver.Nodes, params, params.w);
    solver.SolveRing(params.N, params.w);
    // Typed constants: no fibres, no verdict whatever the allowable.
    params.Allowable = 1;
    EXPECT_FALSE(CheckDesign(params, solver.Nodes).stress.hasFibres);
    EXPECT_EQ(CheckDesign(params, solver.Nodes).stress.verdict, TVerdict::None);

    // 60 x 100 mm (100 radial): So = 0.006 and Jn = 5e-6; the same Jn as the boxes would not give the
    // same results, so the solve takes the section's constants.
    params.Section = {TSectionShape::Flat, {0.06, 0.1, 0, 0}, false};
    const TSectionProps p = SectionProps(params.Section);
    params.So = p.So;
    params.Jn = p.Jn;
    BuildRingModel(solver.Nodes, params, params.w);
    solver.SolveRing(params.N, params.w);
    params.Allowable.reset();
    const TStressCheck none = CheckDesign(params, solver.Nodes).stress;
    ASSERT_TRUE(none.hasFibres);
    EXPECT_EQ(none.verdict, TVerdict::None);
    EXPECT_EQ(none.staticStress, -100 / 0.006);
    EXPECT_EQ(none.peak.total, 100 / 0.006 + none.peak.amplitude);
    EXPECT_FALSE(none.curved);
    EXPECT_EQ(none.straightTotal, none.peak.total);
    for (const auto& [allowable, verdict] :
         {std::pair{none.peak.total, TVerdict::Pass}, std::pair{none.peak.total * 0.999, TVerdict::Fail}}) {
        params.Allowable = allowable;
        EXPECT_EQ(CheckDesign(params, solver.Nodes).stress.verdict, verdict) << allowable;
    }
    // A thick ring (R / h = 2): the curved beam's stress, the straight one's beside it and lower.
    params.R = 0.2;
    BuildRingModel(solver.Nodes, params, 100);
    solver.SolveRing(params.N, 100);
    const TStressCheck thick = CheckDesign(params, solver.Nodes).stress;
    EXPECT_TRUE(thick.curved);
    EXPECT_GT(thick.peak.total, thick.straightTotal);
}

} // namespace
