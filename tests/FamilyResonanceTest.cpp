// Both families of resonances from one sweep: the force's own answer is that of the force alone to
// the bit, the other family's answer is that of its own force alone to the bit, and the resonances of
// each family lie at its thin-ring frequencies.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "model/FrequencySweep.h"
#include "model/ModeComparison.h"
#include "model/ResponseCurve.h"
#include "model/ThinRing.h"

namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

void ExpectSameBits(TComplex a, TComplex b, const char* what, double w) {
    EXPECT_EQ(Bits(a.re), Bits(b.re)) << what << " at w = " << w;
    EXPECT_EQ(Bits(a.im), Bits(b.im)) << what << " at w = " << w;
}

TRingParams Ring(TForceDirection force, TSupport support, double P) {
    TRingParams params;
    params.Force = force;
    params.Support = support;
    params.P = P;
    return params;
}

// A ring held in its plane carries the force alone: the reference of every "to the bit".
TEST(FamilyResonanceTest, OneSolveAnswersForEachForceAlone) {
    const std::vector<double> frequencies{20, 38.1, 39.5, 107.8, 354, 520};
    for (double P : {0.0, 100.0, 15000.0}) {
        for (TForceDirection force : {TForceDirection::Radial, TForceDirection::Tangential}) {
            const TFrequencyResponse both(Ring(force, TSupport::Free, P));
            const TFrequencyResponse alone(Ring(force, TSupport::InPlane, P));
            // The force across the plane alone, on a free ring: what the other family's answer must be.
            TFrequencyResponse across(Ring(TForceDirection::Normal, TSupport::InPlane, P));
            ASSERT_TRUE(both.HasOtherFamily());
            ASSERT_FALSE(alone.HasOtherFamily());
            for (double w : frequencies) {
                const TSweepPoint p = both.Solve(w), a = alone.Solve(w), n = across.Solve(w);
                ExpectSameBits(p.loadDisp, a.loadDisp, "own displacement", w);
                EXPECT_EQ(Bits(p.maxDisp), Bits(a.maxDisp)) << w;
                for (int i = 0; i < DiagramCount; ++i) EXPECT_EQ(Bits(p.maxima[i]), Bits(a.maxima[i])) << i;
                ExpectSameBits(p.otherLoadDisp, n.loadDisp, "W n beside the force in the plane", w);
                EXPECT_NE(CAbs(p.otherLoadDisp), 0) << w;
                EXPECT_EQ(CAbs(a.otherLoadDisp), 0) << "a ring held in its plane has no other family";
            }
        }
        // A force across the plane with a radial one beside it.
        const TFrequencyResponse both(Ring(TForceDirection::Normal, TSupport::Free, P));
        const TFrequencyResponse alone(Ring(TForceDirection::Normal, TSupport::InPlane, P));
        const TFrequencyResponse radial(Ring(TForceDirection::Radial, TSupport::InPlane, P));
        for (double w : frequencies) {
            const TSweepPoint p = both.Solve(w), a = alone.Solve(w), r = radial.Solve(w);
            ExpectSameBits(p.loadDisp, a.loadDisp, "W n", w);
            ExpectSameBits(p.otherLoadDisp, r.loadDisp, "W b beside the force across", w);
        }
    }
}

// The resonance of the family's mode n in the curve.
const TResonance* Mode(const std::vector<TResonance>& resonances, const std::vector<TModeComparison>& modes, int n) {
    for (std::size_t i = 0; i < resonances.size(); ++i) {
        if (modes[i].n == n) return &resonances[i];
    }
    return nullptr;
}

TResponseCurve CompleteCurve(const TRingParams& params, double to) {
    TResponseCurve result;
    ComputeResponseCurve(params, EvenFrequencies(1, to, 600), 0, nullptr,
                         [&](TCurveStage stage, const TResponseCurve& c) {
                             if (stage == TCurveStage::Complete) result = c;
                         });
    return result;
}

TEST(FamilyResonanceTest, EachFamilyResonatesAtItsThinRingFrequencies) {
    TRingParams params = Ring(TForceDirection::Radial, TSupport::Free, 0);
    const TResponseCurve curve = CompleteCurve(params, 600);
    ASSERT_EQ(curve.resonances.size(), 5u);
    ASSERT_EQ(curve.otherResonances.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        const int n = static_cast<int>(i) + 2;
        EXPECT_EQ(curve.comparisons[i].family, TModeFamily::InPlane);
        EXPECT_EQ(curve.otherComparisons[i].family, TModeFamily::OutOfPlane);
        EXPECT_EQ(curve.comparisons[i].n, n);
        EXPECT_EQ(curve.otherComparisons[i].n, n);
        EXPECT_DOUBLE_EQ(curve.otherComparisons[i].thinRing, ThinRingFrequency(params, n, TModeFamily::OutOfPlane));
        ASSERT_TRUE(curve.otherComparisons[i].unstressed);
        // The oval mode within 0.5 % of the thin ring; the higher ones lose to shear, as in the plane.
        EXPECT_NEAR(curve.otherResonances[i].w / ThinRingFrequency(params, n, TModeFamily::OutOfPlane), 1,
                    n == 2 ? 5e-3 : 3e-2)
            << n;
    }
    // In increasing frequency, the two families interleaved: out of the plane n = 2 above in the plane n = 2.
    const std::vector<TCurveResonance> all = AllResonances(curve);
    ASSERT_EQ(all.size(), 10u);
    for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].resonance->w, all[i].resonance->w);
    EXPECT_EQ(all[0].mode->family, TModeFamily::InPlane);
    EXPECT_EQ(all[1].mode->family, TModeFamily::OutOfPlane);

    // The force across the plane: its own resonances are the out-of-plane ones of the same sweep, to the bit.
    params.Force = TForceDirection::Normal;
    const TResponseCurve across = CompleteCurve(params, 600);
    ASSERT_EQ(across.resonances.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(across.comparisons[i].family, TModeFamily::OutOfPlane);
        EXPECT_EQ(Bits(across.resonances[i].w), Bits(curve.otherResonances[i].w)) << i;
        EXPECT_EQ(Bits(across.otherResonances[i].w), Bits(curve.resonances[i].w)) << i;
    }

    // A ring held in its plane lists its own family only.
    params.Force = TForceDirection::Radial;
    params.Support = TSupport::InPlane;
    EXPECT_TRUE(CompleteCurve(params, 600).otherResonances.empty());
}

TEST(FamilyResonanceTest, TorsionWithGMovesOnlyTheOutOfPlaneFamily) {
    TRingParams params = Ring(TForceDirection::Normal, TSupport::Free, 100);
    params.G *= 1000; // a torsion-rigid ring: k = E Jb / (G Jk) about 0
    const TFrequencyResponse response(params);
    const std::vector<TResonance> r = response.Resonances(response.Sweep(EvenFrequencies(1, 100, 100)));
    ASSERT_FALSE(r.empty());
    EXPECT_NEAR(r[0].w, 42.6, 0.1);
    // The in-plane family beside it feels G only through the shear of the section: nearly unchanged.
    const std::vector<TResonance> inPlane =
        response.Resonances(response.Sweep(EvenFrequencies(1, 100, 100)), 0, nullptr, TResponseOf::OtherFamily);
    ASSERT_FALSE(inPlane.empty());
    EXPECT_NEAR(inPlane[0].w, 38.08, 0.05);
}

TEST(FamilyResonanceTest, TangentialForceExcitesTheInPlaneModesAtTheirFrequencies) {
    const TResponseCurve radial = CompleteCurve(Ring(TForceDirection::Radial, TSupport::Free, 100), 600);
    const TResponseCurve tangential = CompleteCurve(Ring(TForceDirection::Tangential, TSupport::Free, 100), 600);
    ASSERT_EQ(tangential.resonances.size(), radial.resonances.size());
    for (int n = 2; n <= 6; ++n) {
        const TResonance* r = Mode(radial.resonances, radial.comparisons, n);
        const TResonance* t = Mode(tangential.resonances, tangential.comparisons, n);
        ASSERT_TRUE(r && t) << n;
        // The antisymmetric partner of each mode: the same frequency up to the discretisation.
        EXPECT_NEAR(t->w / r->w, 1, 1e-3) << n;
    }
    // Its displacement is the one along the force, W k at the load node.
    EXPECT_STREQ(LoadDisplacement(TForceDirection::Tangential).label, "Wk");
    const TSweepPoint p = TFrequencyResponse(Ring(TForceDirection::Tangential, TSupport::Free, 100)).Solve(100);
    EXPECT_GT(CAbs(p.loadDisp), 0);
}

} // namespace
