// Complex matrices of the node relations with real and imaginary parts in separate arrays.
//
// The hot loops of the solver run along the columns of one row; split storage lets the compiler
// process neighbouring columns in one vector register without changing any single operation, so each
// element gets exactly the operations, in exactly the order, of the complex arithmetic in Complex.h.
#pragma once

#include "solver/Complex.h"

template <int Columns> struct TSplitMatrix {
    static constexpr int ColumnCount = Columns;
    double re[6][Columns];
    double im[6][Columns];

    TComplex operator()(int r, int c) const { return TComplex{re[r][c], im[r][c]}; }
    void Set(int r, int c, TComplex z) {
        re[r][c] = z.re;
        im[r][c] = z.im;
    }
};

// The routines with the long column loops get a clone for AVX2 beside the portable SSE2 one, picked
// once when the program loads. AVX2 without FMA only widens the registers: every element keeps its own
// multiplications, additions and divisions, none fused into a multiply-add, so both clones give the
// same bits. RINGVIB_PORTABLE_ONLY builds the portable code alone, to compare the two.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && !defined(RINGVIB_PORTABLE_ONLY)
#define RINGVIB_WIDE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define RINGVIB_WIDE_CLONES
#endif
