// Transfer-sweep solver for the forced harmonic oscillation of a closed ring of straight pieces.
//
// The solver carries a node relation
//
//     u = A*F + b + B*p
//
// around the ring: u are the six displacement amplitudes of the current point, F the six force
// amplitudes that the not yet swept remainder of the ring exerts there, b the displacements caused by
// the known loads and B the response to the six cut forces p of the ring closure. WorkMatrix holds the
// relation of the current point: columns 0..5 are A, column 6 is b, columns 7..12 are B. A forward
// sweep from node 0 to node N stores the relation of every node in SweepStore; a backward sweep from
// node N joins its relation with the stored one at every node; the closure condition (node 0 and node
// N move alike) finally gives p, and every node's forces and displacements follow.
//
// One TRingSolver is one workspace: the routines share its storage and are not reentrant, so a thread
// that solves needs a solver of its own.
#pragma once

#include <array>
#include <vector>

#include "solver/Complex.h"
#include "solver/NodeRec.h"
#include "solver/SplitMatrix.h"

// The relation of the current point: 13 columns as described above.
using TWorkMatrix = TSplitMatrix<13>;

// One stored relation per node: forward form (columns 0..12 as in WorkMatrix) during the forward
// sweep, joined form (columns 0..6 displacements, 7..13 forces, each as constant + p coefficients)
// after the join at the node.
using TSweepBlock = TSplitMatrix<14>;

using TCutForces = std::array<TComplex, 6>;

// The Kelvin-Voigt factor 1 + i*w*tau of a modulus with retardation time tau at frequency w.
inline TComplex KelvinFactor(double w, double tau) { return CAdd(MakeComplex(1, 0), MakeComplex(0, w * tau)); }

// The complex factor of a modulus at frequency w: with a structural loss factor eta, 1 + i*eta whatever
// the frequency; without one, the Kelvin-Voigt factor. A loss factor describes a harmonic motion only:
// the static solve (w = 0) sees the real modulus, so the pre-stress does not depend on the damping.
inline TComplex MaterialFactor(double w, double tau, double eta) {
    if (eta != 0 && w != 0) return CAdd(MakeComplex(1, 0), MakeComplex(0, eta));
    return KelvinFactor(w, tau);
}

class TRingSolver {
public:
    // The node table: N + 1 records, index = node number. The model builder rewrites it completely,
    // the solver writes only Force and Disp.
    std::vector<TNodeRec> Nodes;

    TWorkMatrix WorkMatrix = {};
    std::vector<TSweepBlock> SweepStore;
    // Every relation carries the load column and the six closure columns: a fixed width lets the
    // compiler lay out the column loops.
    static constexpr int LastColumn = 12;

    // Segment transfer over half of the piece ending at node s; dir = +1 forward, -1 backward.
    void HalfSegment(int s, int dir, double w);
    // One rigid lever of signed length d with the axial pre-stress Fa acting over it.
    void SegmentStep(double Fa, double d);

    // Relation of the lone end node i (0 or N): its own dynamic flexibility, no right-hand sides.
    void StartEndNode(int i, double w);
    // Absorbs the mass, rotary inertia and damping of inner node s.
    void AddNodeInertia(int s, double w);
    // The change of the pressure's force at node s with the node's motion, in parallel like the
    // inertia: a central load pulls back along k and along n, a follower load turns with the wall's
    // rotation about n and with the section's twist about k. Nothing for a pressure of fixed direction
    // or a zero force.
    void AddPressureStiffness(int s);
    // The change of a follower load with the stretch of the half of piece s at the current node: a
    // load along b in proportion to the piece's axial force, which the relation carries as direction
    // times its force along k (+1 in the forward sweep, -1 in the backward one). Nothing for the other
    // kinds or a zero force.
    void AddPressureStretch(int s, int direction, double w);
    // Replaces every WorkMatrix column by M^-1 times it; M = I + A*K is used up.
    void AbsorbStiffness(TComplex (&M)[6][6]);

    // Node loads into the load column; side = +1 / -1 seeds the closure columns at node 0 / node N.
    void ApplyNodeLoads(int s, int side);
    // Turns the relation into the frame of the other half of the piece ending at node s.
    void TurnFrame(int s, int direction);

    // Joins the stored forward relation of node K with the backward relation in WorkMatrix.
    void JoinSweeps(int K);
    // The six cut forces from the closure condition Disp(node N) = Disp(node 0).
    TCutForces SolveCutForces(int N);

    // Forces and displacements of every node 0..N at circular frequency w (0: static solution).
    // Nodes must hold N + 1 records built for this N.
    void SolveRing(int N, double w);

private:
    // The last turning angle of TurnFrame with the cosine and sine of its negative [0] and of itself [1].
    double turnAngle_ = 0;
    double turnCos_[2] = {1, 1};
    double turnSin_[2] = {0, 0};
};
