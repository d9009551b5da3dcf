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
// Out of the ring's plane the same two kinds move as well (the fixed direction again needs nothing: the
// hoop force's pre-stress of the pieces carries its whole effect):
// - Central: a move along n by u turns the direction to the centre by u/R: a pull back of F/R per
//   metre, along n.
// - Follower: the wall's face turns with the section's twist about k, and b turns towards n with it;
//   the rotation about b (the slope of the wall along the ring) leaves b where it is.
// The two families stay apart: the in-plane terms act on k and the rotation about n only, the
// out-of-plane ones on n and the rotation about k only.
#include "solver/RingSolver.h"

namespace {

// A load stiffness with one entry K[row][column] in parallel with the carried flexibility, as
// AbsorbStiffness does for the inertia: with A K = a e_column^T, a = stiffness * column `row` of A, the
// factor (I + A K)^-1 = I - a e_column^T / (1 + a_column) (Sherman-Morrison) divides row `column` of
// every WorkMatrix column by 1 + a_column and takes a_r times that quotient off every other row r. A
// rank-one update costs a fraction of the full elimination. A row whose a_r is zero, and a WorkMatrix
// column without a component on the loaded motion, keep their bits: in a plane ring the other family's
// entries are exact zeros, and they stay so.
void AbsorbLoadStiffness(TWorkMatrix& W, int row, int column, double stiffness) {
    TComplex a[6];
    for (int r = 0; r < 6; ++r) a[r] = CScale(W(r, row), stiffness);
    const TComplex pivot = CAdd(MakeComplex(1, 0), a[column]);
    const double pivotNorm = DivisorNorm(pivot);
    for (int j = 0; j <= TRingSolver::LastColumn; ++j) {
        const TComplex carried = W(column, j);
        if (carried.re == 0 && carried.im == 0) continue;
        const TComplex quotient = CDivNorm(carried, pivot, pivotNorm);
        for (int r = 0; r < 6; ++r) {
            if (r == column)
                W.Set(r, j, quotient);
            else if (a[r].re != 0 || a[r].im != 0)
                W.Set(r, j, CSubMul(W(r, j), a[r], quotient));
        }
    }
}

} // namespace

void TRingSolver::AddPressureStiffness(int s) {
    const TNodeRec& node = Nodes[s];
    if (node.PressureLoad == TPressureLoad::Fixed || node.PressureForce == 0) return;
    const double F = node.PressureForce;
    // The sign of a turn: in this frame k x b = n and n x k = b (a lever d along k moves along b by
    // d*theta when it turns by theta about n, and along n by -d*theta when it turns about b, as in
    // SegmentStep), so n x b = -k. A load dL = -K u is a stiffness K.
    if (node.PressureLoad == TPressureLoad::Central) {
        // In the plane: K[k][k] = F/R. Out of it: K[n][n] = F/R.
        AbsorbLoadStiffness(WorkMatrix, 0, 0, F / node.PressureRadius);
        AbsorbLoadStiffness(WorkMatrix, 1, 1, F / node.PressureRadius);
    } else {
        // In the plane: a turn theta about n moves b by theta (n x b) = -theta k, and F gains -F theta
        // along k: K[k][rotation about n] = F. With the other sign the oval mode would buckle at
        // n^2 (n^2 - 1) / (n^2 - 2) = 6 instead of n^2 - 1 = 3 times E Jn / R^3.
        AbsorbLoadStiffness(WorkMatrix, 0, 4, F);
        // Out of it: a twist beta about k moves b by beta (k x b) = beta n, and F gains F beta along n:
        // K[n][rotation about k] = -F. With the other sign the oval mode out of the plane would buckle
        // at (n^2 - 1)^2 / (n^2 + 1 + 2 k) instead of n^2 - 1 times E Jb / R^3 (k = E Jb / (G Jk)).
        AbsorbLoadStiffness(WorkMatrix, 1, 3, -F);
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
