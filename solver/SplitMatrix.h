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

// Marks the routines whose column loops a wider vector unit could shorten.
#define RINGVIB_WIDE_CLONES
