// The ring as it is held and loaded: the elastic foundation against the thin-ring laws on a foundation,
// a stiff spring against the law of springs in series with the ring's own receptance, forces against
// superposition and the symmetry of opposite forces, a small mass against Rayleigh's quotient, the
// hoop force on a foundation and the critical pressures on one against the model's own resonances. The
// laws are written out here from their derivation (docs/model.md), not taken from model/ThinRing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "model/FrequencySweep.h"
#include "model/RingModel.h"
#include "model/ThinRing.h"
#include "solver/RingSolver.h"

namespace {

using Cx = std::complex<double>;
Cx ToCx(TComplex z) { return {z.re, z.im}; }

// The node table solved at w (the static pre-stress first), as a run does it.
std::vector<TNodeRec> Solved(const TRingParams& params, double w) {
    TRingSolver solver;
    const TPreStress preStress = StaticPreSolve(solver, params);
    BuildRingModel(solver.Nodes, params, w, preStress);
    solver.SolveRing(params.N, w);
    return solver.Nodes;
}

// The model's resonance nearest to w among those of a sweep from 1 to `to` rad/s.
double NearestResonance(const std::vector<TResonance>& resonances, double w) {
    double best = NAN;
    for (const TResonance& r : resonances) {
        if (std::isnan(best) || std::fabs(std::log(r.w / w)) < std::fabs(std::log(best / w))) best = r.w;
    }
    return best;
}

std::vector<TResonance> ResonancesUpTo(const TRingParams& params, double to) {
    const TFrequencyResponse response(params);
    return response.Resonances(response.Sweep(EvenFrequencies(1, to, static_cast<int>(2 * to) - 1)));
}

// The default ring's constants, for the laws.
constexpr double kE = 2.1e11, kG = 1.6e11, kJ = 4.5e-8, kSo = 0.006, kRho = 7800, kR = 1;
constexpr double kMass = kRho * kSo; // per metre
constexpr double kTorsionRatio = kE * kJ / (kG * 2 * kJ);

// The inextensional modes on a foundation (docs/model.md): in the plane
// w^2 = (E Jn n^2 (n^2 - 1)^2 / R^4 + kr n^2 + kt) / (rho So (n^2 + 1)); out of it
// w^2 = E Jb n^2 (n^2 - 1)^2 / (rho So R^4 (n^2 + k)) + kn / (rho So).
double InPlaneLaw(int n, double kr, double kt) {
    const double n2 = n * n;
    return std::sqrt((kE * kJ * n2 * (n2 - 1) * (n2 - 1) / std::pow(kR, 4) + kr * n2 + kt) / (kMass * (n2 + 1)));
}
double OutOfPlaneLaw(int n, double kn) {
    const double n2 = n * n;
    return std::sqrt(kE * kJ * n2 * (n2 - 1) * (n2 - 1) / (kMass * std::pow(kR, 4) * (n2 + kTorsionRatio)) +
                     kn / kMass);
}

struct TFoundationCase {
    const char* name;
    double kr, kt, kn;
    TForceDirection force;
    // The rigid motions the force drives, with the law's n (0: the turn or the move across, 1: the move
    // sideways or the tilt).
    std::vector<int> rigid;
};

// The model's thin-ring margin: without a foundation its resonances n = 2 ... 6 lie within 0.1 % of
// the thin ring in the plane and within 0.25 % out of it (the 160 pieces, shear and rotary inertia);
// the foundation's springs are the exact lumped share of each node and add no error of their own, so
// the deviation relative to the whole frequency is at most that of the bending part: 0.3 %.
constexpr double kThinRingMargin = 3e-3;

TEST(HeldRingTest, TheFoundationsModesFollowTheThinRingLawsOnAFoundation) {
    const std::vector<TFoundationCase> cases{
        {"kr radial", 1e6, 0, 0, TForceDirection::Radial, {1}},
        {"kt radial", 0, 1e6, 0, TForceDirection::Radial, {1}},
        {"kt tangential", 0, 1e6, 0, TForceDirection::Tangential, {0, 1}},
        {"kn normal", 0, 0, 1e6, TForceDirection::Normal, {0}},
    };
    for (const TFoundationCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRingParams params;
        params.P = 0;
        params.Force = c.force;
        if (c.kr) params.FoundationKr = c.kr;
        if (c.kt) params.FoundationKt = c.kt;
        if (c.kn) params.FoundationKn = c.kn;
        const bool outOfPlane = c.force == TForceDirection::Normal;
        auto law = [&](int n) { return outOfPlane ? OutOfPlaneLaw(n, c.kn) : InPlaneLaw(n, c.kr, c.kt); };
        const std::vector<TResonance> resonances = ResonancesUpTo(params, 400);
        for (int n = 2; n <= 5; ++n) {
            const double model = NearestResonance(resonances, law(n));
            EXPECT_NEAR(model / law(n) - 1, 0, kThinRingMargin)
                << "n = " << n << ": " << model << " against " << law(n);
            // The thin-ring functions follow the foundation too.
            EXPECT_NEAR(ThinRingFrequency(params, n, outOfPlane ? TModeFamily::OutOfPlane : TModeFamily::InPlane) /
                            law(n),
                        1, 1e-12)
                << n;
        }
        // The rigid motions are held: each resonates where the law's n = 0 or 1 says, not at zero.
        for (int n : c.rigid) {
            const double model = NearestResonance(resonances, law(n));
            EXPECT_NEAR(model / law(n) - 1, 0, kThinRingMargin) << "rigid n = " << n << ": " << model;
        }
    }
}

// A free ring pushed slowly moves as a whole, its answer growing as 1 / w^2; on a foundation it stands,
// its answer nearly static.
TEST(HeldRingTest, TheFoundationHoldsTheRigidMotionsAtLowFrequency) {
    for (TForceDirection force : {TForceDirection::Radial, TForceDirection::Tangential, TForceDirection::Normal}) {
        SCOPED_TRACE(static_cast<int>(force));
        TRingParams params;
        params.P = 0;
        params.Force = force;
        const int K = LoadNodeIndex(params.N), c = ForceComponent(force);
        auto ratio = [&](const TRingParams& p) {
            return CAbs(Solved(p, 2)[K].Disp[c]) / CAbs(Solved(p, 1.5)[K].Disp[c]);
        };
        EXPECT_NEAR(ratio(params), (1.5 * 1.5) / (2 * 2), 0.02) << "the free ring moves as a whole";
        params.FoundationKr = params.FoundationKt = params.FoundationKn = 1e6;
        // Well below its lowest mode (100 rad/s) the held ring's answer changes by (w / w1)^2 ~ 4e-4.
        EXPECT_NEAR(ratio(params), 1, 1e-3);
    }
}

// A spring k at a node stands in series with the ring's receptance H there (its displacement per unit
// force at that node): u = u_free / (1 + H k). With k a million times the ring's own stiffness 1/|H|
// the node's displacement falls to about a millionth. H and u_free come from solves without the
// spring; the law is exact for the linear model, so only rounding is left: a relative 1e-7 for a
// stiffness six decades above the ring's (about 1e-16 times 1e6 times the sweep's growth).
TEST(HeldRingTest, AStiffSpringHoldsItsNodeToItsShare) {
    struct TCase {
        int node;                  // as the user numbers it
        TForceDirection direction; // of the spring and the force beside Q
    };
    for (const TCase& c : std::vector<TCase>{{0, TForceDirection::Radial},
                                             {37, TForceDirection::Radial},
                                             {80, TForceDirection::Tangential},
                                             {120, TForceDirection::Normal}}) {
        SCOPED_TRACE("node " + std::to_string(c.node));
        TRingParams params;
        params.w = 100;
        const int model = ModelNode(c.node, params.N), comp = ForceComponent(c.direction);
        // Q at node 80 and a further force at the node itself.
        params.Forces = {{c.node, c.direction, 999, 0}};
        const Cx free = ToCx(Solved(params, params.w)[model].Disp[comp]);
        // The receptance: a unit force at the node alone.
        TRingParams unit = params;
        unit.Q = 0;
        unit.Forces = {{c.node, c.direction, 1, 0}};
        const Cx H = ToCx(Solved(unit, params.w)[model].Disp[comp]);
        const double k = 1e6 / std::abs(H);
        TRingParams held = params;
        TAttachment spring{c.node, 0, 0, 0, 0, 0};
        (c.direction == TForceDirection::Radial       ? spring.kr
         : c.direction == TForceDirection::Tangential ? spring.kt
                                                      : spring.kn) = k;
        held.Attachments = {spring};
        const Cx u = ToCx(Solved(held, params.w)[model].Disp[comp]);
        const Cx expected = free / (1.0 + H * k);
        EXPECT_LT(std::abs(u - expected), 1e-7 * std::abs(expected)) << u << " against " << expected;
        EXPECT_LT(std::abs(u), 2e-6 * std::abs(free));
    }
}

// Two equal radial forces at opposite nodes have only the even harmonics cos(n theta), n even: every
// component repeats half a turn on, and the ring as a whole does not move. A single force moves it as
// a whole at a low frequency. Without node dampers: the cut carries those of both its faces, twice the
// damping of any other node, whose force would push the ring as a whole by 1e-4 of its deflection at
// 2 rad/s (the material's damping stays).
TEST(HeldRingTest, TwoOppositeRadialForcesExciteOnlyTheEvenModes) {
    TRingParams params;
    params.NodeDamp = params.NodeRotDamp = 0;
    params.Forces = {{0, TForceDirection::Radial, params.Q, 0}};
    for (double w : {2.0, 107.9, 354.0}) {
        SCOPED_TRACE(w);
        const std::vector<TNodeRec> nodes = Solved(params, w);
        double largest = 0;
        for (const TNodeRec& node : nodes) {
            for (const TComplex& d : node.Disp) largest = std::max(largest, CAbs(d));
        }
        // Half a turn is 80 pieces; the ring of Pi = 3.1415926 closes to about 1e-7 of R, which bounds
        // the symmetry.
        for (int i = 0; i < 80; ++i) {
            for (int q = 0; q < 6; ++q)
                ASSERT_LT(CAbs(CAdd(nodes[i].Disp[q], CScale(nodes[i + 80].Disp[q], -1))), 1e-6 * largest)
                    << "node " << i << " component " << q;
        }
    }
    // The mean motion of the ring in the fixed frame: the rigid translation.
    auto meanMotion = [](const std::vector<TNodeRec>& nodes, int N) {
        Cx x = 0, y = 0;
        for (int i = 0; i < N; ++i) {
            // k along the advance (cos phi, -sin phi), b towards the centre (-sin phi, -cos phi).
            const double phi = std::atan2(nodes[i].Pos[0], nodes[i].Pos[1]);
            x += ToCx(nodes[i].Disp[0]) * std::cos(phi) - ToCx(nodes[i].Disp[2]) * std::sin(phi);
            y += -ToCx(nodes[i].Disp[0]) * std::sin(phi) - ToCx(nodes[i].Disp[2]) * std::cos(phi);
        }
        return std::hypot(std::abs(x), std::abs(y)) / N;
    };
    TRingParams single;
    single.NodeDamp = single.NodeRotDamp = 0;
    const std::vector<TNodeRec> one = Solved(single, 2), two = Solved(params, 2);
    const double largestOne = CAbs(one[80].Disp[2]);
    EXPECT_GT(meanMotion(one, single.N), 0.5 * largestOne) << "one force moves the ring as a whole";
    EXPECT_LT(meanMotion(two, params.N), 1e-6 * CAbs(two[80].Disp[2]));
}

// The solve is linear in its loads: the answer to two forces is the sum of the answers to each, on a
// ring with a foundation, an attachment, a pressure's pre-stress and a follower's load stiffness; a
// force's phase turns its answer by the same angle.
TEST(HeldRingTest, TheAnswerToSeveralForcesIsTheSumOfTheirAnswers) {
    TRingParams params;
    params.w = 200;
    params.P = 3000;
    params.PressureLoad = TPressureLoad::Follower;
    params.FoundationKr = 2e5;
    params.Attachments = {{30, 1.5, 1e6, 2e5, 3e5, 50}};
    params.Forces = {{40, TForceDirection::Tangential, 500, 90}, {123, TForceDirection::Normal, -300, 30}};
    TRingParams first = params, second = params;
    first.Forces.clear();
    second.Q = 0;
    const std::vector<TNodeRec> all = Solved(params, params.w), a = Solved(first, params.w),
                                b = Solved(second, params.w);
    double largest = 0;
    for (const TNodeRec& node : all) {
        for (int q = 0; q < 6; ++q) largest = std::max({largest, CAbs(node.Disp[q]), CAbs(node.Force[q])});
    }
    double worstDisp = 0, worstForce = 0, largestDisp = 0, largestForce = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (int q = 0; q < 6; ++q) {
            worstDisp = std::max(worstDisp, std::abs(ToCx(all[i].Disp[q]) - ToCx(a[i].Disp[q]) - ToCx(b[i].Disp[q])));
            worstForce =
                std::max(worstForce, std::abs(ToCx(all[i].Force[q]) - ToCx(a[i].Force[q]) - ToCx(b[i].Force[q])));
            largestDisp = std::max(largestDisp, CAbs(all[i].Disp[q]));
            largestForce = std::max(largestForce, CAbs(all[i].Force[q]));
        }
    }
    EXPECT_LE(worstDisp, 1e-12 * largestDisp);
    EXPECT_LE(worstForce, 1e-12 * largestForce);
    ASSERT_GT(CAbs(b[40].Disp[0]), 0);
    ASSERT_GT(CAbs(b[123].Disp[1]), 0);

    // A force a quarter period later answers i times as much; one at 30 degrees e^(i 30 deg) times.
    TRingParams late = second, early = second;
    late.Forces = {{40, TForceDirection::Tangential, 500, 0}};
    early.Forces = {{40, TForceDirection::Tangential, 500, 90}};
    const Cx u0 = ToCx(Solved(late, params.w)[40].Disp[0]), u90 = ToCx(Solved(early, params.w)[40].Disp[0]);
    EXPECT_LT(std::abs(u90 - Cx(0, 1) * u0), 1e-12 * std::abs(u0));
    early.Forces = {{40, TForceDirection::Tangential, 500, 30}};
    const Cx u30 = ToCx(Solved(early, params.w)[40].Disp[0]);
    EXPECT_LT(std::abs(u30 - std::polar(1.0, 30 * std::acos(-1.0) / 180) * u0), 1e-12 * std::abs(u0));
}

// A small mass m at the load node lowers the oval mode it drives by Rayleigh's quotient:
// dw / w = -m phi^2 / (2 M_n), with the mode w = cos(n theta), v = -sin(n theta) / n normalised to
// phi = 1 at the node (where v = 0), and its modal mass M_n = rho So pi R (1 + 1 / n^2). The quotient
// drops the terms of (m / M)^2 (3 / 8 of it, 0.2 % of the shift for m = 1 kg) and the mode's change of
// shape; 5 % of the shift holds both with room.
TEST(HeldRingTest, ASmallMassLowersTheOvalModeAsRayleighsQuotientSays) {
    TRingParams params;
    params.P = 0;
    auto oval = [](const TRingParams& p) {
        const TFrequencyResponse response(p);
        TRingSolver solver;
        const std::optional<TPeakTop> top = response.ResonanceBetween(solver, 36, 40, 41);
        return top ? top->w : NAN;
    };
    const double bare = oval(params);
    for (double m : {0.5, 1.0, 2.0}) {
        SCOPED_TRACE(m);
        TRingParams loaded = params;
        loaded.Attachments = {{80, m, 0, 0, 0, 0}};
        const double modalMass = kRho * kSo * std::acos(-1.0) * kR * (1 + 1.0 / 4);
        const double expected = -m / (2 * modalMass);
        const double shift = oval(loaded) / bare - 1;
        EXPECT_NEAR(shift / expected, 1, 0.05) << shift << " against " << expected;
    }
}

// The pressure's hoop force on a radial foundation: the ring shrinks by u = -N R / (E A) and the
// foundation pushes back kr u, so N = -(P - kr u) R = -P R / (1 + kr R^2 / (E A)); to first order in
// the foundation's share kr R^2 / (E A) (8e-4 for kr = 1e6 on the default ring) nothing changes. A
// tangential or a normal foundation carries nothing of a uniform shrinking.
TEST(HeldRingTest, TheFoundationTakesItsShareOfThePressure) {
    TRingParams params;
    params.P = 1000;
    TRingSolver solver;
    const double free = StaticPreSolve(solver, params)[40].re;
    struct TCase {
        const char* name;
        double kr, kt, kn, factor;
    };
    const double EA = kE * kSo;
    for (const TCase& c : std::vector<TCase>{{"kr = E A / R^2", EA / (kR * kR), 0, 0, 0.5},
                                             {"kr = 3 E A / R^2", 3 * EA / (kR * kR), 0, 0, 0.25},
                                             {"kt", 0, 1e9, 0, 1},
                                             {"kn", 0, 0, 1e9, 1}}) {
        SCOPED_TRACE(c.name);
        TRingParams held = params;
        if (c.kr) held.FoundationKr = c.kr;
        if (c.kt) held.FoundationKt = c.kt;
        if (c.kn) held.FoundationKn = c.kn;
        const TPreStress N = StaticPreSolve(solver, held);
        // The ring of pieces lumps the foundation and the pressure alike at its nodes: their ratio holds
        // to the model's own 2e-4 of the hoop force.
        for (int i : {1, 40, 80, 160}) EXPECT_NEAR(N[i].re / free, c.factor, 1e-3) << "node " << i;
    }
}

// On a foundation the critical pressure of mode n is B_n / (its factor) with
// B = E Jn (n^2 - 1)^2 / R^3 + (kr + kt / n^2) R in the plane: fixed n^2 B / (n^2 - 1)^2, follower
// B / (n^2 - 1), central B / (n^2 - 2); out of it B = E Jb n^2 (n^2 - 1)^2 / (R^3 (n^2 + k)) + kn R,
// fixed B / n^2, central B / (n^2 - 1), follower B (n^2 + k) / (n^2 (n^2 - 1)). At half of it the
// squared frequency of the oval mode is half of that without pressure. The model's traced modes hold
// w^2 / w0^2 = 1 - P / P_n within 4e-4 without a foundation; 3e-3 holds that with the share of the
// foundation's pieces, and a factor wrong by its n (4/3, 3/2) misses it by 0.1 or more.
TEST(HeldRingTest, OnAFoundationTheOvalModeHalvesItsSquareAtHalfTheCriticalPressure) {
    struct TCase {
        const char* name;
        TPressureLoad kind;
        TForceDirection force;
        double kr, kt, kn;
        double critical; // the law's P_2, written out
    };
    // The foundations keep the oval mode apart from the rigid motions at half the critical pressure (a
    // central load pulls the ring's move across the plane up towards it).
    const double n2 = 4, bendingIn = kE * kJ * 9 / std::pow(kR, 3);
    const double bendingOut = kE * kJ * n2 * 9 / (std::pow(kR, 3) * (n2 + kTorsionRatio));
    const double Bin = bendingIn + (1e5 + 2e5 / n2) * kR, Bout = bendingOut + 3e4 * kR, Bweak = bendingOut + 1e4 * kR;
    const std::vector<TCase> cases{
        {"fixed in the plane", TPressureLoad::Fixed, TForceDirection::Radial, 1e5, 2e5, 0, n2 * Bin / 9},
        {"follower in the plane", TPressureLoad::Follower, TForceDirection::Radial, 1e5, 2e5, 0, Bin / 3},
        {"central in the plane", TPressureLoad::Central, TForceDirection::Radial, 1e5, 2e5, 0, Bin / 2},
        {"fixed out of the plane", TPressureLoad::Fixed, TForceDirection::Normal, 0, 0, 3e4, Bout / n2},
        {"central out of the plane", TPressureLoad::Central, TForceDirection::Normal, 0, 0, 1e4, Bweak / 3},
        {"follower out of the plane", TPressureLoad::Follower, TForceDirection::Normal, 0, 0, 3e4,
         Bout * (n2 + kTorsionRatio) / (n2 * 3)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRingParams params;
        params.PressureLoad = c.kind;
        params.Force = c.force;
        if (c.kr) params.FoundationKr = c.kr;
        if (c.kt) params.FoundationKt = c.kt;
        if (c.kn) params.FoundationKn = c.kn;
        const TModeFamily family = c.force == TForceDirection::Normal ? TModeFamily::OutOfPlane : TModeFamily::InPlane;
        EXPECT_NEAR(CriticalPressure(params, c.kind, 2, family) / c.critical, 1, 1e-12);
        auto oval = [&](double P) {
            TRingParams p = params;
            p.P = P;
            const double guess = ThinRingFrequency(params, 2, family) * std::sqrt(1 - P / c.critical);
            const TFrequencyResponse response(p);
            TRingSolver solver;
            const std::optional<TPeakTop> top = response.ResonanceBetween(solver, 0.92 * guess, 1.08 * guess, 41);
            return top ? top->w : NAN;
        };
        const double ratio = std::pow(oval(c.critical / 2) / oval(0), 2);
        EXPECT_NEAR(ratio, 0.5, 3e-3);
    }
}

// The lowest critical pressure moves to higher modes as the foundation stiffens (about
// n^4 = kr R^4 / (E Jn)), and the supports hold the free ring's tilt up to the pressure where the
// pressure's pull on it, pi P a^2 / 2, reaches what the springs store.
TEST(HeldRingTest, TheFoundationMovesTheBucklingModeAndTheSupportsHoldTheTilt) {
    TRingParams params;
    params.Support = TSupport::InPlane; // the in-plane family alone
    params.FoundationKr = 1e9;
    // n^4 = 1e9 / 9450 gives n = 18; the lowest of n^2 B / (n^2 - 1)^2 lies there.
    const TCriticalPressure lowest = GoverningCriticalPressure(params);
    EXPECT_EQ(lowest.family, TModeFamily::InPlane);
    EXPECT_GE(lowest.n, 16);
    EXPECT_LE(lowest.n, 20);
    for (int n = 2; n <= 40; ++n) EXPECT_LE(lowest.P, CriticalPressure(params, TPressureLoad::Fixed, n)) << n;

    TRingParams tilt;
    EXPECT_EQ(TiltHoldingPressure(tilt), 0);
    tilt.FoundationKn = 2e4;
    EXPECT_NEAR(TiltHoldingPressure(tilt), 2e4 * kR, 1e-9);
    // Four equal springs a quarter of a turn apart hold every axis alike: 4 k / (2 pi); two opposite
    // ones leave the axis through them free.
    tilt.FoundationKn.reset();
    tilt.Attachments = {{0, 0, 0, 0, 1e5, 0}, {40, 0, 0, 0, 1e5, 0}, {80, 0, 0, 0, 1e5, 0}, {120, 0, 0, 0, 1e5, 0}};
    EXPECT_NEAR(TiltHoldingPressure(tilt) / (4e5 / (2 * std::acos(-1.0))), 1, 1e-6);
    tilt.Attachments = {{0, 0, 0, 0, 1e5, 0}, {80, 0, 0, 0, 1e5, 0}};
    EXPECT_NEAR(TiltHoldingPressure(tilt), 0, 1e-9);

    // The model's tilt on a foundation under a pressure of fixed direction: w^2 = (kn - P / R) / (rho So).
    TRingParams held;
    held.Force = TForceDirection::Normal;
    held.FoundationKn = 3e4;
    held.P = 1e4;
    const double expected = std::sqrt((3e4 - held.P / kR) / kMass);
    const TFrequencyResponse response(held);
    TRingSolver solver;
    const std::optional<TPeakTop> top = response.ResonanceBetween(solver, 0.9 * expected, 1.1 * expected, 41);
    ASSERT_TRUE(top.has_value());
    EXPECT_NEAR(top->w / expected, 1, 2e-3);
}

// Beside Q of both families, only the further forces of Q's own family: the other family answers the
// force of Q's amplitude alone, to the bit.
TEST(HeldRingTest, TheOtherFamilyAnswersQAlone) {
    TRingParams params;
    params.Forces = {{40, TForceDirection::Normal, 700, 0}, {20, TForceDirection::Radial, 300, 45}};
    TRingParams across;
    across.Force = TForceDirection::Normal;
    across.Support = TSupport::InPlane; // no other family: the force alone
    TRingParams radialAlone = params;
    radialAlone.Support = TSupport::InPlane;
    radialAlone.Forces = {{20, TForceDirection::Radial, 300, 45}};
    for (double w : {50.0, 354.0}) {
        const TSweepPoint both = TFrequencyResponse(params).Solve(w);
        const TSweepPoint normal = TFrequencyResponse(across).Solve(w);
        const TSweepPoint own = TFrequencyResponse(radialAlone).Solve(w);
        EXPECT_EQ(both.otherLoadDisp.re, normal.loadDisp.re) << w;
        EXPECT_EQ(both.otherLoadDisp.im, normal.loadDisp.im) << w;
        EXPECT_EQ(both.loadDisp.re, own.loadDisp.re) << w;
        EXPECT_EQ(both.loadDisp.im, own.loadDisp.im) << w;
    }
}

} // namespace
