// Gaussian elimination of the solver: no pivoting, rows and columns in natural order, every division
// through CDiv. A zero pivot therefore yields zero multipliers and zero quotients (the DivFloor guard)
// instead of a failure; the node relations of a ring are well conditioned in natural order, and a
// pivot search would change the rounding of every result.
#pragma once

#include <cstddef>

#include "solver/Complex.h"

// Replaces the right-hand-side columns c0..c1 of rhs by M^-1 times them; M is used up.
template <std::size_t Width> void EliminateNoPivot(TComplex (&M)[6][6], TComplex (&rhs)[6][Width], int c0, int c1) {
    for (int k = 0; k <= 4; ++k) {
        for (int i = k + 1; i <= 5; ++i) {
            const TComplex f = CDiv(M[i][k], M[k][k]);
            for (int j = k; j <= 5; ++j) M[i][j] = CSubMul(M[i][j], f, M[k][j]);
            for (int c = c0; c <= c1; ++c) rhs[i][c] = CSubMul(rhs[i][c], f, rhs[k][c]);
        }
    }
    for (int k = 5; k >= 0; --k) {
        for (int c = c0; c <= c1; ++c) rhs[k][c] = CDiv(rhs[k][c], M[k][k]);
        for (int i = k - 1; i >= 0; --i) {
            for (int c = c0; c <= c1; ++c) rhs[i][c] = CSubMul(rhs[i][c], M[i][k], rhs[k][c]);
        }
    }
}
