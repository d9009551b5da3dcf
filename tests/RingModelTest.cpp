#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "model/RingModel.h"
#include "solver/RingSolver.h"
#include "tests/NodeCompare.h"

namespace {

TEST(RingModelTest, GeometryAndMassOfTheDefaultRing) {
    TRingParams params;
    std::vector<TNodeRec> nodes;
    BuildRingModel(nodes, params, 354);
    ASSERT_EQ(nodes.size(), 161u);

    const double dphi = 2 * 3.1415926 / 160;
    EXPECT_DOUBLE_EQ(dphi, 0.0392699075);
    EXPECT_NEAR(nodes[1].SegLen, 0.0392673842515, 1e-13);
    EXPECT_NEAR(nodes[1].Mass, 1.837831671, 1e-9);
    EXPECT_EQ(nodes[0].Mass, nodes[1].Mass / 2);
    EXPECT_EQ(nodes[160].Mass, nodes[0].Mass);

    // Node N lies beside node 0: the angle sum is 6.2831852, not 2*pi.
    EXPECT_NEAR(nodes[160].Pos[0], -1.07e-7, 0.01e-7);
    EXPECT_EQ(nodes[0].Pos[0], 0.0);
    EXPECT_EQ(nodes[0].Pos[1], 1.0);
    // The running angle is summed piece by piece.
    double phi = 0;
    for (int i = 1; i <= 160; ++i) phi = phi + dphi;
    EXPECT_EQ(nodes[160].Pos[1], std::cos(phi));

    double total = 0;
    for (const TNodeRec& node : nodes) total += node.Mass;
    EXPECT_NEAR(total, 2 * 3.1415926 * 0.006 * 7800, 1e-9);
    // The rotary inertia of the whole ring about each axis: d J times its length 2 Pi R (kg m^2), J the
    // polar moment Jn + Jb about k, Jn about n, Jb about b (Jb = Jn by default).
    for (int k = 0; k < 3; ++k) {
        double inertia = 0;
        for (const TNodeRec& node : nodes) inertia += node.RotInertia[k];
        EXPECT_NEAR(inertia, 7800 * (k == 0 ? 9e-8 : 4.5e-8) * 2 * 3.1415926, 1e-15) << k;
    }

    for (int i = 0; i <= 160; ++i) {
        const TNodeRec& node = nodes[i];
        EXPECT_EQ(node.HasSegment, i > 0) << i;
        EXPECT_EQ(node.Area, i > 0 ? 0.006 : 0.0) << i;
        EXPECT_EQ(node.SecJ[0], 2 * 4.5e-8) << i;
        EXPECT_EQ(node.SecJ[1], 4.5e-8) << i;
        // A slice of the bar as long as the node's share of the ring: d Jn L, L the arc of one piece
        // (half of it at the two end nodes), kg m^2.
        EXPECT_NEAR(node.RotInertia[1], 7800 * 4.5e-8 * 0.0392699075 / (i == 0 || i == 160 ? 2 : 1), 1e-15) << i;
        EXPECT_EQ(node.SegAngles[1], i > 0 ? dphi : 0.0) << i;
        EXPECT_EQ(node.Damp[2], 0.05) << i;
        EXPECT_EQ(node.RotDamp[0], 0.05) << i;
        EXPECT_EQ(node.TauE, 5e-6) << i;
        EXPECT_EQ(node.TauG, 5e-6) << i;
        EXPECT_EQ(node.Force[0].re, 0.0) << i;
        EXPECT_EQ(node.Disp[2].re, 0.0) << i;
    }
}

// The translations take the coefficient in N s/m, the rotations their own in N m s: each reaches its
// three components of every node and no other.
TEST(RingModelTest, TranslationsAndRotationsTakeTheirOwnDamping) {
    TRingParams params;
    params.NodeDamp = 0.125;
    params.NodeRotDamp = 3.5;
    std::vector<TNodeRec> nodes;
    BuildRingModel(nodes, params, 354);
    for (int i : {0, 1, 80, 160}) {
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(nodes[i].Damp[k], 0.125) << i << " " << k;
            EXPECT_EQ(nodes[i].RotDamp[k], 3.5) << i << " " << k;
        }
    }
}

TEST(RingModelTest, LoadNodeIsTheHalfRoundedToEven) {
    struct Case {
        int N, K;
    };
    for (Case c : {Case{160, 80}, Case{161, 80}, Case{163, 82}, Case{1, 0}, Case{3, 2}}) {
        EXPECT_EQ(LoadNodeIndex(c.N), c.K) << "N = " << c.N;
    }
    TRingParams params;
    std::vector<TNodeRec> nodes;
    BuildRingModel(nodes, params, 1e-3);
    for (int i = 0; i <= 160; ++i) {
        EXPECT_EQ(nodes[i].HasLoad, i == 80) << i;
        EXPECT_EQ(nodes[i].LoadForce[2].re, i == 80 ? 999.0 : 0.0) << i;
    }
}

TEST(RingModelTest, StaticBuildLoadsEveryPieceWithThePressure) {
    for (double x : {0.0, -5.0, std::nan("")}) {
        TRingParams params;
        params.P = 250;
        std::vector<TNodeRec> nodes;
        BuildRingModel(nodes, params, x);
        EXPECT_FALSE(nodes[0].HasLoad) << x;
        for (int i = 1; i <= 160; ++i) {
            EXPECT_TRUE(nodes[i].HasLoad) << x << " " << i;
            EXPECT_EQ(nodes[i].LoadForce[2].re, 250 * nodes[i].SegLen) << x << " " << i;
            EXPECT_EQ(nodes[i].LoadForce[2].im, 0.0) << x << " " << i;
        }
    }
}

TEST(RingModelTest, PreStressComesFromTheRealPartOfTheStaticForces) {
    TRingParams params;
    TPreStress preStress(161);
    for (int i = 0; i <= 160; ++i) preStress[i] = MakeComplex(-i, 7);
    std::vector<TNodeRec> nodes;
    BuildRingModel(nodes, params, 354, preStress);
    EXPECT_EQ(nodes[0].AxialForce0, 0.0);
    for (int i = 1; i <= 160; ++i) EXPECT_EQ(nodes[i].AxialForce0, -i) << i;
}

TEST(RingModelTest, RebuildLeavesNothingOfTheEarlierModel) {
    TRingParams params;
    std::vector<TNodeRec> once, twice;
    BuildRingModel(once, params, 354);
    BuildRingModel(twice, params, 0);
    twice[17].Disp[2] = MakeComplex(1, 1);
    twice[3].Damp[1] = 9;
    BuildRingModel(twice, params, 354);
    EXPECT_EQ(NodeTableDifference(once, twice), "");
}

// A dynamic build describes the pressure of every piece, for its change with the motion; the static
// build loads the nodes with it instead, the same for every kind, so the pre-stress is one for all.
TEST(RingModelTest, TheKindOfPressureReachesTheDynamicModelOnly) {
    struct Case {
        const char* name;
        TPressureLoad kind;
    };
    const Case cases[] = {
        {"fixed direction", TPressureLoad::Fixed},
        {"follower", TPressureLoad::Follower},
        {"central", TPressureLoad::Central},
    };
    TRingParams params;
    params.P = 250;
    params.R = 1.5;
    TRingSolver solver;
    const TPreStress fixedPreStress = StaticPreSolve(solver, params);
    for (const Case& c : cases) {
        params.PressureLoad = c.kind;
        std::vector<TNodeRec> nodes;
        BuildRingModel(nodes, params, 354);
        EXPECT_EQ(nodes[0].PressureLoad, TPressureLoad::Fixed) << c.name; // node N carries the seam's pressure
        EXPECT_EQ(nodes[0].PressureForce, 0.0) << c.name;
        for (int i = 1; i <= 160; ++i) {
            EXPECT_EQ(nodes[i].PressureLoad, c.kind) << c.name << " " << i;
            EXPECT_EQ(nodes[i].PressureForce, 250 * nodes[i].SegLen) << c.name << " " << i;
            EXPECT_EQ(nodes[i].PressureRadius, 1.5) << c.name << " " << i;
        }
        BuildRingModel(nodes, params, 0);
        for (int i = 0; i <= 160; ++i) {
            EXPECT_EQ(nodes[i].PressureLoad, TPressureLoad::Fixed) << c.name << " " << i;
            EXPECT_EQ(nodes[i].PressureForce, 0.0) << c.name << " " << i;
        }
        const TPreStress preStress = StaticPreSolve(solver, params);
        ASSERT_EQ(preStress.size(), fixedPreStress.size()) << c.name;
        EXPECT_TRUE(SameBits(preStress.data(), fixedPreStress.data(), sizeof(TComplex) * fixedPreStress.size()))
            << c.name;
    }
}

} // namespace
