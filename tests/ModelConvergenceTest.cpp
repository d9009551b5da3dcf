// The 160-piece model against its continuous limit: the Timoshenko ring of the model's own assumptions
// (model/TimoshenkoRing) checked against the thin ring and its first corrections, the model's
// frequencies of NAFEMS FV6 converging to it as 1/N^2 in both families, and the follower's critical
// pressure out of the plane at a large torsion ratio, whose deviation at 160 pieces is the polygon's
// pre-stress amplified by the law's cancellation (docs/model-out-of-plane.md).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "model/FrequencySweep.h"
#include "model/ThinRing.h"
#include "model/TimoshenkoRing.h"

namespace {

constexpr double pi = std::numbers::pi;

// NAFEMS FV6 as the benchmark gives it: R = 1 m, a solid round section of 0.1 m, E = 2e11, nu = 0.3,
// rho = 8000; no damping, so that a peak lies on the natural frequency.
TRingParams Fv6(TModeFamily family) {
    TRingParams p;
    p.So = pi * 0.05 * 0.05;
    p.Jn = pi * std::pow(0.05, 4) / 4;
    p.Jb = p.Jn;
    p.Jk = 2 * p.Jn;
    p.E = 2e11;
    p.G = 2e11 / 2.6;
    p.d = 8000;
    p.R = 1;
    p.P = 0;
    p.NodeDamp = p.NodeRotDamp = p.TauE = p.TauG = 0;
    p.Force = family == TModeFamily::InPlane ? TForceDirection::Radial : TForceDirection::Normal;
    return p;
}

// The thin ring, written out: in the plane n (n^2 - 1) / sqrt(n^2 + 1), out of it with the twist's
// k = E Jb / (G Jk) in place of the 1, times sqrt(E J / (d So R^4)).
double ThinRing(const TRingParams& p, int n, TModeFamily family) {
    const double J = family == TModeFamily::InPlane ? p.Jn : *p.Jb;
    const double k = family == TModeFamily::InPlane ? 1 : p.E * *p.Jb / (p.G * *p.Jk);
    return std::sqrt(p.E * J / (p.d * p.So * std::pow(p.R, 4))) * n * (n * n - 1.0) / std::sqrt(n * n + k);
}

// The model's resonance of mode n within 3 % of `near`, on `pieces` pieces.
double ModelResonance(TRingParams p, int pieces, double near) {
    p.N = pieces;
    TRingSolver solver;
    const std::optional<TPeakTop> top = TFrequencyResponse(p).ResonanceBetween(solver, 0.97 * near, 1.03 * near, 21);
    return top ? top->w : NAN;
}

const char* FamilyName(TModeFamily family) { return family == TModeFamily::InPlane ? "in-plane" : "out-of-plane"; }

// A thin section (r / R = 1e-3): the continuous ring is the thin ring and its first corrections, as
// the verification's estimates take them. In the plane these are, to first order in (r / R)^2, the
// shear n^2 E / G, the rotary inertia (n^2 - 1)^2 / (n^2 + 1) and the stretch of the centre line
// 4 n^4 / (n^2 + 1)^2, each times -(r / R)^2 / 2. Out of the plane, with the twist B = -n^2 (k + 1) /
// (k + n^2) U / R of the thin ring's mode, the shear force (E Jb U / R^3) n (n^2 - 1)^2 / (n^2 + k)
// gives (E Jb / G) (n^2 - 1)^2 / (n^2 + k), and the rotary inertia Jb n^2 + (Jn + Jb) n^4 ((k + 1) /
// (k + n^2))^2, each times -1 / (2 So R^2); the thin ring itself comes back as the section's shear
// stiffness grows and its rotary inertia goes.
TEST(TimoshenkoRingTest, IsTheThinRingWithItsCorrections) {
    TRingParams p = Fv6(TModeFamily::InPlane);
    p.So = 1e-4;
    p.Jn = 1e-10;
    p.Jb = 1e-10;
    p.Jk = 3e-10; // k = 0.867: the twist counts
    const double r2 = p.Jn / p.So;
    for (int n = 2; n <= 6; ++n) {
        SCOPED_TRACE("n = " + std::to_string(n));
        const double n2 = n * n;
        const double corrections =
            -r2 / 2 * (n2 * p.E / p.G + (n2 - 1) * (n2 - 1) / (n2 + 1) + 4 * n2 * n2 / ((n2 + 1) * (n2 + 1)));
        const double inPlane =
            TimoshenkoRingFrequency(p, n, TModeFamily::InPlane) / ThinRing(p, n, TModeFamily::InPlane);
        // The next order: (r / R)^4 times some hundreds at n = 6.
        EXPECT_NEAR(inPlane - 1, corrections, 2e-3 * std::fabs(corrections));
        EXPECT_NEAR(ThickSectionShift(p, n, TModeFamily::InPlane), inPlane - 1, 2e-3 * std::fabs(corrections));
        const double k = p.E * *p.Jb / (p.G * *p.Jk), twist = n2 * (k + 1) / (k + n2);
        const double outOfPlaneCorrections =
            -1 / (2 * p.So) *
            (p.E * *p.Jb / p.G * (n2 - 1) * (n2 - 1) / (n2 + k) + *p.Jb * n2 + (p.Jn + *p.Jb) * twist * twist);
        const double outOfPlane =
            TimoshenkoRingFrequency(p, n, TModeFamily::OutOfPlane) / ThinRing(p, n, TModeFamily::OutOfPlane);
        EXPECT_NEAR(outOfPlane - 1, outOfPlaneCorrections, 2e-3 * std::fabs(outOfPlaneCorrections));
        EXPECT_NEAR(ThickSectionShift(p, n, TModeFamily::OutOfPlane), outOfPlane - 1,
                    2e-3 * std::fabs(outOfPlaneCorrections));
        const TTimoshenkoAssumptions rigidShearNoInertia{1e3, false};
        EXPECT_NEAR(TimoshenkoRingFrequency(p, n, TModeFamily::OutOfPlane, rigidShearNoInertia) /
                        ThinRing(p, n, TModeFamily::OutOfPlane),
                    1, 1e-7);
        // Shear and rotary inertia lower every frequency.
        EXPECT_LT(TimoshenkoRingFrequency(p, n, TModeFamily::OutOfPlane), ThinRing(p, n, TModeFamily::OutOfPlane));
    }
}

// FV6's n = 2, 3, 4 in both families: the 160-piece model lies within 1e-3 of the continuous ring
// (its estimate (pi / 160)^2 (1/4 + n^2/24) in the plane and (pi / 160)^2 (2/3 + n^2/24) out of it,
// 1.6e-4 ... 7.1e-4), and the deviation is the discretisation's: it falls by 4 each time the number of
// pieces doubles, and the extrapolation to infinitely many pieces, (4 e(320) - e(160)) / 3, meets the
// continuous ring within 1e-6 (the lattice of seven digits the peaks are found on: half a step, 1.7e-7
// of each value, times 5/3). The continuous ring
// without its rotary inertia, or with the shear coefficient 5/6 of a solid section in place of the
// model's 1, misses that limit by 2.7e-4 ... 7.5e-3.
TEST(ModelConvergenceTest, Fv6ConvergesToTheTimoshenkoRing) {
    for (TModeFamily family : {TModeFamily::InPlane, TModeFamily::OutOfPlane}) {
        const TRingParams p = Fv6(family);
        for (int n = 2; n <= 4; ++n) {
            SCOPED_TRACE(std::string(FamilyName(family)) + " n = " + std::to_string(n));
            const double reference = TimoshenkoRingFrequency(p, n, family);
            const double e80 = ModelResonance(p, 80, reference) / reference - 1;
            const double e160 = ModelResonance(p, 160, reference) / reference - 1;
            const double e320 = ModelResonance(p, 320, reference) / reference - 1;
            EXPECT_LT(std::fabs(e160), 1e-3);
            EXPECT_NEAR(e80 / e160, 4, 0.05);
            EXPECT_NEAR(e160 / e320, 4, 0.05);
            const double limit = (4 * e320 - e160) / 3;
            EXPECT_NEAR(limit, 0, 1e-6);
            for (const TTimoshenkoAssumptions wrong :
                 {TTimoshenkoAssumptions{1, false}, TTimoshenkoAssumptions{5.0 / 6}}) {
                const double other = TimoshenkoRingFrequency(p, n, family, wrong);
                EXPECT_GT(std::fabs((1 + limit) * reference / other - 1), 2e-4)
                    << "shear coefficient " << wrong.shearCoefficient << ", rotary inertia " << wrong.rotaryInertia;
            }
        }
    }
}

// The critical pressure of the out-of-plane mode n = 2 as the manual measures it: where the model's
// squared resonance, taken at P = 0 and at half the law, falls to zero on the straight line through them.
double CriticalPressureOfModel(TRingParams p, int pieces, double law) {
    const double w0 = ThinRing(p, 2, TModeFamily::OutOfPlane);
    p.P = 0;
    const double atZero = ModelResonance(p, pieces, w0);
    p.P = law / 2;
    const double atHalf = ModelResonance(p, pieces, w0 * std::sqrt(0.5));
    return p.P * atZero * atZero / (atZero * atZero - atHalf * atHalf);
}

// A soft twist, k = E Jb / (G Jk) = 13.1 (the default ring with Jk = 4.5e-9). The follower's law
// (n^2 - 1) E Jb / R^3 holds whatever k is, but it comes out of a cancellation: the pre-stress and the
// load's turn with the twist each bring some n^2 P of stiffness, and only their difference remains. A
// relative error e of the pre-stress moves the critical pressure by -e (k + n^2) / (n^2 - 1) = -5.7 e,
// against -e for a pressure of fixed direction. The polygon's pre-stress acts on the rotations of the
// nodes, whose amplitude exceeds the wall's slope by tan(n h / 2) / (n h / 2) - 1 = (n h)^2 / 12 (h the
// angle of a piece, 2 pi / 160): 5.1e-4 at n = 2, so the 160 pieces lie 2.9e-3 below the law (within
// 10 %: the other terms of that order enter once, not 5.7 times). The
// deviation is the discretisation's: it falls by 4 when the pieces double, and the model's limit is the
// law, within 2e-4.
TEST(ModelConvergenceTest, TheFollowerOutOfThePlaneAtALargeTorsionRatioConvergesToItsLaw) {
    TRingParams p;
    p.Force = TForceDirection::Normal;
    p.Jb = p.Jn;
    p.NodeDamp = p.NodeRotDamp = 0;
    p.Jk = 4.5e-9;
    p.PressureLoad = TPressureLoad::Follower;
    const double k = p.E * p.Jn / (p.G * *p.Jk), n2 = 4;
    const double law = (n2 - 1) * p.E * p.Jn / std::pow(p.R, 3);
    const double h = 2 * pi / 160;
    const double expected = -(n2 * h * h / 12) * (k + n2) / (n2 - 1);
    const double e160 = CriticalPressureOfModel(p, 160, law) / law - 1;
    const double e320 = CriticalPressureOfModel(p, 320, law) / law - 1;
    EXPECT_NEAR(e160, expected, 0.1 * std::fabs(expected));
    EXPECT_NEAR(e160 / e320, 4, 0.5);
    EXPECT_NEAR((4 * e320 - e160) / 3, 0, 2e-4);
    // The same ring under a pressure of fixed direction, whose law (n^2 - 1)^2 / (n^2 + k) has no such
    // cancellation: the pre-stress's error enters once.
    p.PressureLoad = TPressureLoad::Fixed;
    const double fixedLaw = (n2 - 1) * (n2 - 1) / (n2 + k) * p.E * p.Jn / std::pow(p.R, 3);
    EXPECT_LT(std::fabs(CriticalPressureOfModel(p, 160, fixedLaw) / fixedLaw - 1), 5e-4);
}

} // namespace
