#include "model/ResultQuantities.h"

#include <algorithm>
#include <cmath>

double LegendValue(int i, const TNodeRec& node) {
    switch (i) {
    case 0:
        return node.Disp[2].re;
    case 1:
        return node.Disp[4].re;
    case 2:
        return node.Force[2].re;
    default:
        return node.Force[4].re;
    }
}

TDiagramMaxima LegendMaxima(const std::vector<TNodeRec>& Nodes, int N) {
    TDiagramMaxima M{0, 0, 0, 0};
    const int last = std::min<int>(N, static_cast<int>(Nodes.size()) - 1);
    for (int j = 0; j <= last; ++j) {
        for (int i = 0; i < DiagramCount; ++i) {
            const double a = std::fabs(LegendValue(i, Nodes[j]));
            if (a > M[i]) M[i] = a;
        }
    }
    return M;
}
