// Node loads, closure seeds and the frame turn at mid-piece.
#include <cmath>

#include "solver/RingSolver.h"

void TRingSolver::ApplyNodeLoads(int s, int side) {
    const TNodeRec& node = Nodes[s];
    if (node.HasLoad) {
        const TComplex L[6] = {node.LoadForce[0],  node.LoadForce[1],  node.LoadForce[2],
                               node.LoadMoment[0], node.LoadMoment[1], node.LoadMoment[2]};
        for (int r = 0; r < 6; ++r) {
            // Node 0 and node N are one point of the ring: its load enters once, through node N.
            TComplex sum = MakeComplex(0, 0);
            if (side <= 0) {
                for (int k = 0; k < 6; ++k) sum = CAdd(sum, CMul(L[k], WorkMatrix(r, k)));
            }
            WorkMatrix.Set(r, 6, CAdd(WorkMatrix(r, 6), sum));
        }
    }
    // The cut forces act with opposite signs on the two faces of the cut: +p on node 0, -p on node N.
    if (side != 0) {
        for (int r = 0; r < 6; ++r) {
            for (int c = 7; c <= LastColumn; ++c)
                WorkMatrix.Set(r, c, CAdd(WorkMatrix(r, c), CScale(WorkMatrix(r, c - 7), double(side))));
        }
    }
}

namespace {

// Turning matrix R_j(phi) over the axes k, n, b: j = 0 about b, 1 about n, 2 about k.
void TurningMatrix(int j, double phi, double R[3][3]) {
    const double C = std::cos(phi);
    const double S = std::sin(phi);
    const double rows[3][3][3] = {
        {{C, -S, 0}, {S, C, 0}, {0, 0, 1}},
        {{C, 0, S}, {0, 1, 0}, {-S, 0, C}},
        {{1, 0, 0}, {0, C, -S}, {0, S, C}},
    };
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) R[r][c] = rows[j][r][c];
    }
}

} // namespace

// The flexibility block becomes Q*A*Q^T and every right-hand side Q*b, where Q turns translations and
// rotations alike. Forward: Q = Q_2 Q_1 Q_0; backward: the inverse, Q^T.
RINGVIB_WIDE_CLONES void TRingSolver::TurnFrame(int s, int direction) {
    const TNodeRec& node = Nodes[s];
    if (!node.HasSegment) return;

    TWorkMatrix& W = WorkMatrix;
    const bool forward = direction == 1;
    for (int step = 0; step < 3; ++step) {
        const int j = forward ? step : 2 - step;
        const double phi = forward ? node.SegAngles[j] : -node.SegAngles[j];
        if (phi == 0) continue;

        double R[3][3];
        TWorkMatrix T;
        // Columns of the flexibility block from the right by R(-phi) = R(phi)^T.
        TurningMatrix(j, -phi, R);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 3; ++c) {
                TComplex sum = MakeComplex(0, 0);
                for (int k = 0; k < 3; ++k) sum = CAdd(sum, CScale(W(r, k), R[k][c]));
                T.Set(r, c, sum);
            }
            for (int c = 3; c < 6; ++c) {
                TComplex sum = MakeComplex(0, 0);
                for (int k = 0; k < 3; ++k) sum = CAdd(sum, CScale(W(r, 3 + k), R[k][c - 3]));
                T.Set(r, c, sum);
            }
            for (int c = 6; c <= LastColumn; ++c) T.Set(r, c, W(r, c));
        }
        // Rows of every column from the left by R(phi): translations from rows 0..2, rotations from
        // rows 3..5.
        TurningMatrix(j, phi, R);
        for (int r = 0; r < 6; ++r) {
            const int first = r < 3 ? 0 : 3;
            const double(&Rr)[3] = R[r - first];
            for (int c = 0; c <= LastColumn; ++c) {
                TComplex sum = MakeComplex(0, 0);
                for (int k = 0; k < 3; ++k) sum = CAdd(sum, CScale(T(first + k, c), Rr[k]));
                W.Set(r, c, sum);
            }
        }
    }
}
