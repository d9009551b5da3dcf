// The result quantities the windows show: one table says which amplitude of a node each of them is,
// how its diagram and its list column sign it, and how the legend names and colours it. The
// diagrams, the legend, the result list, the sweep and the tests all read it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/Color.h"
#include "solver/NodeRec.h"

enum class TResultArray { Force, Disp };

struct TResultQuantity {
    const char* label;      // the list's column header: "Wb"
    TResultArray array;     // the node's Force or Disp
    int component;          // 0..5 in the solver's component order (k, n, b; about k, n, b)
    int diagramSign;        // +1 drawn as computed, -1 reversed (a positive drawn value lies outside)
    const char* legendHint; // the bare legend caption, "W b"; empty for a quantity without diagram
    TColor color;           // of the diagram and its legend box
    int listColumn;         // 0.. after the node number and x
    int listSign;           // +1 listed as computed, -1 reversed
    const char* unit;       // SI, in ASCII for tables: "N*m"
};

// The four diagrams come first, in legend order; their index is the diagram number.
enum class TQuantity { Wb, Vn, Nb, Mn, Nk };
inline constexpr int DiagramCount = 4;

// The displacement along b, the rotation and the moment are drawn reversed, so that a point outside
// the ring means an outward deflection; the list reverses only the displacement, as its diagram.
inline constexpr std::array<TResultQuantity, 5> ResultQuantities{{
    {"Wb", TResultArray::Disp, 2, -1, "W b", Colors::Yellow, 3, -1, "m"},
    {"Vn", TResultArray::Disp, 4, -1, "V n", Colors::Red, 2, +1, "rad"},
    {"Nb", TResultArray::Force, 2, +1, "N b", Colors::Lime, 0, +1, "N"},
    {"Mn", TResultArray::Force, 4, -1, "M n", Colors::LightBlue, 1, +1, "N*m"},
    {"Nk", TResultArray::Force, 0, +1, "", Colors::White, 4, +1, "N"}, // listed only: no diagram, no legend box
}};

constexpr const TResultQuantity& Quantity(TQuantity q) { return ResultQuantities[static_cast<int>(q)]; }

// The complex amplitude of a quantity at a node (the windows show its real part at a phase).
TComplex Amplitude(const TResultQuantity& q, const TNodeRec& node);

// v with the given sign: -1 reverses it exactly (no multiplication).
inline double WithSign(int sign, double v) { return sign < 0 ? -v : v; }

using TDiagramMaxima = std::array<double, DiagramCount>;

// The largest absolute value of each diagram quantity over nodes 0..N, every amplitude U taken as
// shown(U): what the legend shows.
template <class TShown> TDiagramMaxima LegendMaxima(const std::vector<TNodeRec>& Nodes, int N, const TShown& shown) {
    TDiagramMaxima M{0, 0, 0, 0};
    const int last = std::min<int>(N, static_cast<int>(Nodes.size()) - 1);
    for (int j = 0; j <= last; ++j) {
        for (int i = 0; i < DiagramCount; ++i) {
            const double a = std::fabs(shown(Amplitude(ResultQuantities[i], Nodes[j])));
            if (a > M[i]) M[i] = a;
        }
    }
    return M;
}

// The same of the real parts.
TDiagramMaxima LegendMaxima(const std::vector<TNodeRec>& Nodes, int N);
