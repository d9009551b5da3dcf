// Transfer of the node relation over a straight piece.
//
// A half piece of length h is split symmetrically: a rigid lever of h/2, the elastic compliance of the
// whole half piece lumped at its middle, another rigid lever of h/2. Over a whole piece this puts the
// compliance at one and three quarters of its length and the change of frame (TurnFrame) at its middle.
#include "solver/RingSolver.h"

void TRingSolver::HalfSegment(int s, int dir, double w) {
    const TNodeRec& node = Nodes[s];

    // Kelvin-Voigt stiffnesses X*(1 + i*w*tau) of stretching, the two shears, twist (G times the
    // torsion constant SecJ[0]: a twist shears the section) and the two bendings. The twist belongs to
    // the motion out of the ring's plane alone: a load in the plane never twists a plane ring.
    const TComplex kelvinE = MaterialFactor(w, node.TauE, node.LossFactor);
    const TComplex kelvinG = MaterialFactor(w, node.TauG, node.LossFactor);
    const TComplex c[6] = {
        CScale(kelvinE, node.Area * node.E),    CScale(kelvinG, node.Area * node.G),
        CScale(kelvinG, node.Area * node.G),    CScale(kelvinG, node.SecJ[0] * node.G),
        CScale(kelvinE, node.SecJ[2] * node.E), CScale(kelvinE, node.SecJ[1] * node.E),
    };

    const double h = node.SegLen / 2;
    const double Fa = dir * node.AxialForce0;
    const double d = (dir * h) / 2;

    SegmentStep(Fa, d);
    // The compliance h/c_i is positive in both sweep directions; a zero stiffness adds nothing
    // (CRealDiv of 0 + 0i is zero).
    for (int i = 0; i < 6; ++i) WorkMatrix.Set(i, i, CAdd(WorkMatrix(i, i), CRealDiv(c[i], h)));
    SegmentStep(Fa, d);
}

RINGVIB_WIDE_CLONES void TRingSolver::SegmentStep(double Fa, double d) {
    constexpr int Columns = TWorkMatrix::ColumnCount;
    TWorkMatrix& W = WorkMatrix;

    // The axial force Fa acting over the lateral offset of the lever adds -t times the rotations about
    // n and b to the moments about n and b; those rotations depend on the corrected moments themselves,
    // hence the exact 2 x 2 solve per column (I + t*M) Y = X with M the rotation block of W.
    const double t = Fa * d;
    const TComplex A44 = CAdd(MakeComplex(1, 0), CScale(W(4, 4), t));
    const TComplex A55 = CAdd(MakeComplex(1, 0), CScale(W(5, 5), t));
    const TComplex B45 = CScale(W(4, 5), t);
    const TComplex B54 = CScale(W(5, 4), t);
    const double normA44 = DivisorNorm(A44);
    const TComplex reducedA55 = CAdd(A55, CDivNorm(CScale(CMul(B54, B45), -1), A44, normA44));
    const double normReducedA55 = DivisorNorm(reducedA55);

    // Force columns carried across the lever: moment about b gains -d * force along n (column 1),
    // moment about n gains +d * force along b (column 2).
    const TComplex X41 = CAdd(W(4, 1), CScale(W(4, 5), -d));
    const TComplex X51 = CAdd(W(5, 1), CScale(W(5, 5), -d));
    const TComplex X42 = CAdd(W(4, 2), CScale(W(4, 4), d));
    const TComplex X52 = CAdd(W(5, 2), CScale(W(5, 4), d));

    // Rows 4 and 5 of the lever correction D; the columns are independent. The carried columns are
    // selected, not patched into a copy afterwards: a single patched element would stall the vector
    // loads that follow it.
    TSplitMatrix<Columns> D;
    for (int j = 0; j < Columns; ++j) {
        const TComplex X4 = j == 1 ? X41 : j == 2 ? X42 : W(4, j);
        const TComplex X5 = j == 1 ? X51 : j == 2 ? X52 : W(5, j);
        const TComplex Y5 =
            CDivNorm(CAdd(X5, CDivNorm(CScale(CMul(B54, X4), -1), A44, normA44)), reducedA55, normReducedA55);
        const TComplex Y4 = CDivNorm(CAdd(X4, CScale(CMul(B45, Y5), -1)), A44, normA44);
        D.Set(4, j, CScale(Y4, -t));
        D.Set(5, j, CScale(Y5, -t));
    }
    // The lever itself.
    const TComplex D42 = CAdd(D(4, 2), MakeComplex(d, 0));
    const TComplex D51 = CAdd(D(5, 1), MakeComplex(-d, 0));

    // In place: row r reads only its own columns 4 and 5, taken before the row changes.
    for (int r = 0; r < 6; ++r) {
        const TComplex Wr4 = W(r, 4), Wr5 = W(r, 5);
        for (int j = 0; j < Columns; ++j) {
            const TComplex D4 = j == 2 ? D42 : D(4, j);
            const TComplex D5 = j == 1 ? D51 : D(5, j);
            W.Set(r, j, CAdd(W(r, j), CAdd(CMul(Wr4, D4), CMul(Wr5, D5))));
        }
    }

    // Displacement rows carried across the lever: along n -d times the rotation about b, along b +d
    // times the rotation about n.
    for (int j = 0; j < Columns; ++j) {
        W.Set(1, j, CAdd(W(1, j), CScale(W(5, j), -d)));
        W.Set(2, j, CAdd(W(2, j), CScale(W(4, j), d)));
    }
}
