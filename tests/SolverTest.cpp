#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <random>

#include "model/RingModel.h"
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

    void SolveDynamic() {
        BuildRingModel(solver.Nodes, params, params.w);
        solver.SolveRing(params.N, params.w);
    }
};

// The static hoop force of a ring under pressure P is -P*R; the polygon of 160 pieces gives -99.98.
TEST_F(RingSolveTest, StaticSolveGivesTheHoopForceAtEveryNode) {
    SolveStaticPreStress(solver, params);
    ASSERT_EQ(params.StaticNk.size(), 161u);
    for (int i = 0; i <= params.N; ++i) {
        const TNodeRec& node = solver.Nodes[i];
        EXPECT_NEAR(node.Force[0].re, -99.98, 0.005) << "node " << i;
        EXPECT_EQ(params.StaticNk[i].re, node.Force[0].re) << "node " << i;
        for (int q : {1, 3, 5}) {
            EXPECT_EQ(node.Disp[q].re, 0.0) << "node " << i << " component " << q;
            EXPECT_EQ(node.Disp[q].im, 0.0) << "node " << i << " component " << q;
        }
    }
}

void ExpectClosureAndSymmetry(const TRingSolver& solver, int N) {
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
        EXPECT_LE(CAbs(CSub(a.Disp[2], b.Disp[2])), 1e-10 * s2) << "j " << j;
        EXPECT_LE(CAbs(CAdd(a.Disp[0], b.Disp[0])), 1e-10 * s0) << "j " << j;
        EXPECT_LE(CAbs(CAdd(a.Disp[4], b.Disp[4])), 1e-10 * s4) << "j " << j;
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
    SolveStaticPreStress(solver, params);
    SolveDynamic();
    EXPECT_NEAR(solver.Nodes[40].AxialForce0, -99.98, 0.005);
    ExpectClosureAndSymmetry(solver, params.N);
}

TEST_F(RingSolveTest, RepeatedSolvesAreIdenticalAndIndependentOfEarlierSolves) {
    SolveStaticPreStress(solver, params);
    SolveDynamic();
    const std::vector<TNodeRec> first = solver.Nodes;
    solver.SolveRing(params.N, params.w);
    ASSERT_EQ(NodeTableDifference(first, solver.Nodes), "");

    // A solver that solved a smaller ring before gives the same results as a fresh one: everything a
    // solve reads from its store it has written itself.
    TRingSolver used;
    TRingParams small = params;
    small.N = 40;
    small.StaticNk.assign(41, MakeComplex(-7, 3));
    BuildRingModel(used.Nodes, small, 100);
    used.SolveRing(small.N, 100);
    BuildRingModel(used.Nodes, params, params.w);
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
    // The core checks nothing; it must still run to its end for any values.
    const double values[] = {0.0, -1.0, 1e-300, 1e300, 4.9e-324};
    for (double v : values) {
        TRingParams p;
        p.So = v;
        p.E = v;
        p.R = v;
        p.P = -v;
        SolveStaticPreStress(solver, p);
        BuildRingModel(solver.Nodes, p, 354);
        solver.SolveRing(p.N, 354);
        EXPECT_EQ(solver.Nodes.size(), 161u) << v;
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
    const std::complex<double> z3(-node.RotInertia[1] * 354.0 * 354.0, 354 * 0.05);
    EXPECT_NEAR(z0.imag(), 17.7, 1e-12);
    for (int r = 0; r < 6; ++r) {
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
    node.RotInertia[1] = 0;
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
        z[3 + r] = Cx(-node.RotInertia[1] * w * w, w * node.RotDamp[r]);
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
                                       node.Area * node.G * kG,    node.SecJ[0] * node.E * kE,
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
