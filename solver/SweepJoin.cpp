// Join of the forward and backward sweeps at a node, and the closure of the ring at the cut.
#include "solver/Elimination.h"
#include "solver/RingSolver.h"

// The forward relation u = A_f X + R_f (1, p) and the backward one u = R_b (1, p) - A_b X (the
// backward side feels -X) give (A_f + A_b) X = (R_b - R_f)(1, p) and u = R_b (1, p) - A_b X. The
// block of the node is replaced by u (columns 0..6) and X (columns 7..13), each the constant term
// followed by the coefficients of the six cut forces.
void TRingSolver::JoinSweeps(int a, int b) {
    const int K = b - a;
    TComplex(&W)[6][13] = WorkMatrix;
    TComplex(&block)[6][14] = SweepStore[K].a;
    const int rhsCount = LastColumn - 5;

    TComplex L[6][14];
    TComplex M[6][6];
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c <= LastColumn; ++c) L[r][c] = block[r][c];
    }
    for (int r = 0; r < 6; ++r) {
        for (int j = 0; j < 6; ++j) M[r][j] = CAdd(W[r][j], L[r][j]);
        // Downwards, so that every forward value is read before its column is overwritten.
        for (int c = LastColumn; c >= 6; --c) L[r][c + 1] = CSub(W[r][c], L[r][c]);
    }

    EliminateNoPivot(M, L, 7, LastColumn + 1);

    for (int c = 0; c < rhsCount; ++c) {
        for (int r = 0; r < 6; ++r) {
            TComplex t = W[r][6 + c];
            for (int j = 0; j < 6; ++j) t = CSubMul(t, W[r][j], L[j][7 + c]);
            L[r][c] = t;
        }
    }

    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c <= LastColumn + 1; ++c) block[r][c] = L[r][c];
    }
}

// Closure: the displacements of node N equal those of node 0 in all six components,
// (SN_p - S0_p) p = S0_0 - SN_0.
TCutForces TRingSolver::SolveCutForces(int N) {
    const TComplex(&S0)[6][14] = SweepStore[0].a;
    const TComplex(&SN)[6][14] = SweepStore[N].a;

    TComplex M[6][6];
    TComplex rhs[6][1];
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) M[i][j] = CSub(SN[i][1 + j], S0[i][1 + j]);
        rhs[i][0] = CSub(S0[i][0], SN[i][0]);
    }

    EliminateNoPivot(M, rhs, 0, 0);

    TCutForces p;
    for (int k = 0; k < 6; ++k) p[k] = rhs[k][0];
    return p;
}
