/*
 * Looks up the amplitude a table row names, without applying its signs, and takes the legend's
 * maxima over real parts.
 */
#include "model/ResultQuantities.h"

TComplex Amplitude(const TResultQuantity& q, const TNodeRec& node) {
    return q.array == TResultArray::Force ? node.Force[q.component] : node.Disp[q.component];
}

TDiagramMaxima LegendMaxima(const std::vector<TNodeRec>& Nodes, int N, TQuantityTable table) {
    return LegendMaxima(
        Nodes, N, [](TComplex u) { return u.re; }, table);
}
