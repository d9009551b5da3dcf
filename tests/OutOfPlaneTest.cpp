// The ring out of its plane: the two families of motion apart to the bit, torsion with G, the
// out-of-plane bending frequencies and critical pressures against the thin ring, and the NAFEMS free
// ring (FV6).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "model/PeakSearch.h"
#include "model/RingModel.h"
#include "model/ThinRing.h"
#include "solver/RingSolver.h"
#include "tests/NodeCompare.h"
#include "view/CaseFile.h"
#include "view/Verification.h"

namespace {

// The components of each family in Force and Disp.
constexpr int kInPlane[] = {0, 2, 4};
constexpr int kOutOfPlane[] = {1, 3, 5};

const TPressureLoad kKinds[] = {TPressureLoad::Fixed, TPressureLoad::Follower, TPressureLoad::Central};

std::string KindName(TPressureLoad kind) {
    switch (kind) {
    case TPressureLoad::Follower:
        return "follower";
    case TPressureLoad::Central:
        return "central";
    case TPressureLoad::Fixed:
        break;
    }
    return "fixed direction";
}

// The dynamic solve of a ring as a calculation run makes it: the static pre-solve, then w.
std::vector<TNodeRec> Solved(const TRingParams& params, double w, TLoadSet loads = TLoadSet::Chosen) {
    TRingSolver solver;
    const TPreStress preStress = StaticPreSolve(solver, params);
    BuildRingModel(solver.Nodes, params, w, preStress, loads);
    solver.SolveRing(params.N, w);
    return solver.Nodes;
}

// Empty when the given components of Force and Disp have the same bits at every node.
std::string ComponentDifference(const std::vector<TNodeRec>& a, const std::vector<TNodeRec>& b,
                                const int (&components)[3]) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int q : components) {
            if (!SameBits(&a[i].Force[q], &b[i].Force[q], sizeof(TComplex)))
                return "Force[" + std::to_string(q) + "] of node " + std::to_string(i);
            if (!SameBits(&a[i].Disp[q], &b[i].Disp[q], sizeof(TComplex)))
                return "Disp[" + std::to_string(q) + "] of node " + std::to_string(i);
        }
    }
    return {};
}

bool AllZero(const std::vector<TNodeRec>& nodes, const int (&components)[3]) {
    for (const TNodeRec& node : nodes) {
        for (int q : components) {
            if (CAbs(node.Force[q]) != 0 || CAbs(node.Disp[q]) != 0) return false;
        }
    }
    return true;
}

// The resonance of the load node's displacement along the force (the parameter set's direction) near
// `guess`, refined by the peak search; NaN when no peak is found there.
double ResonanceNear(const TRingParams& params, double guess) {
    TRingSolver solver;
    const TPreStress preStress = StaticPreSolve(solver, params);
    const int K = LoadNodeIndex(params.N), q = ForceComponent(params.Force);
    const TAmplitudeAt amplitudeAt = [&](double w) -> std::optional<double> {
        BuildRingModel(solver.Nodes, params, w, preStress);
        solver.SolveRing(params.N, w);
        return CAbs(solver.Nodes[K].Disp[q]);
    };
    const auto top = SearchAround(guess, 0.01 * guess, amplitudeAt);
    return top ? top->w : NAN;
}

TRingParams AcrossThePlane(TRingParams params) {
    params.Force = TForceDirection::Normal;
    return params;
}

// ---------------------------------------------------------------------------------------------
// The two families apart.

// A radial force moves nothing out of the plane and a force across the plane nothing in it; both
// together give each family's results of its own force alone, to the bit, without pressure and under
// every kind of pressure (whose load stiffness acts in both families).
TEST(OutOfPlaneTest, OneSolveWithBothForcesGivesEachFamilyToTheBit) {
    struct Case {
        TPressureLoad kind;
        double P;
    };
    std::vector<Case> cases = {{TPressureLoad::Fixed, 0}};
    for (TPressureLoad kind : kKinds) cases.push_back({kind, 9000});
    for (const Case& c : cases) {
        for (double w : {38.5, 354.0}) {
            SCOPED_TRACE(KindName(c.kind) + ", P = " + std::to_string(c.P) + ", w = " + std::to_string(w));
            TRingParams params;
            params.PressureLoad = c.kind;
            params.P = c.P;
            params.Jb = 3e-8; // unlike Jn, so that a family mixed up shows
            const std::vector<TNodeRec> radial = Solved(params, w);
            const std::vector<TNodeRec> both = Solved(params, w, TLoadSet::RadialAndNormal);
            const std::vector<TNodeRec> normal = Solved(AcrossThePlane(params), w);
            EXPECT_TRUE(AllZero(radial, kOutOfPlane));
            EXPECT_TRUE(AllZero(normal, kInPlane));
            EXPECT_FALSE(AllZero(normal, kOutOfPlane));
            EXPECT_EQ(ComponentDifference(both, radial, kInPlane), "");
            EXPECT_EQ(ComponentDifference(both, normal, kOutOfPlane), "");
        }
    }
}

// The load set puts Q on the load node along the parameter set's direction, or along b and n
// together whatever that direction; nothing else of the model changes.
TEST(OutOfPlaneTest, TheForceGoesAlongItsDirection) {
    struct Case {
        TForceDirection direction;
        TLoadSet loads;
        bool k, n, b;
    };
    const Case cases[] = {
        {TForceDirection::Radial, TLoadSet::Chosen, false, false, true},
        {TForceDirection::Tangential, TLoadSet::Chosen, true, false, false},
        {TForceDirection::Normal, TLoadSet::Chosen, false, true, false},
        {TForceDirection::Radial, TLoadSet::RadialAndNormal, false, true, true},
        {TForceDirection::Tangential, TLoadSet::RadialAndNormal, false, true, true},
    };
    EXPECT_EQ(ForceComponent(TForceDirection::Radial), 2);
    EXPECT_EQ(ForceComponent(TForceDirection::Tangential), 0);
    EXPECT_EQ(ForceComponent(TForceDirection::Normal), 1);
    EXPECT_EQ(ForceFamily(TForceDirection::Radial), TModeFamily::InPlane);
    EXPECT_EQ(ForceFamily(TForceDirection::Tangential), TModeFamily::InPlane);
    EXPECT_EQ(ForceFamily(TForceDirection::Normal), TModeFamily::OutOfPlane);
    TRingParams radial;
    radial.P = 700;
    std::vector<TNodeRec> reference;
    BuildRingModel(reference, radial, 354);
    for (const Case& c : cases) {
        TRingParams params = radial;
        params.Force = c.direction;
        std::vector<TNodeRec> nodes;
        BuildRingModel(nodes, params, 354, {}, c.loads);
        const TNodeRec& load = nodes[80];
        const bool expected[3] = {c.k, c.n, c.b};
        for (int q = 0; q < 3; ++q) {
            EXPECT_EQ(load.LoadForce[q].re, expected[q] ? 999.0 : 0.0) << int(c.direction) << " " << q;
            EXPECT_EQ(load.LoadForce[q].im, 0.0);
            EXPECT_EQ(load.LoadMoment[q].re, 0.0);
        }
        // Everything but the load node's force is the radial model's.
        for (int q = 0; q < 3; ++q) nodes[80].LoadForce[q] = reference[80].LoadForce[q];
        EXPECT_EQ(NodeTableDifference(nodes, reference), "") << int(c.direction);
        // The static build is the pressure's whatever the force.
        BuildRingModel(nodes, params, 0, {}, c.loads);
        std::vector<TNodeRec> staticReference;
        BuildRingModel(staticReference, radial, 0);
        EXPECT_EQ(NodeTableDifference(nodes, staticReference), "") << int(c.direction);
    }
}

// A tangential force drives the in-plane modes antisymmetric about the load node: the radial
// displacement changes its sign across the node and the tangential one keeps it, the other way round
// from a radial force. Its resonances are the radial force's: the two shapes of each mode of a round
// ring share one frequency (the peaks of the two displacements lie up to 1e-4 apart, where the other
// modes' tails add differently).
TEST(OutOfPlaneTest, ATangentialForceDrivesTheAntisymmetricModes) {
    for (double w : {50.0, 354.0}) {
        for (TForceDirection direction : {TForceDirection::Radial, TForceDirection::Tangential}) {
            TRingParams params;
            params.P = 5000;
            params.Force = direction;
            const std::vector<TNodeRec> nodes = Solved(params, w);
            const double sign = direction == TForceDirection::Tangential ? -1 : 1;
            double scale = 0;
            for (const TNodeRec& node : nodes) scale = std::max({scale, CAbs(node.Disp[0]), CAbs(node.Disp[2])});
            ASSERT_GT(scale, 0);
            for (int j = 1; j < 80; ++j) {
                const TNodeRec &before = nodes[80 - j], &after = nodes[80 + j];
                EXPECT_NEAR(after.Disp[2].re, sign * before.Disp[2].re, 1e-6 * scale) << j;
                EXPECT_NEAR(after.Disp[0].re, -sign * before.Disp[0].re, 1e-6 * scale) << j;
            }
        }
    }
    for (int n = 2; n <= 4; ++n) {
        TRingParams params;
        const double radial = ResonanceNear(params, ThinRingFrequency(params, n));
        params.Force = TForceDirection::Tangential;
        EXPECT_NEAR(ResonanceNear(params, radial) / radial, 1, 2e-4) << "n = " << n;
    }
}

// Jb and Jk reach the out-of-plane stiffnesses and inertias and nothing else: left empty they are Jn and
// 2 Jn (of the parameter set's Jn), and whatever they are the in-plane results keep their bits, while
// the out-of-plane ones move with each of them. Torsion is G Jk: the in-plane results do not see G Jk
// either.
TEST(OutOfPlaneTest, JbAndJkAreTheOutOfPlaneSection) {
    TRingParams params;
    params.Jn = 6e-8;
    std::vector<TNodeRec> nodes;
    BuildRingModel(nodes, params, 354);
    for (int i : {0, 1, 80, 160}) {
        const TNodeRec& node = nodes[i];
        EXPECT_EQ(node.SecJ[0], 12e-8) << i;
        EXPECT_EQ(node.SecJ[1], 6e-8) << i;
        EXPECT_EQ(node.SecJ[2], 6e-8) << i;
        // d J L, L the node's share of the ring (kg m^2); the twist turns the section about its polar
        // axis, Jn + Jb, not about the torsion constant.
        const double L = 2 * 3.1415926 / 160 / (i == 0 || i == 160 ? 2 : 1);
        EXPECT_NEAR(node.RotInertia[0], 7800 * 12e-8 * L, 1e-16) << i;
        EXPECT_NEAR(node.RotInertia[1], 7800 * 6e-8 * L, 1e-16) << i;
        EXPECT_NEAR(node.RotInertia[2], 7800 * 6e-8 * L, 1e-16) << i;
    }
    params.Jb = 2e-8;
    params.Jk = 3e-8;
    BuildRingModel(nodes, params, 354);
    for (int i : {0, 1, 80, 160}) {
        const TNodeRec& node = nodes[i];
        EXPECT_EQ(node.SecJ[0], 3e-8) << i;
        EXPECT_EQ(node.SecJ[1], 2e-8) << i;
        EXPECT_EQ(node.SecJ[2], 6e-8) << i;
        const double L = 2 * 3.1415926 / 160 / (i == 0 || i == 160 ? 2 : 1);
        EXPECT_NEAR(node.RotInertia[0], 7800 * (6e-8 + 2e-8) * L, 1e-16) << i; // the polar moment
        EXPECT_NEAR(node.RotInertia[1], 7800 * 6e-8 * L, 1e-16) << i;
        EXPECT_NEAR(node.RotInertia[2], 7800 * 2e-8 * L, 1e-16) << i;
    }

    TRingParams plain;
    plain.P = 9000;
    for (TPressureLoad kind : kKinds) {
        plain.PressureLoad = kind;
        const std::vector<TNodeRec> radial = Solved(plain, 354, TLoadSet::RadialAndNormal);
        struct Change {
            const char* name;
            TRingParams params;
        };
        std::vector<Change> changes;
        changes.push_back({"Jb", plain});
        changes.back().params.Jb = 2e-8;
        changes.push_back({"Jk", plain});
        changes.back().params.Jk = 3e-8;
        changes.push_back({"G Jk", plain});
        changes.back().params.G = 1.2e11;
        changes.back().params.Jk = 9e-8 * 1.6 / 1.2; // the same G Jk: only the shear changes
        for (std::size_t i = 0; i < changes.size(); ++i) {
            SCOPED_TRACE(std::string(changes[i].name) + ", " + KindName(kind));
            const std::vector<TNodeRec> changed = Solved(changes[i].params, 354, TLoadSet::RadialAndNormal);
            const bool shearChanged = i == 2;
            EXPECT_EQ(ComponentDifference(changed, radial, kInPlane) == "", !shearChanged);
            EXPECT_NE(ComponentDifference(changed, radial, kOutOfPlane), "");
        }
    }
}

// The twist compliance of a half piece is h / (G Jk (1 + i w TauG)): the shear modulus with its own
// retardation time, not Young's.
TEST(OutOfPlaneTest, TheTwistOfAPieceIsGJkWithTauG) {
    TRingParams params;
    params.TauE = 0;
    params.TauG = 1e-3;
    params.Jk = 7e-8;
    TRingSolver solver;
    BuildRingModel(solver.Nodes, params, 354);
    const TNodeRec& node = solver.Nodes[9];
    solver.WorkMatrix = {};
    solver.HalfSegment(9, +1, 354);
    const std::complex<double> expected = (node.SegLen / 2) / (7e-8 * params.G * std::complex<double>(1, 354 * 1e-3));
    EXPECT_NEAR(solver.WorkMatrix(3, 3).re, expected.real(), 1e-12 * std::abs(expected));
    EXPECT_NEAR(solver.WorkMatrix(3, 3).im, expected.imag(), 1e-12 * std::abs(expected));
}

// The torsion of a piece is G Jk: the out-of-plane oval mode of the default ring moves with G as the
// thin ring says (its twist takes the part k = E Jb / (G Jk) of the stiffness), to about 42.6 rad/s for a
// ring a thousand times as stiff in torsion, while with E in its place it would stay where it is.
TEST(OutOfPlaneTest, TheOvalModeOutOfThePlaneMovesWithG) {
    struct Case {
        double factor, expected;
    };
    for (Case c : {Case{1, 39.5117}, Case{1000, 42.6264}, Case{0.5, 36.9909}}) {
        TRingParams params = AcrossThePlane({});
        params.G *= c.factor;
        const double theory = ThinRingFrequency(params, 2, TModeFamily::OutOfPlane);
        EXPECT_NEAR(theory, c.expected, 1e-4) << "G x " << c.factor;
        EXPECT_NEAR(ResonanceNear(params, theory) / theory, 1, 5e-3) << "G x " << c.factor;
    }
}

// The default ring's out-of-plane resonances n = 2 ... 5 against the thin ring's formula: within 0.5 %
// (the model keeps the shear of the section and is a polygon of 160 pieces).
TEST(OutOfPlaneTest, ResonancesOfTheDefaultRingFollowTheThinRing) {
    const TRingParams params = AcrossThePlane({});
    const double k = 2.1e11 * 4.5e-8 / (1.6e11 * 9e-8);
    EXPECT_DOUBLE_EQ(TorsionRatio(params), k);
    for (int n = 2; n <= 5; ++n) {
        const double theory = ThinRingFrequency(params, n, TModeFamily::OutOfPlane);
        const double literal =
            std::sqrt(2.1e11 * 4.5e-8 * n * n * (n * n - 1.0) * (n * n - 1.0) / (7800 * 0.006 * (n * n + k)));
        EXPECT_NEAR(theory / literal, 1, 1e-14) << "n = " << n;
        EXPECT_NEAR(ResonanceNear(params, theory) / theory, 1, 5e-3) << "n = " << n;
    }
}

// ---------------------------------------------------------------------------------------------
// The NAFEMS free ring FV6: R = 1 m, a solid round section of 0.1 m, E = 2e11, nu = 0.3, rho = 8000,
// the case kept in tests/cases. The reference frequencies (Hz) are the benchmark's thin-ring theory,
// which leaves the shear of the section out; the model keeps it, so its frequencies lie below, by an
// amount that grows with n as the Timoshenko correction says (up to 1.35 % in the plane at n = 4).
// The reference frequencies are the verification table's (FV6-I2 ... FV6-O4), and the table's ring is
// this case's: the benchmark stands in one place. TheFv6CaseIsTheBenchmarksRing holds the table's values
// to the thin-ring theory they come from.

// The benchmark's frequency of mode n, Hz.
double Fv6Reference(TModeFamily family, int n) {
    const std::string id = (family == TModeFamily::InPlane ? "FV6-I" : "FV6-O") + std::to_string(n);
    return VerificationCaseById(id).reference / (2 * 3.14159265358979323846);
}

TRingParams Fv6Case() { return OpenCase(RINGVIB_CASES_DIR "/nafems-fv6.json").params; }

// The verification table computes FV6 on the ring of this case, driven in the plane for the in-plane
// family and across it for the other.
TEST(OutOfPlaneTest, TheVerificationTableComputesFv6OnThisCase) {
    const TRingParams file = Fv6Case();
    int rows = 0;
    for (const TVerificationCase& c : VerificationCases()) {
        if (c.id.rfind("FV6-", 0) != 0) continue;
        SCOPED_TRACE(c.id);
        ++rows;
        const TRingParams& table = c.params;
        EXPECT_DOUBLE_EQ(table.So, file.So);
        EXPECT_DOUBLE_EQ(table.Jn, file.Jn);
        EXPECT_DOUBLE_EQ(SectionJb(table), SectionJb(file));
        EXPECT_DOUBLE_EQ(SectionJk(table), SectionJk(file));
        EXPECT_EQ(table.E, file.E);
        EXPECT_DOUBLE_EQ(table.G, file.G);
        EXPECT_EQ(table.d, file.d);
        EXPECT_EQ(table.R, file.R);
        EXPECT_EQ(table.P, file.P);
        EXPECT_EQ(table.N, file.N);
        EXPECT_EQ(table.Support, file.Support);
        EXPECT_EQ(table.Force,
                  c.quantity.family == TModeFamily::InPlane ? TForceDirection::Radial : TForceDirection::Normal);
        EXPECT_EQ(c.quantity.kind, TVerifyKind::Resonance);
    }
    EXPECT_EQ(rows, 6);
}

TEST(OutOfPlaneTest, TheFv6CaseIsTheBenchmarksRing) {
    const double pi = 3.14159265358979323846, D = 0.1;
    const TRingParams params = Fv6Case();
    EXPECT_EQ(params.R, 1.0);
    EXPECT_DOUBLE_EQ(params.So, pi * D * D / 4);
    EXPECT_DOUBLE_EQ(params.Jn, pi * D * D * D * D / 64);
    EXPECT_DOUBLE_EQ(SectionJb(params), params.Jn);
    EXPECT_DOUBLE_EQ(SectionJk(params), 2 * params.Jn);
    EXPECT_EQ(params.E, 2e11);
    EXPECT_DOUBLE_EQ(params.G, 2e11 / 2.6);
    EXPECT_EQ(params.d, 8000.0);
    EXPECT_EQ(params.P, 0.0);
    // The thin-ring formulas are the benchmark's theory: its values to their five digits.
    for (int n = 2; n <= 4; ++n) {
        EXPECT_NEAR(ThinRingFrequency(params, n) / (2 * pi), Fv6Reference(TModeFamily::InPlane, n), 6e-3) << n;
        EXPECT_NEAR(ThinRingFrequency(params, n, TModeFamily::OutOfPlane) / (2 * pi),
                    Fv6Reference(TModeFamily::OutOfPlane, n), 6e-3)
            << n;
    }
}

// The benchmark's values are those of the thin ring, which has neither the section's rotary inertia
// nor the shear of its pieces; the model has both, and lies below by about
// (n^2 E / G + (n^2 - 1)^2 / (n^2 + 1)) r^2 / (2 R^2), r^2 = J / A = D^2 / 16: 0.6 % at n = 2, 1.7 % at
// n = 4, within 2 %.
TEST(OutOfPlaneTest, Fv6ResonancesLieWithinTwoPercentBelowTheReference) {
    const double pi = 3.14159265358979323846;
    const TRingParams params = Fv6Case();
    for (TForceDirection force : {TForceDirection::Radial, TForceDirection::Normal}) {
        TRingParams driven = params;
        driven.Force = force;
        const bool across = force == TForceDirection::Normal;
        const TModeFamily family = across ? TModeFamily::OutOfPlane : TModeFamily::InPlane;
        double previous = 0;
        for (int n = 2; n <= 4; ++n) {
            const double reference = Fv6Reference(family, n);
            const double hz = ResonanceNear(driven, 2 * pi * reference) / (2 * pi);
            const double deviation = hz / reference - 1;
            EXPECT_LT(std::fabs(deviation), 0.02) << (across ? "out of plane" : "in plane") << ", n = " << n;
            // Shear softens the ring, the more the shorter the waves.
            EXPECT_LT(deviation, previous) << (across ? "out of plane" : "in plane") << ", n = " << n;
            previous = deviation;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The pressure out of the plane.

// The thin ring's critical pressures out of the plane, in units of E Jb / R^3, and those of the
// default ring in N/m; the lowest of the families that count governs.
TEST(OutOfPlaneTest, ThinRingCriticalPressuresOutOfThePlane) {
    const double k = 0.65625;
    struct Case {
        TPressureLoad kind;
        double factor2, factor3, P2;
    };
    const Case cases[] = {
        {TPressureLoad::Fixed, 9 / (4 + k), 64 / (9 + k), 18265.77},
        {TPressureLoad::Central, 12 / (4 + k), 72 / (9 + k), 24354.36},
        {TPressureLoad::Follower, 3, 8, 28350},
    };
    const TRingParams defaults;
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.kind));
        EXPECT_DOUBLE_EQ(OutOfPlaneCriticalPressureFactor(c.kind, 2, k), c.factor2);
        EXPECT_DOUBLE_EQ(OutOfPlaneCriticalPressureFactor(c.kind, 3, k), c.factor3);
        EXPECT_NEAR(CriticalPressure(defaults, c.kind, 2, TModeFamily::OutOfPlane), c.P2, 0.01);
        // The in-plane family as it always was.
        EXPECT_EQ(CriticalPressure(defaults, c.kind, 2, TModeFamily::InPlane), CriticalPressure(defaults, c.kind));
        // Jb, not Jn, sets the unit.
        TRingParams flat;
        flat.Jb = 2 * flat.Jn;
        flat.Jk = 4 * flat.Jn; // the same k as the default ring: only the unit doubles
        EXPECT_NEAR(CriticalPressure(flat, c.kind, 2, TModeFamily::OutOfPlane), 2 * c.P2, 0.02);
    }
}

TEST(OutOfPlaneTest, TheGoverningCriticalPressureAndTheTilt) {
    struct Case {
        const char* name;
        TPressureLoad kind;
        TSupport support;
        std::vector<TCriticalPressure> expected;
    };
    using F = TModeFamily;
    const Case cases[] = {
        {"free, fixed direction",
         TPressureLoad::Fixed,
         TSupport::Free,
         {{18265.77, F::OutOfPlane, 2}, {37800, F::InPlane, 2}}},
        {"free, central",
         TPressureLoad::Central,
         TSupport::Free,
         {{24354.36, F::OutOfPlane, 2}, {42525, F::InPlane, 2}}},
        // A tie: the in-plane family first.
        {"free, follower",
         TPressureLoad::Follower,
         TSupport::Free,
         {{28350, F::InPlane, 2}, {28350, F::OutOfPlane, 2}}},
        {"held, fixed direction", TPressureLoad::Fixed, TSupport::InPlane, {{37800, F::InPlane, 2}}},
        {"held, central", TPressureLoad::Central, TSupport::InPlane, {{42525, F::InPlane, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRingParams params;
        params.PressureLoad = c.kind;
        params.Support = c.support;
        EXPECT_TRUE(FamilyCounts(params, F::InPlane));
        EXPECT_EQ(FamilyCounts(params, F::OutOfPlane), c.support == TSupport::Free);
        const std::vector<TCriticalPressure> got = FamilyCriticalPressures(params);
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].P, c.expected[i].P, 0.01) << i;
            EXPECT_EQ(got[i].family, c.expected[i].family) << i;
            EXPECT_EQ(got[i].n, c.expected[i].n) << i;
        }
        EXPECT_EQ(GoverningCriticalPressure(params).P, got[0].P);
        // The tilt of a free ring under a pressure of fixed direction: named, never the buckling.
        EXPECT_EQ(PressureTiltsFreeRing(params, 100), c.kind == TPressureLoad::Fixed && c.support == TSupport::Free);
        EXPECT_FALSE(PressureTiltsFreeRing(params, 0));
        EXPECT_FALSE(PressureTiltsFreeRing(params, -100));
    }
    // A flat ring, wide in its plane and thin across it, buckles out of its plane far below its in-plane
    // pressure.
    TRingParams washer;
    washer.Jn = 2.25e-8;
    washer.Jb = 2.5e-9;
    washer.Jk = 7.9e-9;
    const TCriticalPressure governing = GoverningCriticalPressure(washer);
    EXPECT_EQ(governing.family, F::OutOfPlane);
    EXPECT_EQ(governing.n, 2);
    EXPECT_LT(governing.P, 0.1 * CriticalPressure(washer));
}

// The rigid motions out of the plane: a central load holds the ring's move across its plane, a suction
// of fixed direction its tilt, each at w^2 = |P| / (d So R); the model's resonances lie there.
TEST(OutOfPlaneTest, ThePressureHoldsTheRigidMotionsOutOfThePlaneAsTheThinRingSays) {
    struct Case {
        TPressureLoad kind;
        double P, translation, tilt;
    };
    const double held = std::sqrt(10000 / (7800 * 0.006 * 1.0));
    const Case cases[] = {
        {TPressureLoad::Central, 10000, held, 0}, {TPressureLoad::Central, -10000, NAN, 0},
        {TPressureLoad::Fixed, -10000, 0, held},  {TPressureLoad::Fixed, 10000, 0, NAN},
        {TPressureLoad::Follower, 10000, 0, 0},   {TPressureLoad::Follower, -10000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(KindName(c.kind) + ", P = " + std::to_string(c.P));
        TRingParams params = AcrossThePlane({});
        params.PressureLoad = c.kind;
        params.P = c.P;
        const double translation = OutOfPlaneTranslationFrequency(params, c.P), tilt = TiltFrequency(params, c.P);
        EXPECT_EQ(std::isnan(translation), std::isnan(c.translation));
        EXPECT_EQ(std::isnan(tilt), std::isnan(c.tilt));
        if (!std::isnan(c.translation)) {
            EXPECT_NEAR(translation, c.translation, 1e-12);
        }
        if (!std::isnan(c.tilt)) {
            EXPECT_NEAR(tilt, c.tilt, 1e-12);
        }
        const double rigid = std::max(std::isnan(translation) ? 0 : translation, std::isnan(tilt) ? 0 : tilt);
        if (rigid > 0) {
            EXPECT_NEAR(ResonanceNear(params, rigid) / rigid, 1, 1e-3);
        }
    }
}

// The resonances out of the plane traced over the pressure: w_n(P)^2 = w_n(0)^2 (1 - P / P_n) within
// 1e-3 from -P_n to 0.9 P_n for n = 2 and 3, and the pressure where the oval mode's squared frequency,
// straight in P, reaches zero (the model's own critical pressure) within 1e-3 of the thin ring's, for
// every kind: for the default ring and for a flat bar whose Jb is not its Jn.
// The node damping goes with the section's mass, so that the flat bar's resonance peaks lie as near
// its natural frequencies as the default ring's: with the default coefficient on a twentieth of the mass
// they would lie a few 1e-3 above them.
struct TSectionCase {
    const char* name;
    double So, Jn, Jb, Jk, NodeDamp;
};

class OutOfPlanePressureTest : public ::testing::TestWithParam<TSectionCase> {};

TEST_P(OutOfPlanePressureTest, ResonancesFollowTheThinRingLawAndBuckleAtItsPressure) {
    const TSectionCase& section = GetParam();
    for (TPressureLoad kind : kKinds) {
        TRingParams params = AcrossThePlane({});
        params.So = section.So;
        params.Jn = section.Jn;
        params.Jb = section.Jb;
        params.Jk = section.Jk;
        params.NodeDamp = section.NodeDamp;
        params.NodeRotDamp = section.NodeDamp;
        params.PressureLoad = kind;
        for (int n = 2; n <= 3; ++n) {
            SCOPED_TRACE(KindName(kind) + ", n = " + std::to_string(n));
            const double Pn = CriticalPressure(params, kind, n, TModeFamily::OutOfPlane);
            params.P = 0;
            const double w0 = ResonanceNear(params, ThinRingFrequency(params, n, TModeFamily::OutOfPlane));
            ASSERT_TRUE(std::isfinite(w0));
            double Pa = 0, wa = w0;
            for (double f : {-1.0, -0.5, 0.3, 0.6, 0.8, 0.9}) {
                params.P = f * Pn;
                const double w = ResonanceNear(params, w0 * std::sqrt(1 - f));
                EXPECT_NEAR(w * w / (w0 * w0), 1 - f, 1e-3) << "P = " << params.P;
                if (f == 0.9) {
                    const double buckling = params.P + (params.P - Pa) * w * w / (wa * wa - w * w);
                    EXPECT_NEAR(buckling / Pn, 1, 1e-3);
                }
                Pa = params.P;
                wa = w;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, OutOfPlanePressureTest,
                         ::testing::Values(TSectionCase{"DefaultRing", 0.006, 4.5e-8, 4.5e-8, 9e-8, 0.05},
                                           // 30 mm in the plane, 10 mm across it
                                           TSectionCase{"FlatBar", 3e-4, 2.25e-8, 2.5e-9, 7.9e-9, 0.0025}),
                         [](const ::testing::TestParamInfo<TSectionCase>& info) { return info.param.name; });

} // namespace
