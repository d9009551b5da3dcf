// The load stiffness of a pressure that moves with the vibrating ring.
//
// A uniform pressure P (force per metre of centre line) on a circle gives the same hoop force -P*R
// whatever the load's kind, so the static pre-stress is one for all kinds. The kinds differ in how the
// load changes as the ring moves: a stiffness proportional to P that the dynamic relation takes in like
// the node's inertia. Node s carries the force F = P*c of piece s along b (towards the centre), node 0
// none, as the static model lumps the pressure.
// - Fixed direction: the load stays as it is; nothing to add.
// - Central (spokes, cables, a tight belt): F keeps pointing to the centre. A move along k by u turns
//   that direction by u/R: a pull back of F/R per metre.
// - Follower (a fluid): the force stays normal to the wall and in proportion to the wall's length. It
//   turns with the wall's rotation about n, and the force on each half piece grows with its stretch.
// Only the change in the ring's plane is modelled: every load of the program lies in that plane, so the
// out-of-plane components stay zero.
#include "solver/RingSolver.h"

void TRingSolver::AddPressureStiffness(int s) {
    const TNodeRec& node = Nodes[s];
    if (node.PressureLoad == TPressureLoad::Fixed || node.PressureForce == 0) return;
    // The load stiffness has one entry, in row k and column c.
    // Central: c = k, F/R. Follower: c = the rotation about n, F. In this frame n x k = b (a lever d
    // along k moves along b by d*theta when it turns by theta about n, as in SegmentStep), so the turn
    // moves b by -theta along k and F gains -F*theta along k. With the other sign the oval mode would
    // buckle at n^2 (n^2 - 1) / (n^2 - 2) = 6 instead of n^2 - 1 = 3 times E Jn / R^3.
    const bool central = node.PressureLoad == TPressureLoad::Central;
    const int c = central ? 0 : 4;
    const double stiffness = central ? node.PressureForce / node.PressureRadius : node.PressureForce;
    // In parallel with the carried flexibility, as AbsorbStiffness does for the inertia: with
    // A K = a e_c^T, a = stiffness * column k of A, the factor (I + A K)^-1 = I - a e_c^T / (1 + a_c)
    // (Sherman-Morrison) divides row c of every column by 1 + a_c and takes a_r times that quotient off
    // every other row r. A rank-one update costs a fraction of the full elimination.
    TComplex a[6];
    for (int r = 0; r < 6; ++r) a[r] = CScale(WorkMatrix(r, 0), stiffness);
    const TComplex pivot = CAdd(MakeComplex(1, 0), a[c]);
    const double pivotNorm = DivisorNorm(pivot);
    for (int j = 0; j <= LastColumn; ++j) {
        const TComplex quotient = CDivNorm(WorkMatrix(c, j), pivot, pivotNorm);
        for (int r = 0; r < 6; ++r) WorkMatrix.Set(r, j, r == c ? quotient : CSubMul(WorkMatrix(r, j), a[r], quotient));
    }
}

void TRingSolver::AddPressureStretch(int s, int direction, double w) {
    const TNodeRec& node = Nodes[s];
    if (node.PressureLoad != TPressureLoad::Follower || node.PressureForce == 0) return;
    // The force F/2 on the half of piece s at the current node grows with that half's stretch
    // N / (E A (1 + i w TauE)), N the piece's axial force: a load kappa * N along b at the node. The
    // relation u = A X carries N as direction * X_k. With K[2][0] = direction * kappa the load is K X,
    // and since K K = 0 it gives u = A (I + K) X both where it adds to the force X the relation carries
    // and where it stands between X and the piece: column k of A gains direction * kappa * column b.
    // Right-hand sides stay: the load follows the force, not the known loads.
    const TComplex axialStiffness = CScale(MaterialFactor(w, node.TauE, node.LossFactor), node.Area * node.E);
    const TComplex kappa = CRealDiv(axialStiffness, direction * (node.PressureForce / 2));
    for (int r = 0; r < 6; ++r) WorkMatrix.Set(r, 0, CAdd(WorkMatrix(r, 0), CMul(kappa, WorkMatrix(r, 2))));
}
