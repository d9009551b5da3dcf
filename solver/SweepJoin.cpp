// Join of the forward and backward sweeps at a node, and the closure of the ring at the cut.
#include "solver/Elimination.h"
#include "solver/RingSolver.h"

// The forward relation u = A_f X + R_f (1, p) and the backward one u = R_b (1, p) - A_b X (the
// backward side feels -X) give (A_f + A_b) X = (R_b - R_f)(1, p) and u = R_b (1, p) - A_b X. The
// block of the node is replaced by u (columns 0..6) and X (columns 7..13), each the constant term
// followed by the coefficients of the six cut forces.
RINGVIB_WIDE_CLONES void TRingSolver::JoinSweeps(int K) {
    const TWorkMatrix& W = WorkMatrix;
    TSweepBlock& block = SweepStore[K];
    constexpr int rhsCount = LastColumn - 5;

    TComplex M[6][6];
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < 6; ++j) M[r][j] = CAdd(W(r, j), block(r, j));
        // R_b - R_f moves one column to the right, into the force half of the block.
        TComplex gap[rhsCount];
        for (int c = 0; c < rhsCount; ++c) gap[c] = CSub(W(r, 6 + c), block(r, 6 + c));
        for (int c = 0; c < rhsCount; ++c) block.Set(r, 7 + c, gap[c]);
    }

    EliminateNoPivot<7, LastColumn + 1>(M, block);

    // The displacement half from the backward relation; it reads only the force half.
    for (int r = 0; r < 6; ++r) {
        TComplex u[rhsCount];
        for (int c = 0; c < rhsCount; ++c) u[c] = W(r, 6 + c);
        for (int j = 0; j < 6; ++j) {
            const TComplex Wrj = W(r, j);
            for (int c = 0; c < rhsCount; ++c) u[c] = CSubMul(u[c], Wrj, block(j, 7 + c));
        }
        for (int c = 0; c < rhsCount; ++c) block.Set(r, c, u[c]);
    }
}

// Closure: the displacements of node N equal those of node 0 in all six components,
// (SN_p - S0_p) p = S0_0 - SN_0.
TCutForces TRingSolver::SolveCutForces(int N) {
    const TSweepBlock& S0 = SweepStore[0];
    const TSweepBlock& SN = SweepStore[N];

    TComplex M[6][6];
    TSplitMatrix<1> rhs;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) M[i][j] = CSub(SN(i, 1 + j), S0(i, 1 + j));
        rhs.Set(i, 0, CSub(S0(i, 0), SN(i, 0)));
    }

    EliminateNoPivot<0, 0>(M, rhs);

    TCutForces p;
    for (int k = 0; k < 6; ++k) p[k] = rhs(k, 0);
    return p;
}
