// The solve driver: forward sweep, backward sweep with joins, closure, evaluation.
#include <stdexcept>

#include "solver/RingSolver.h"

namespace {

void CopyWorkMatrix(const TWorkMatrix& W, TSweepBlock& block) {
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < TWorkMatrix::ColumnCount; ++c) {
            block.re[r][c] = W.re[r][c];
            block.im[r][c] = W.im[r][c];
        }
    }
}

} // namespace

void TRingSolver::SolveRing(int N, double w) {
    // A programming error, never a user input: the program always builds N + 1 nodes first.
    if (N < 0 || Nodes.size() < static_cast<std::size_t>(N) + 1)
        throw std::logic_error("SolveRing: the node table does not hold N + 1 nodes");

    // The forward sweep writes every block before the backward sweep reads it.
    SweepStore.resize(static_cast<std::size_t>(N) + 1);

    // Forward sweep. Every stored relation of nodes 0..N-1 includes the node's own terms; block N
    // holds what arrives at node N through the last piece, without node N's own terms. A node's terms
    // include the stretch loads of a follower pressure from the halves of its two pieces: the piece
    // behind it before the node's other terms, the piece ahead after them, each where the relation
    // carries that piece's axial force.
    // At node 0 and node N the stretch load comes after the closure seeds: the cut force acts on the
    // node itself and does not stretch the piece.
    StartEndNode(0, w);
    ApplyNodeLoads(0, +1);
    if (N > 0) AddPressureStretch(1, +1, w); // a ring of no pieces has no piece 1
    CopyWorkMatrix(WorkMatrix, SweepStore[0]);
    for (int s = 1; s <= N; ++s) {
        HalfSegment(s, +1, w);
        TurnFrame(s, +1);
        HalfSegment(s, +1, w);
        if (s < N) {
            AddPressureStretch(s, +1, w);
            AddNodeInertia(s, w);
            AddPressureStiffness(s);
            ApplyNodeLoads(s, 0);
            AddPressureStretch(s + 1, +1, w);
        }
        CopyWorkMatrix(WorkMatrix, SweepStore[s]);
    }

    // Backward sweep: node N's own terms stand on the backward side; an inner node's terms are
    // applied in the reverse order of the forward sweep. Each join sees the node's terms on exactly
    // one side.
    StartEndNode(N, w);
    AddPressureStiffness(N);
    ApplyNodeLoads(N, -1);
    AddPressureStretch(N, -1, w);
    JoinSweeps(N);
    for (int s = N; s >= 1; --s) {
        if (s < N) {
            AddPressureStretch(s + 1, -1, w);
            ApplyNodeLoads(s, 0);
            AddPressureStiffness(s);
            AddNodeInertia(s, w);
            AddPressureStretch(s, -1, w);
        }
        HalfSegment(s, -1, w);
        TurnFrame(s, -1);
        HalfSegment(s, -1, w);
        JoinSweeps(s - 1); // the backward sweep has crossed piece s to node s - 1
    }

    const TCutForces p = SolveCutForces(N);
    for (int s = 0; s <= N; ++s) {
        const TSweepBlock& B = SweepStore[s];
        TNodeRec& node = Nodes[s];
        for (int q = 0; q < 6; ++q) {
            TComplex t = B(q, 0);
            for (int i = 0; i < 6; ++i) t = CAdd(t, CMul(p[i], B(q, 1 + i)));
            node.Disp[q] = t;
            t = B(q, 7);
            for (int i = 0; i < 6; ++i) t = CAdd(t, CMul(p[i], B(q, 8 + i)));
            node.Force[q] = t;
        }
    }
}
