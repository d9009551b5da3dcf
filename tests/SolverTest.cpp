#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>
#include <string>

#include "model/PeakSearch.h"
#include "model/RingModel.h"
#include "model/ThinRing.h"
#include "solver/RingSolver.h"
#include "tests/NodeCompare.h"

namespace {

using Cx = std::complex<long double>;

TComplex RandomComplex(std::mt19937_64& rng) {
    std::uniform_real_distribution<double> u(-1, 1);
    return MakeComplex(u(rng), u(rng));
}

void FillRandom(TWorkMatrix& W, std::mt19937_64& rng) {
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 13; ++c) W.Set(r, c, RandomComplex(rng));
    }
}

bool SameBits(const TWorkMatrix& a, const TWorkMatrix& b) { return SameBits(&a, &b, sizeof a); }

double MaxAbs(const std::vector<TNodeRec>& nodes, bool force, int q) {
    double m = 0;
    for (const TNodeRec& node : nodes) m = std::max(m, CAbs(force ? node.Force[q] : node.Disp[q]));
    return m;
}

// ---------------------------------------------------------------------------------------------
// Whole solves of the default ring.

class RingSolveTest : public ::testing::Test {
protected:
    TRingSolver solver;
    TRingParams params;
    // The static solution the dynamic model is pre-stressed with: none until a test solves it.
    TPreStress preStress;

    void SolveDynamic() {
        BuildRingModel(solver.Nodes, params, params.w, preStress);
        solver.SolveRing(params.N, params.w);
    }
};

// The static hoop force of a ring under pressure P is -P*R; the polygon of 160 pieces gives -99.98.
TEST_F(RingSolveTest, StaticSolveGivesTheHoopForceAtEveryNode) {
    preStress = StaticPreSolve(solver, params);
    ASSERT_EQ(preStress.size(), 161u);
    for (int i = 0; i <= params.N; ++i) {
        const TNodeRec& node = solver.Nodes[i];
        EXPECT_NEAR(node.Force[0].re, -99.98, 0.005) << "node " << i;
        EXPECT_EQ(preStress[i].re, node.Force[0].re) << "node " << i;
        for (int q : {1, 3, 5}) {
            EXPECT_EQ(node.Disp[q].re, 0.0) << "node " << i << " component " << q;
            EXPECT_EQ(node.Disp[q].im, 0.0) << "node " << i << " component " << q;
        }
    }
}

// The symmetry holds to `digits` of the largest value: about eleven digits (1e-10) at a small
// pressure, a little less at a larger one (about 2.5e-10 at P = 5000 N/m, for every kind of pressure).
void ExpectClosureAndSymmetry(const TRingSolver& solver, int N, double digits = 1e-10) {
    const std::vector<TNodeRec>& nodes = solver.Nodes;
    // Closure: node 0 and node N are one point of the ring.
    for (int q = 0; q < 6; ++q) {
        const double scale = std::max(MaxAbs(nodes, false, q), 1e-300);
        EXPECT_LE(CAbs(CSub(nodes[0].Disp[q], nodes[N].Disp[q])), 1e-9 * scale) << "component " << q;
    }
    // Symmetry about the loaded node 80: the radial displacement is even, the displacement along the
    // piece and the rotation are odd. The ring built with Pi = 3.1415926 does not close exactly, so
    // the agreement is to about eleven digits of the largest value.
    const int K = N / 2;
    const double s2 = MaxAbs(nodes, false, 2), s0 = MaxAbs(nodes, false, 0), s4 = MaxAbs(nodes, false, 4);
    for (int j = 1; j <= K; ++j) {
        const TNodeRec& a = nodes[K - j];
        const TNodeRec& b = nodes[K + j];
        EXPECT_LE(CAbs(CSub(a.Disp[2], b.Disp[2])), digits * s2) << "j " << j;
        EXPECT_LE(CAbs(CAdd(a.Disp[0], b.Disp[0])), digits * s0) << "j " << j;
        EXPECT_LE(CAbs(CAdd(a.Disp[4], b.Disp[4])), digits * s4) << "j " << j;
    }
    // No out-of-plane load: the out-of-plane components stay exactly zero.
    for (int i = 0; i <= N; ++i) {
        for (int q : {1, 3, 5}) {
            EXPECT_EQ(nodes[i].Force[q].re, 0.0) << i << " " << q;
            EXPECT_EQ(nodes[i].Force[q].im, 0.0) << i << " " << q;
            EXPECT_EQ(nodes[i].Disp[q].re, 0.0) << i << " " << q;
            EXPECT_EQ(nodes[i].Disp[q].im, 0.0) << i << " " << q;
        }
    }
}

TEST_F(RingSolveTest, DynamicSolveClosesAndIsSymmetricAboutTheLoad) {
    SolveDynamic();
    ExpectClosureAndSymmetry(solver, params.N);
    EXPECT_GT(MaxAbs(solver.Nodes, false, 2), 0.0);
}

TEST_F(RingSolveTest, DynamicSolveWithPreStressClosesAndIsSymmetric) {
    preStress = StaticPreSolve(solver, params);
    SolveDynamic();
    EXPECT_NEAR(solver.Nodes[40].AxialForce0, -99.98, 0.005);
    ExpectClosureAndSymmetry(solver, params.N);
}

TEST_F(RingSolveTest, RepeatedSolvesAreIdenticalAndIndependentOfEarlierSolves) {
    preStress = StaticPreSolve(solver, params);
    SolveDynamic();
    const std::vector<TNodeRec> first = solver.Nodes;
    solver.SolveRing(params.N, params.w);
    ASSERT_EQ(NodeTableDifference(first, solver.Nodes), "");

    // A solver that solved a smaller ring before gives the same results as a fresh one: everything a
    // solve reads from its store it has written itself.
    TRingSolver used;
    TRingParams small = params;
    small.N = 40;
    BuildRingModel(used.Nodes, small, 100, TPreStress(41, MakeComplex(-7, 3)));
    used.SolveRing(small.N, 100);
    BuildRingModel(used.Nodes, params, params.w, preStress);
    used.SolveRing(params.N, params.w);
    EXPECT_EQ(used.SweepStore.size(), 161u);
    EXPECT_EQ(NodeTableDifference(first, used.Nodes), "");
}

TEST_F(RingSolveTest, LoadOnNodeZeroHasNoEffect) {
    SolveDynamic();
    const std::vector<TNodeRec> reference = solver.Nodes;
    BuildRingModel(solver.Nodes, params, params.w);
    solver.Nodes[0].HasLoad = true;
    solver.Nodes[0].LoadForce[2] = MakeComplex(1e4, 0);
    solver.SolveRing(params.N, params.w);
    solver.Nodes[0].HasLoad = false;
    solver.Nodes[0].LoadForce[2] = MakeComplex(0, 0);
    EXPECT_EQ(NodeTableDifference(reference, solver.Nodes), "");
}

TEST_F(RingSolveTest, ExtremeParametersStayInBounds) {
    // The core checks nothing; it must still run to its end for any values, and write only the results:
    // every field of the model's records keeps the bits the model gave it, the static solve's and the
    // dynamic one's alike.
    const double values[] = {0.0, -1.0, 1e-300, 1e300, 4.9e-324};
    for (double v : values) {
        TRingParams p;
        p.So = v;
        p.E = v;
        p.R = v;
        p.P = -v;
        const TPreStress pre = StaticPreSolve(solver, p);
        EXPECT_EQ(pre.size(), 161u) << v;
        std::vector<TNodeRec> built(p.N + 1);
        BuildRingModel(built, p, 354, pre);
        BuildRingModel(solver.Nodes, p, 354, pre);
        solver.SolveRing(p.N, 354);
        ASSERT_EQ(solver.Nodes.size(), 161u) << v;
        EXPECT_EQ(NodeTableDifference(built, solver.Nodes, TNodeFields::ModelOnly), "") << v;
    }
}

// ---------------------------------------------------------------------------------------------
// Whole solves under the three kinds of pressure.

struct TKindCase {
    const char* name;
    TPressureLoad kind;
};
const TKindCase kKinds[] = {
    {"fixed direction", TPressureLoad::Fixed},
    {"follower", TPressureLoad::Follower},
    {"central", TPressureLoad::Central},
};

// The node table of a calculation run: the static pre-stress of the pressure, then the dynamic solve.
std::vector<TNodeRec> SolvedRing(TRingParams params, double w) {
    TRingSolver solver;
    const TPreStress preStress = StaticPreSolve(solver, params);
    BuildRingModel(solver.Nodes, params, w, preStress);
    solver.SolveRing(params.N, w);
    return solver.Nodes;
}

// Empty when the results Force and Disp of every node have the same bits, else the first that differs.
std::string ResultDifference(const std::vector<TNodeRec>& a, const std::vector<TNodeRec>& b) {
    if (a.size() != b.size()) return "sizes differ";
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameBits(a[i].Force, b[i].Force, sizeof a[i].Force)) return "Force of node " + std::to_string(i);
        if (!SameBits(a[i].Disp, b[i].Disp, sizeof a[i].Disp)) return "Disp of node " + std::to_string(i);
    }
    return {};
}

// Without pressure the kind has nothing to act on: the same bits as the fixed direction. With one, each
// kind reaches the solve.
TEST(PressureLoadSolveTest, WithoutPressureEveryKindGivesTheSameBits) {
    for (double w : {38.08459, 354.0}) {
        TRingParams params;
        params.P = 0;
        const std::vector<TNodeRec> fixed = SolvedRing(params, w);
        params.P = 5000;
        const std::vector<TNodeRec> fixedPressed = SolvedRing(params, w);
        for (const TKindCase& c : kKinds) {
            if (c.kind == TPressureLoad::Fixed) continue;
            params.PressureLoad = c.kind;
            params.P = 0;
            EXPECT_EQ(ResultDifference(fixed, SolvedRing(params, w)), "") << c.name << " at w = " << w;
            params.P = 5000;
            // With the pressure the kind changes the dynamic model's load terms only: its records
            // (the static pre-stress among them) are the fixed direction's but for the kind, and the
            // results differ at every node that moves.
            TRingSolver a, b;
            TRingParams fixedParams = params;
            fixedParams.PressureLoad = TPressureLoad::Fixed;
            const TPreStress pre = StaticPreSolve(a, params);
            const TPreStress fixedPre = StaticPreSolve(b, fixedParams);
            ASSERT_EQ(pre.size(), fixedPre.size());
            EXPECT_TRUE(SameBits(pre.data(), fixedPre.data(), pre.size() * sizeof pre[0])) << c.name;
            BuildRingModel(a.Nodes, params, w, pre);
            BuildRingModel(b.Nodes, fixedParams, w, fixedPre);
            for (TNodeRec& node : a.Nodes) node.PressureLoad = TPressureLoad::Fixed;
            EXPECT_EQ(NodeTableDifference(a.Nodes, b.Nodes, TNodeFields::ModelOnly), "") << c.name;
            const std::vector<TNodeRec> pressed = SolvedRing(params, w);
            for (std::size_t i = 0; i < pressed.size(); ++i) {
                EXPECT_FALSE(SameBits(pressed[i].Disp + 2, fixedPressed[i].Disp + 2, sizeof(TComplex)))
                    << c.name << " at w = " << w << ": Wb of node " << i;
            }
        }
    }
}

// Every node and piece gets the same terms, in the forward sweep as in the backward one: the ring stays
// symmetric about the loaded node. A load lumped at one end of its piece, or a sweep whose terms differ
// from the other's, would tilt it.
TEST(PressureLoadSolveTest, EveryKindClosesAndIsSymmetricAboutTheLoad) {
    for (const TKindCase& c : kKinds) {
        for (double P : {5000.0, -5000.0}) {
            for (double w : {50.0, 354.0}) {
                SCOPED_TRACE(std::string(c.name) + ", P = " + std::to_string(P) + ", w = " + std::to_string(w));
                TRingParams params;
                params.P = P;
                params.PressureLoad = c.kind;
                TRingSolver solver;
                solver.Nodes = SolvedRing(params, w);
                ExpectClosureAndSymmetry(solver, params.N, 5e-10);
            }
        }
    }
}

// The oval resonance, between low and high, of the ring with its point force moved to node `load`.
std::optional<double> OvalResonance(const TRingParams& params, int load, double low, double high) {
    TRingParams pressed = params;
    TRingSolver solver;
    const TPreStress preStress = StaticPreSolve(solver, pressed);
    const int K = LoadNodeIndex(params.N);
    const TAmplitudeAt amplitudeAt = [&](double w) -> std::optional<double> {
        BuildRingModel(solver.Nodes, pressed, w, preStress);
        std::swap(solver.Nodes[K].HasLoad, solver.Nodes[load].HasLoad);
        std::swap(solver.Nodes[K].LoadForce[2], solver.Nodes[load].LoadForce[2]);
        solver.SolveRing(params.N, w);
        return CAbs(solver.Nodes[load].Disp[2]);
    };
    std::vector<TPeakPoint> grid;
    for (int i = 0; i <= 40; ++i) {
        const double w = low + (high - low) * i / 40;
        grid.push_back({w, *amplitudeAt(w)});
    }
    const auto top = std::max_element(grid.begin() + 1, grid.end() - 1, [](const TPeakPoint& a, const TPeakPoint& b) {
        return a.amplitude < b.amplitude;
    });
    const auto resonance = RefineResonance(*(top - 1), *top, *(top + 1), amplitudeAt);
    return resonance ? std::optional<double>(resonance->w) : std::nullopt;
}

// Every node carries the pressure's terms alike, the seam included. A force 45 degrees from the seam
// drives the oval mode that turns and stretches the wall at the seam, the force opposite the seam the
// one that does not; near the buckling pressure, where the terms weigh most, both find one resonance.
TEST(PressureLoadSolveTest, TheSeamCarriesThePressureLikeEveryNode) {
    for (const TKindCase& c : kKinds) {
        TRingParams params;
        params.PressureLoad = c.kind;
        params.P = 0.9 * CriticalPressure(params);
        const double thin = ThinRingFrequency(params, 2) * PressureFrequencyRatio(params, 2, params.P);
        const auto opposite = OvalResonance(params, 80, 0.8 * thin, 1.2 * thin);
        const auto aside = OvalResonance(params, 20, 0.8 * thin, 1.2 * thin);
        ASSERT_TRUE(opposite && aside) << c.name;
        EXPECT_NEAR(*aside / *opposite, 1, 1e-5) << c.name;
    }
}

// A uniform radial load excites only the breathing of the ring, where the wall stretches and turns
// nowhere. A follower pressure pulls in harder as the wall lengthens, P per metre of stretch: the ring's
// stiffness E A / R^2 per metre gains P / R, so the displacement falls by the factor 1 + P R / (E A). A
// central load does not change with the breathing, nor does a fixed one.
TEST(PressureLoadSolveTest, AFollowerPressureStiffensTheBreathingByPROverEA) {
    for (double P : {28000.0, -28000.0}) {
        double breathing[3];
        for (int k = 0; k < 3; ++k) {
            TRingParams params;
            params.P = P;
            params.PressureLoad = kKinds[k].kind;
            TRingSolver solver;
            const TPreStress preStress = StaticPreSolve(solver, params);
            const double w = 30; // below every bending mode: no resonance amplifies the rest of the load
            BuildRingModel(solver.Nodes, params, w, preStress);
            for (int i = 1; i <= params.N; ++i) {
                solver.Nodes[i].HasLoad = true;
                solver.Nodes[i].LoadForce[2] = MakeComplex(1, 0);
            }
            solver.SolveRing(params.N, w);
            double sum = 0;
            for (int i = 1; i <= params.N; ++i) sum += solver.Nodes[i].Disp[2].re;
            breathing[k] = sum / params.N;
        }
        const TRingParams params;
        const double expected = P * params.R / (params.E * params.So);
        EXPECT_NEAR(breathing[0] / breathing[1] - 1, expected, 1e-3 * std::fabs(expected)) << "follower, P = " << P;
        EXPECT_NEAR(breathing[0] / breathing[2] - 1, 0, 1e-3 * std::fabs(expected)) << "central, P = " << P;
    }
}

// ---------------------------------------------------------------------------------------------
// The routines on hand-made relations.

// The solver with the default ring's model built at one frequency: the routines work on its nodes.
class SolverRoutineTest : public ::testing::Test {
protected:
    TRingSolver solver;
    TRingParams params;
    void Build(double w) { BuildRingModel(solver.Nodes, params, w); }
};

TEST_F(SolverRoutineTest, StartEndNodeAtRestGivesTheFiniteFlexibility) {
    Build(0);
    std::mt19937_64 rng(1);
    FillRandom(solver.WorkMatrix, rng);
    solver.StartEndNode(0, 0);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c <= 12; ++c) {
            const TComplex expected = r == c ? MakeComplex(1000, 0) : MakeComplex(0, 0);
            EXPECT_EQ(solver.WorkMatrix(r, c).re, expected.re) << r << "," << c;
            EXPECT_EQ(solver.WorkMatrix(r, c).im, expected.im) << r << "," << c;
        }
    }
}

TEST_F(SolverRoutineTest, StartEndNodeHoldsTheReciprocalNodeStiffness) {
    Build(354);
    solver.StartEndNode(160, 354);
    const TNodeRec& node = solver.Nodes[160];
    const std::complex<double> z0(-node.Mass * 354.0 * 354.0, 354 * 0.05);
    EXPECT_NEAR(z0.imag(), 17.7, 1e-12);
    for (int r = 0; r < 6; ++r) {
        // Each rotation with its own rotary inertia.
        const std::complex<double> z3(-node.RotInertia[r % 3] * 354.0 * 354.0, 354 * 0.05);
        const std::complex<double> expected = 1.0 / (r < 3 ? z0 : z3);
        EXPECT_NEAR(solver.WorkMatrix(r, r).re, expected.real(), 1e-15 * std::abs(expected)) << r;
        EXPECT_NEAR(solver.WorkMatrix(r, r).im, expected.imag(), 1e-15 * std::abs(expected)) << r;
    }
}

TEST_F(SolverRoutineTest, AddNodeInertiaIsANoOpAtRestAndForAMasslessNode) {
    Build(1);
    std::mt19937_64 rng(2);
    FillRandom(solver.WorkMatrix, rng);
    const TWorkMatrix before = solver.WorkMatrix;

    solver.AddNodeInertia(5, 0);
    EXPECT_TRUE(SameBits(before, solver.WorkMatrix));

    TNodeRec& node = solver.Nodes[5];
    node.Mass = 0;
    for (double& inertia : node.RotInertia) inertia = 0;
    for (int k = 0; k < 3; ++k) node.Damp[k] = node.RotDamp[k] = 0;
    solver.AddNodeInertia(5, 354);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c <= 12; ++c) {
            EXPECT_EQ(solver.WorkMatrix(r, c).re, before(r, c).re);
            EXPECT_EQ(solver.WorkMatrix(r, c).im, before(r, c).im);
        }
    }
}

// Absorbing a stiffness K turns the flexibility A into (A^-1 + K)^-1.
TEST_F(SolverRoutineTest, AddNodeInertiaPutsTheNodeStiffnessInParallel) {
    Build(1);
    std::mt19937_64 rng(3);
    FillRandom(solver.WorkMatrix, rng);
    for (int r = 0; r < 6; ++r) solver.WorkMatrix.Set(r, r, CAdd(solver.WorkMatrix(r, r), MakeComplex(4, 0)));
    TComplex A[6][6];
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) A[r][c] = solver.WorkMatrix(r, c);
    }
    const double w = 30;
    solver.AddNodeInertia(7, w);
    // (A^-1 + K) * A_new = I, i.e. A_new + A K A_new = A.
    const TNodeRec& node = solver.Nodes[7];
    Cx z[6];
    for (int r = 0; r < 3; ++r) {
        z[r] = Cx(-node.Mass * w * w, w * node.Damp[r]);
        z[3 + r] = Cx(-node.RotInertia[r] * w * w, w * node.RotDamp[r]);
    }
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            Cx sum(solver.WorkMatrix(r, c).re, solver.WorkMatrix(r, c).im);
            for (int k = 0; k < 6; ++k)
                sum += Cx(A[r][k].re, A[r][k].im) * z[k] * Cx(solver.WorkMatrix(k, c).re, solver.WorkMatrix(k, c).im);
            EXPECT_NEAR(double(sum.real()), A[r][c].re, 1e-9) << r << "," << c;
            EXPECT_NEAR(double(sum.imag()), A[r][c].im, 1e-9) << r << "," << c;
        }
    }
}

TEST_F(SolverRoutineTest, NodeLoadsAndClosureSeeds) {
    Build(1);
    TNodeRec& node = solver.Nodes[80];
    node.LoadForce[0] = MakeComplex(2, -1);
    node.LoadMoment[1] = MakeComplex(0.5, 3);
    std::mt19937_64 rng(4);
    TWorkMatrix before;
    FillRandom(before, rng);

    struct Case {
        const char* name;
        int side;
        bool hasLoad;
    };
    for (const Case& c : {Case{"node 0", +1, true}, Case{"node N", -1, true}, Case{"inner", 0, true},
                          Case{"inner without load", 0, false}}) {
        node.HasLoad = c.hasLoad;
        solver.WorkMatrix = before;
        solver.ApplyNodeLoads(80, c.side);
        const TComplex L[6] = {node.LoadForce[0],  node.LoadForce[1],  node.LoadForce[2],
                               node.LoadMoment[0], node.LoadMoment[1], node.LoadMoment[2]};
        for (int r = 0; r < 6; ++r) {
            std::complex<double> expected(before(r, 6).re, before(r, 6).im);
            if (c.hasLoad && c.side <= 0) {
                for (int k = 0; k < 6; ++k)
                    expected +=
                        std::complex<double>(L[k].re, L[k].im) * std::complex<double>(before(r, k).re, before(r, k).im);
            }
            EXPECT_NEAR(solver.WorkMatrix(r, 6).re, expected.real(), 1e-13 * std::abs(expected)) << c.name;
            EXPECT_NEAR(solver.WorkMatrix(r, 6).im, expected.imag(), 1e-13 * std::abs(expected)) << c.name;
            for (int j = 0; j < 6; ++j) {
                const TComplex seeded = CAdd(before(r, 7 + j), CScale(before(r, j), c.side));
                const TComplex expectedClosure = c.side == 0 ? before(r, 7 + j) : seeded;
                EXPECT_EQ(solver.WorkMatrix(r, 7 + j).re, expectedClosure.re) << c.name;
                EXPECT_EQ(solver.WorkMatrix(r, 7 + j).im, expectedClosure.im) << c.name;
                EXPECT_EQ(solver.WorkMatrix(r, j).re, before(r, j).re) << c.name;
            }
        }
    }
}

TEST_F(SolverRoutineTest, TurnFrameForwardThenBackwardRestores) {
    Build(1);
    TNodeRec& node = solver.Nodes[3];
    node.SegAngles[0] = 0.3;
    node.SegAngles[2] = -0.7;
    std::mt19937_64 rng(5);
    FillRandom(solver.WorkMatrix, rng);
    const TWorkMatrix before = solver.WorkMatrix;

    solver.TurnFrame(3, +1);
    EXPECT_FALSE(SameBits(before, solver.WorkMatrix));
    solver.TurnFrame(3, -1);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c <= 12; ++c) {
            EXPECT_NEAR(solver.WorkMatrix(r, c).re, before(r, c).re, 1e-14) << r << "," << c;
            EXPECT_NEAR(solver.WorkMatrix(r, c).im, before(r, c).im, 1e-14) << r << "," << c;
        }
    }

    // Node 0 has no piece; a node without angles has nothing to turn.
    solver.WorkMatrix = before;
    solver.TurnFrame(0, +1);
    EXPECT_TRUE(SameBits(before, solver.WorkMatrix));
    node.SegAngles[0] = node.SegAngles[1] = node.SegAngles[2] = 0;
    solver.TurnFrame(3, -1);
    EXPECT_TRUE(SameBits(before, solver.WorkMatrix));
}

// A turn about n mixes k with b, and rotations about k with those about b; the out-of-plane entries
// stay as they were.
TEST_F(SolverRoutineTest, TurnAboutNormalKeepsOutOfPlaneEntries) {
    Build(1);
    std::mt19937_64 rng(6);
    FillRandom(solver.WorkMatrix, rng);
    const TWorkMatrix before = solver.WorkMatrix;
    solver.TurnFrame(10, +1);
    for (auto [r, c] : {std::pair{1, 1}, {1, 4}, {4, 1}, {4, 4}}) {
        EXPECT_EQ(solver.WorkMatrix(r, c).re, before(r, c).re);
        EXPECT_EQ(solver.WorkMatrix(r, c).im, before(r, c).im);
    }
    for (int c = 6; c <= 12; ++c) {
        for (int r : {1, 4}) EXPECT_EQ(solver.WorkMatrix(r, c).re, before(r, c).re);
    }
    const double phi = solver.Nodes[10].SegAngles[1];
    // Right-hand sides turn as vectors: row 0 becomes C*u0 + S*u2.
    const double expected = std::cos(phi) * before(0, 6).re + std::sin(phi) * before(2, 6).re;
    EXPECT_NEAR(solver.WorkMatrix(0, 6).re, expected, 1e-15);
}

// Reference of one lever step in matrix form: L = W T - t W[:,4..5] (I + t M)^-1 (W T)[4..5,:],
// then the displacement rows carried across the lever.
void ReferenceSegmentStep(Cx W[6][13], double Fa, double d) {
    Cx WT[6][13];
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < 13; ++j) WT[r][j] = W[r][j];
        WT[r][1] += W[r][5] * Cx(-d);
        WT[r][2] += W[r][4] * Cx(d);
    }
    const long double t = (long double)Fa * d;
    const Cx a = Cx(1) + t * W[4][4], b = t * W[4][5], c = t * W[5][4], e = Cx(1) + t * W[5][5];
    const Cx det = a * e - b * c;
    Cx L[6][13];
    for (int j = 0; j < 13; ++j) {
        const Cx y4 = (e * WT[4][j] - b * WT[5][j]) / det;
        const Cx y5 = (a * WT[5][j] - c * WT[4][j]) / det;
        for (int r = 0; r < 6; ++r) L[r][j] = WT[r][j] - t * (W[r][4] * y4 + W[r][5] * y5);
    }
    for (int j = 0; j < 13; ++j) {
        L[1][j] += Cx(-d) * L[5][j];
        L[2][j] += Cx(d) * L[4][j];
    }
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < 13; ++j) W[r][j] = L[r][j];
    }
}

TEST(SegmentStepTest, MatchesTheMatrixForm) {
    struct Case {
        const char* name;
        double Fa, d;
    };
    for (const Case& c : {Case{"no pre-stress", 0, 0.01}, Case{"compression", -99.98, 0.0098},
                          Case{"tension backward", 350, -0.0098}, Case{"zero lever", 5, 0}}) {
        TRingSolver solver;
        std::mt19937_64 rng(7);
        FillRandom(solver.WorkMatrix, rng);
        Cx ref[6][13];
        for (int r = 0; r < 6; ++r) {
            for (int j = 0; j < 13; ++j) ref[r][j] = Cx(solver.WorkMatrix(r, j).re, solver.WorkMatrix(r, j).im);
        }
        solver.SegmentStep(c.Fa, c.d);
        ReferenceSegmentStep(ref, c.Fa, c.d);
        for (int r = 0; r < 6; ++r) {
            for (int j = 0; j < 13; ++j) {
                EXPECT_NEAR(solver.WorkMatrix(r, j).re, double(ref[r][j].real()), 1e-13)
                    << c.name << " " << r << "," << j;
                EXPECT_NEAR(solver.WorkMatrix(r, j).im, double(ref[r][j].imag()), 1e-13)
                    << c.name << " " << r << "," << j;
            }
        }
    }
}

TEST_F(SolverRoutineTest, HalfSegmentOfZeroLengthChangesNothing) {
    Build(1);
    solver.Nodes[4].SegLen = 0;
    std::mt19937_64 rng(8);
    FillRandom(solver.WorkMatrix, rng);
    const TWorkMatrix before = solver.WorkMatrix;
    solver.HalfSegment(4, -1, 354);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c <= 12; ++c) {
            EXPECT_EQ(solver.WorkMatrix(r, c).re, before(r, c).re) << r << "," << c;
            EXPECT_EQ(solver.WorkMatrix(r, c).im, before(r, c).im) << r << "," << c;
        }
    }
}

// Both directions add the same positive compliance h / c_i; only the lever terms change sign.
TEST_F(SolverRoutineTest, HalfSegmentComplianceIsTheSameInBothDirections) {
    Build(1);
    const TNodeRec& node = solver.Nodes[9];
    const double h = node.SegLen / 2;
    const double w = 354;
    const std::complex<double> kE(1, w * node.TauE), kG(1, w * node.TauG);
    const std::complex<double> c[6] = {node.Area * node.E * kE,    node.Area * node.G * kG,
                                       node.Area * node.G * kG,    node.SecJ[0] * node.G * kG,
                                       node.SecJ[2] * node.E * kE, node.SecJ[1] * node.E * kE};
    solver.WorkMatrix = {};
    solver.HalfSegment(9, +1, w);
    const TWorkMatrix forward = solver.WorkMatrix;
    solver.WorkMatrix = {};
    solver.HalfSegment(9, -1, w);

    // Stretching, twist and the two bendings are not touched by the levers.
    for (int i : {0, 3, 4, 5}) {
        const std::complex<double> expected = h / c[i];
        EXPECT_NEAR(forward(i, i).re, expected.real(), 1e-12 * std::abs(expected)) << i;
        EXPECT_NEAR(forward(i, i).im, expected.imag(), 1e-12 * std::abs(expected)) << i;
    }
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < 6; ++j) {
            // The lever couples the shears with the bendings (rows 1/5 and 2/4), odd in the lever.
            const bool odd = (r == 1 && j == 5) || (r == 5 && j == 1) || (r == 2 && j == 4) || (r == 4 && j == 2);
            const double sign = odd ? -1 : 1;
            EXPECT_EQ(solver.WorkMatrix(r, j).re, sign * forward(r, j).re) << r << "," << j;
            EXPECT_EQ(solver.WorkMatrix(r, j).im, sign * forward(r, j).im) << r << "," << j;
        }
    }
    EXPECT_NE(forward(1, 5).re, 0.0);
    EXPECT_GT(forward(1, 1).re, h / c[1].real());
}

// The pressure routines act only for a follower or central load with a force: otherwise, and the
// stretch for a central load, WorkMatrix stays as it was to the bit.
TEST_F(SolverRoutineTest, PressureRoutinesActOnlyWhereTheLoadMoves) {
    Build(354);
    struct Case {
        const char* name;
        TPressureLoad kind;
        double force;
        bool stiffnessActs, stretchActs;
    };
    const Case cases[] = {
        {"fixed direction", TPressureLoad::Fixed, 78.5, false, false},
        {"follower without force", TPressureLoad::Follower, 0, false, false},
        {"central without force", TPressureLoad::Central, 0, false, false},
        {"follower", TPressureLoad::Follower, 78.5, true, true},
        {"central", TPressureLoad::Central, 78.5, true, false},
    };
    std::mt19937_64 rng(13);
    TWorkMatrix before;
    FillRandom(before, rng);
    for (const Case& c : cases) {
        TNodeRec& node = solver.Nodes[7];
        node.PressureLoad = c.kind;
        node.PressureForce = c.force;
        node.PressureRadius = 1;
        solver.WorkMatrix = before;
        solver.AddPressureStiffness(7);
        EXPECT_EQ(SameBits(before, solver.WorkMatrix), !c.stiffnessActs) << c.name;
        for (int direction : {+1, -1}) {
            solver.WorkMatrix = before;
            solver.AddPressureStretch(7, direction, 354);
            EXPECT_EQ(SameBits(before, solver.WorkMatrix), !c.stretchActs) << c.name << ", direction " << direction;
        }
    }
}

// The turn of a follower load and the pull of a central one are node stiffnesses K in parallel with
// the carried flexibility, like the inertia: every column, flexibility and right-hand sides alike,
// becomes (I + A K)^-1 times itself. K has one entry in the ring's plane (row k) and one out of it
// (row n).
TEST_F(SolverRoutineTest, PressureStiffnessActsInParallel) {
    Build(1);
    struct TEntry {
        int row, column;
        double stiffness;
    };
    struct Case {
        const char* name;
        TPressureLoad kind;
        TEntry inPlane, outOfPlane;
    };
    const double F = 0.7, R = 1.3;
    const Case cases[] = {
        {"central: a pull back along k and along n", TPressureLoad::Central, {0, 0, F / R}, {1, 1, F / R}},
        {"follower: a turn with the rotation about n and with the twist about k",
         TPressureLoad::Follower,
         {0, 4, F},
         {1, 3, -F}},
    };
    std::mt19937_64 rng(14);
    TWorkMatrix before;
    FillRandom(before, rng);
    for (int r = 0; r < 6; ++r) before.Set(r, r, CAdd(before(r, r), MakeComplex(4, 0)));
    for (const Case& c : cases) {
        TNodeRec& node = solver.Nodes[7];
        node.PressureLoad = c.kind;
        node.PressureForce = F;
        node.PressureRadius = R;
        solver.WorkMatrix = before;
        solver.AddPressureStiffness(7);
        // (I + A K) * new = before, with A K = sum over the entries of stiffness * (column `row` of A)
        // e_column^T.
        for (int j = 0; j <= 12; ++j) {
            for (int r = 0; r < 6; ++r) {
                Cx got(solver.WorkMatrix(r, j).re, solver.WorkMatrix(r, j).im);
                for (const TEntry& e : {c.inPlane, c.outOfPlane}) {
                    const Cx carried(solver.WorkMatrix(e.column, j).re, solver.WorkMatrix(e.column, j).im);
                    got += Cx(before(r, e.row).re, before(r, e.row).im) * Cx(e.stiffness) * carried;
                }
                EXPECT_NEAR(double(got.real()), before(r, j).re, 1e-12) << c.name << " " << r << "," << j;
                EXPECT_NEAR(double(got.imag()), before(r, j).im, 1e-12) << c.name << " " << r << "," << j;
            }
        }
    }
}

// The stretch of a half piece: the force F/2 on it grows by kappa N along b, kappa = (F/2) / (E A (1 +
// i w TauE)), and the relation's force along k is direction * N: column k gains direction * kappa times
// column b; every other column keeps its bits.
TEST_F(SolverRoutineTest, PressureStretchMovesColumnBIntoColumnK) {
    Build(1);
    TNodeRec& node = solver.Nodes[7];
    node.PressureLoad = TPressureLoad::Follower;
    node.PressureForce = 2; // kappa of order one, so that a wrong term shows
    node.Area = 1;
    node.E = 1;
    node.TauE = 0.3;
    const double w = 2;
    const std::complex<double> kappa = 1.0 / std::complex<double>(1, w * 0.3);
    std::mt19937_64 rng(15);
    TWorkMatrix before;
    FillRandom(before, rng);
    for (int direction : {+1, -1}) {
        solver.WorkMatrix = before;
        solver.AddPressureStretch(7, direction, w);
        for (int r = 0; r < 6; ++r) {
            const std::complex<double> expected =
                std::complex<double>(before(r, 0).re, before(r, 0).im) +
                double(direction) * kappa * std::complex<double>(before(r, 2).re, before(r, 2).im);
            EXPECT_NEAR(solver.WorkMatrix(r, 0).re, expected.real(), 1e-15)
                << "direction " << direction << " row " << r;
            EXPECT_NEAR(solver.WorkMatrix(r, 0).im, expected.imag(), 1e-15)
                << "direction " << direction << " row " << r;
            for (int j = 1; j <= 12; ++j) {
                EXPECT_EQ(solver.WorkMatrix(r, j).re, before(r, j).re) << direction << " " << r << "," << j;
                EXPECT_EQ(solver.WorkMatrix(r, j).im, before(r, j).im) << direction << " " << r << "," << j;
            }
        }
    }
}

class JoinTest : public ::testing::Test {
protected:
    TRingSolver solver;
    void SetUp() override { solver.SweepStore.assign(3, TSweepBlock{}); }
};

TEST_F(JoinTest, IdentityFlexibilitiesSplitTheLoadGap) {
    TSweepBlock& block = solver.SweepStore[2];
    solver.WorkMatrix = {};
    for (int r = 0; r < 6; ++r) {
        block.Set(r, r, MakeComplex(1, 0));
        solver.WorkMatrix.Set(r, r, MakeComplex(1, 0));
    }
    solver.WorkMatrix.Set(0, 6, MakeComplex(2, 0));
    solver.JoinSweeps(2);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 14; ++c) {
            const double expected = (r == 0 && (c == 0 || c == 7)) ? 1.0 : 0.0;
            EXPECT_EQ(block(r, c).re, expected) << r << "," << c;
            EXPECT_EQ(block(r, c).im, 0.0) << r << "," << c;
        }
    }
}

TEST_F(JoinTest, JoinedBlockSatisfiesBothRelationsForAnyCutForces) {
    std::mt19937_64 rng(9);
    TSweepBlock& block = solver.SweepStore[1];
    TWorkMatrix forward;
    FillRandom(forward, rng);
    FillRandom(solver.WorkMatrix, rng);
    for (int r = 0; r < 6; ++r) {
        forward.Set(r, r, CAdd(forward(r, r), MakeComplex(3, 0)));
        for (int c = 0; c < 13; ++c) block.Set(r, c, forward(r, c));
    }
    const TWorkMatrix backward = solver.WorkMatrix;

    solver.JoinSweeps(1);
    EXPECT_TRUE(SameBits(backward, solver.WorkMatrix));

    for (int trial = 0; trial < 5; ++trial) {
        TComplex p[7];
        p[0] = MakeComplex(1, 0);
        for (int j = 1; j < 7; ++j) p[j] = RandomComplex(rng);
        Cx u[6], X[6];
        for (int q = 0; q < 6; ++q) {
            u[q] = X[q] = 0;
            for (int j = 0; j < 7; ++j) {
                u[q] += Cx(block(q, j).re, block(q, j).im) * Cx(p[j].re, p[j].im);
                X[q] += Cx(block(q, 7 + j).re, block(q, 7 + j).im) * Cx(p[j].re, p[j].im);
            }
        }
        for (int r = 0; r < 6; ++r) {
            Cx fwd = 0, bwd = 0;
            for (int j = 0; j < 7; ++j) {
                fwd += Cx(forward(r, 6 + j).re, forward(r, 6 + j).im) * Cx(p[j].re, p[j].im);
                bwd += Cx(backward(r, 6 + j).re, backward(r, 6 + j).im) * Cx(p[j].re, p[j].im);
            }
            for (int k = 0; k < 6; ++k) {
                fwd += Cx(forward(r, k).re, forward(r, k).im) * X[k];
                bwd -= Cx(backward(r, k).re, backward(r, k).im) * X[k];
            }
            EXPECT_LT(std::abs(fwd - u[r]), 1e-12L) << "trial " << trial << " row " << r;
            EXPECT_LT(std::abs(bwd - u[r]), 1e-12L) << "trial " << trial << " row " << r;
        }
    }
}

TEST_F(JoinTest, ZeroPivotCompletesWithFiniteValues) {
    std::mt19937_64 rng(10);
    TSweepBlock& block = solver.SweepStore[1];
    FillRandom(solver.WorkMatrix, rng);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 13; ++c) block.Set(r, c, RandomComplex(rng));
    }
    block.Set(0, 0, CScale(solver.WorkMatrix(0, 0), -1)); // M[0][0] = 0
    solver.JoinSweeps(1);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 14; ++c) {
            EXPECT_TRUE(std::isfinite(block(r, c).re) && std::isfinite(block(r, c).im)) << r << "," << c;
        }
    }
}

TEST_F(JoinTest, IdenticalEndBlocksGiveZeroCutForces) {
    std::mt19937_64 rng(11);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 14; ++c) {
            const TComplex z = RandomComplex(rng);
            solver.SweepStore[0].Set(r, c, z);
            solver.SweepStore[2].Set(r, c, z);
        }
    }
    const TCutForces p = solver.SolveCutForces(2);
    for (const TComplex& z : p) {
        EXPECT_EQ(z.re, 0.0);
        EXPECT_EQ(z.im, 0.0);
    }
}

TEST_F(JoinTest, CutForcesCloseTheRing) {
    std::mt19937_64 rng(12);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 14; ++c) {
            solver.SweepStore[0].Set(r, c, RandomComplex(rng));
            solver.SweepStore[2].Set(r, c, RandomComplex(rng));
        }
    }
    const TCutForces p = solver.SolveCutForces(2);
    for (int q = 0; q < 6; ++q) {
        Cx u0(solver.SweepStore[0](q, 0).re, solver.SweepStore[0](q, 0).im);
        Cx uN(solver.SweepStore[2](q, 0).re, solver.SweepStore[2](q, 0).im);
        for (int j = 0; j < 6; ++j) {
            u0 += Cx(solver.SweepStore[0](q, 1 + j).re, solver.SweepStore[0](q, 1 + j).im) * Cx(p[j].re, p[j].im);
            uN += Cx(solver.SweepStore[2](q, 1 + j).re, solver.SweepStore[2](q, 1 + j).im) * Cx(p[j].re, p[j].im);
        }
        EXPECT_LT(std::abs(u0 - uN), 1e-11L) << q;
    }
}

} // namespace
