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

// Turning matrix R_j(phi) over the axes k, n, b: j = 0 about b, 1 about n, 2 about k; C = cos(phi),
// S = sin(phi). Written entry by entry: a table built on the stack would be copied on every turn.
void TurningMatrix(int j, double C, double S, double (&R)[3][3]) {
    switch (j) {
    case 0:
        R[0][0] = C, R[0][1] = -S, R[0][2] = 0;
        R[1][0] = S, R[1][1] = C, R[1][2] = 0;
        R[2][0] = 0, R[2][1] = 0, R[2][2] = 1;
        break;
    case 1:
        R[0][0] = C, R[0][1] = 0, R[0][2] = S;
        R[1][0] = 0, R[1][1] = 1, R[1][2] = 0;
        R[2][0] = -S, R[2][1] = 0, R[2][2] = C;
        break;
    default:
        R[0][0] = 1, R[0][1] = 0, R[0][2] = 0;
        R[1][0] = 0, R[1][1] = C, R[1][2] = -S;
        R[2][0] = 0, R[2][1] = S, R[2][2] = C;
        break;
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

        // Every piece of a ring turns by the same angle: its cosine and sine are computed once.
        if (phi != turnAngle_) {
            turnAngle_ = phi;
            turnCos_[0] = std::cos(-phi);
            turnSin_[0] = std::sin(-phi);
            turnCos_[1] = std::cos(phi);
            turnSin_[1] = std::sin(phi);
        }

        double R[3][3];
        // Columns of the flexibility block from the right by R(-phi) = R(phi)^T, row by row in place.
        TurningMatrix(j, turnCos_[0], turnSin_[0], R);
        for (int r = 0; r < 6; ++r) {
            TComplex turned[6];
            for (int c = 0; c < 3; ++c) {
                TComplex sum = MakeComplex(0, 0);
                for (int k = 0; k < 3; ++k) sum = CAdd(sum, CScale(W(r, k), R[k][c]));
                turned[c] = sum;
            }
            for (int c = 3; c < 6; ++c) {
                TComplex sum = MakeComplex(0, 0);
                for (int k = 0; k < 3; ++k) sum = CAdd(sum, CScale(W(r, 3 + k), R[k][c - 3]));
                turned[c] = sum;
            }
            for (int c = 0; c < 6; ++c) W.Set(r, c, turned[c]);
        }
        // Rows of every column from the left by R(phi): translations and rotations alike, column by
        // column in place.
        TurningMatrix(j, turnCos_[1], turnSin_[1], R);
        for (int first = 0; first < 6; first += 3) {
            for (int c = 0; c <= LastColumn; ++c) {
                const TComplex v[3] = {W(first, c), W(first + 1, c), W(first + 2, c)};
                for (int r = 0; r < 3; ++r) {
                    TComplex sum = MakeComplex(0, 0);
                    for (int k = 0; k < 3; ++k) sum = CAdd(sum, CScale(v[k], R[r][k]));
                    W.Set(first + r, c, sum);
                }
            }
        }
    }
}
