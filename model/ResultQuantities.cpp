#include "model/ResultQuantities.h"

#include <algorithm>
#include <cmath>

TComplex Amplitude(const TResultQuantity& q, const TNodeRec& node) {
    return q.array == TResultArray::Force ? node.Force[q.component] : node.Disp[q.component];
}

double RealValue(const TResultQuantity& q, const TNodeRec& node) { return Amplitude(q, node).re; }

TDiagramMaxima LegendMaxima(const std::vector<TNodeRec>& Nodes, int N) {
    TDiagramMaxima M{0, 0, 0, 0};
    const int last = std::min<int>(N, static_cast<int>(Nodes.size()) - 1);
    for (int j = 0; j <= last; ++j) {
        for (int i = 0; i < DiagramCount; ++i) {
            const double a = std::fabs(RealValue(ResultQuantities[i], Nodes[j]));
            if (a > M[i]) M[i] = a;
        }
    }
    return M;
}
