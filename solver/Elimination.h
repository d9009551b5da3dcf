// Gaussian elimination of the solver: no pivoting, rows and columns in natural order, every division a
// guarded complex division by the pivot (CDivNorm with the pivot's floored norm). A zero pivot therefore yields zero
// multipliers and zero quotients (the DivFloor guard) instead of a failure; the node relations of a ring are well
// conditioned in natural order, and a pivot search would change the rounding of every result.
#pragma once

#include "solver/Complex.h"
#include "solver/SplitMatrix.h"

// Replaces the right-hand-side columns C0..C1 of rhs by M^-1 times them; M is used up. Inlined into
// every caller, so that the column loops get the caller's vector width.
template <int C0, int C1, int Columns>
[[gnu::always_inline]] inline void EliminateNoPivot(TComplex (&M)[6][6], TSplitMatrix<Columns>& rhs) {
    static_assert(0 <= C0 && C0 <= C1 && C1 < Columns);
    // A pivot stays unchanged once its column is eliminated, so its divisor norm serves both sweeps.
    double pivotNorm[6];
    for (int k = 0; k <= 4; ++k) {
        pivotNorm[k] = DivisorNorm(M[k][k]);
        for (int i = k + 1; i <= 5; ++i) {
            const TComplex f = CDivNorm(M[i][k], M[k][k], pivotNorm[k]);
            for (int j = k; j <= 5; ++j) M[i][j] = CSubMul(M[i][j], f, M[k][j]);
            for (int c = C0; c <= C1; ++c) rhs.Set(i, c, CSubMul(rhs(i, c), f, rhs(k, c)));
        }
    }
    pivotNorm[5] = DivisorNorm(M[5][5]);
    for (int k = 5; k >= 0; --k) {
        for (int c = C0; c <= C1; ++c) rhs.Set(k, c, CDivNorm(rhs(k, c), M[k][k], pivotNorm[k]));
        for (int i = k - 1; i >= 0; --i) {
            for (int c = C0; c <= C1; ++c) rhs.Set(i, c, CSubMul(rhs(i, c), M[i][k], rhs(k, c)));
        }
    }
}
