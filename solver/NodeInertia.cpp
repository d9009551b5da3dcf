// A node's own inertia and damping in the node relation.
#include "solver/Elimination.h"
#include "solver/RingSolver.h"

namespace {

// Dynamic stiffness of the node's own mass, dampers and springs: the force per unit harmonic
// displacement amplitude, k - m*w^2 + i*w*c per component, with the rotary inertia of each rotation in
// place of m. A component without a spring takes no term, so that its bits are those of a free node.
void NodeStiffness(const TNodeRec& node, double w, TComplex z[6]) {
    const double w2 = w * w;
    for (int r = 0; r < 3; ++r) {
        z[r] = CAdd(CScale(MakeComplex(-node.Mass, 0), w2), CScale(MakeComplex(0, node.Damp[r]), w));
        z[3 + r] = CAdd(CScale(MakeComplex(-node.RotInertia[r], 0), w2), CScale(MakeComplex(0, node.RotDamp[r]), w));
    }
    for (int r = 0; r < 6; ++r) {
        if (node.Spring[r] != 0) z[r] = CAdd(z[r], MakeComplex(node.Spring[r], 0));
    }
}

bool HasSpring(const TNodeRec& node) {
    for (double k : node.Spring) {
        if (k != 0) return true;
    }
    return false;
}

} // namespace

void TRingSolver::StartEndNode(int i, double w) {
    TComplex z[6];
    NodeStiffness(Nodes[i], w, z);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c <= LastColumn; ++c) WorkMatrix.Set(r, c, MakeComplex(0, 0));
        // A node without stiffness (statics: w = 0) gets the finite flexibility 1000; the closure
        // of the ring takes the load. A modulus that is not a number fails the test and divides.
        if (CAbs(z[r]) < 1e-64)
            WorkMatrix.Set(r, r, MakeComplex(1000, 0));
        else
            WorkMatrix.Set(r, r, CRealDiv(z[r], 1));
    }
}

void TRingSolver::AddNodeInertia(int s, double w) {
    // At rest a node has only its springs: one without any adds nothing.
    if (w == 0 && !HasSpring(Nodes[s])) return;
    TComplex z[6];
    NodeStiffness(Nodes[s], w, z);
    TComplex M[6][6];
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) M[r][c] = CMul(WorkMatrix(r, c), z[c]);
        M[r][r] = CAdd(M[r][r], MakeComplex(1, 0));
    }
    AbsorbStiffness(M);
}

// (I + A*K)^-1 * A = (A^-1 + K)^-1: the carried flexibility and the node stiffness in parallel; the
// load and closure columns are multiplied by (I + A*K)^-1 alike.
RINGVIB_WIDE_CLONES void TRingSolver::AbsorbStiffness(TComplex (&M)[6][6]) {
    EliminateNoPivot<0, LastColumn>(M, WorkMatrix);
}
