// The result quantities the windows show: one table says which amplitude of a node each of them is,
// how its diagram and its list column sign it, and how the legend names and colours it. The
// diagrams, the legend, the result list, the sweep and the tests all read it.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <concepts>
#include <span>
#include <vector>

#include "model/Color.h"
#include "model/RingModel.h"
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

// The quantities of the motion out of the ring's plane, which a force across the plane excites and a
// force in the plane leaves at zero (the two families do not couple in a plane ring). The four
// diagrams in legend order again: the displacement along n, the rotation about b, the torque and the
// bending moment about b, each in the colour of its legend box, so the box at the top still draws
// the displacement; then the shear force along n and the twist, listed only. Nothing out of the plane
// points outwards in the picture, so every one is drawn and listed as computed: a point outside the
// ring is a positive value in the node's frame (W n along +n).
enum class TOutOfPlaneQuantity { Wn, Vb, Mk, Mb, Nn, Vk };
inline constexpr std::array<TResultQuantity, 6> OutOfPlaneQuantities{{
    {"Wn", TResultArray::Disp, 1, +1, "W n", Colors::Yellow, 4, +1, "m"},
    {"Vb", TResultArray::Disp, 5, +1, "V b", Colors::Red, 3, +1, "rad"},
    {"Mk", TResultArray::Force, 3, +1, "M k", Colors::Lime, 2, +1, "N*m"},
    {"Mb", TResultArray::Force, 5, +1, "M b", Colors::LightBlue, 1, +1, "N*m"},
    {"Nn", TResultArray::Force, 1, +1, "", Colors::White, 0, +1, "N"},
    {"Vk", TResultArray::Disp, 3, +1, "", Colors::White, 5, +1, "rad"}, // the twist
}};

constexpr const TResultQuantity& Quantity(TOutOfPlaneQuantity q) { return OutOfPlaneQuantities[static_cast<int>(q)]; }

// One family's quantities: its DiagramCount diagrams first, in legend order, then the listed ones;
// their list columns are 0..size - 1.
using TQuantityTable = std::span<const TResultQuantity>;

// The family a force in that direction excites, whose quantities every output shows: out of the plane
// for a force across it, in the plane (ResultQuantities, the specified set) for the other two.
constexpr TQuantityTable QuantitiesOf(TForceDirection force) {
    return force == TForceDirection::Normal ? TQuantityTable(OutOfPlaneQuantities) : TQuantityTable(ResultQuantities);
}
inline TQuantityTable QuantitiesOf(const TRingParams& params) { return QuantitiesOf(params.Force); }

// The displacement along the tangential force, W k: the load point of a mode antisymmetric about it
// moves along the ring, not across it. Neither family's table lists it.
inline constexpr TResultQuantity TangentialDisplacement{"Wk", TResultArray::Disp, 0, +1, "", Colors::White, -1, +1,
                                                        "m"};

// The displacement along the force at its node, whose curve the resonance window draws and whose peaks
// are the force's resonances: W b of a radial force, W k of a tangential one, W n of one across the plane.
constexpr const TResultQuantity& LoadDisplacement(TForceDirection force) {
    switch (force) {
    case TForceDirection::Tangential:
        return TangentialDisplacement;
    case TForceDirection::Normal:
        return Quantity(TOutOfPlaneQuantity::Wn);
    case TForceDirection::Radial:
        break;
    }
    return Quantity(TQuantity::Wb);
}

// The complex amplitude of a quantity at a node (the windows show its real part at a phase).
TComplex Amplitude(const TResultQuantity& q, const TNodeRec& node);

// v with the given sign: -1 reverses it exactly (no multiplication).
inline double WithSign(int sign, double v) { return sign < 0 ? -v : v; }

using TDiagramMaxima = std::array<double, DiagramCount>;

// The largest absolute value of each diagram quantity of the table over nodes 0..N, every amplitude U
// taken as shown(U): what the legend shows.
template <class TShown>
requires std::invocable<const TShown&, TComplex> TDiagramMaxima LegendMaxima(const std::vector<TNodeRec>& Nodes, int N,
                                                                             const TShown& shown,
                                                                             TQuantityTable table = ResultQuantities) {
    TDiagramMaxima M{0, 0, 0, 0};
    const int last = std::min<int>(N, static_cast<int>(Nodes.size()) - 1);
    for (int j = 0; j <= last; ++j) {
        for (int i = 0; i < DiagramCount; ++i) {
            const double a = std::fabs(shown(Amplitude(table[i], Nodes[j])));
            if (a > M[i]) M[i] = a;
        }
    }
    return M;
}

// The same of the real parts.
TDiagramMaxima LegendMaxima(const std::vector<TNodeRec>& Nodes, int N, TQuantityTable table = ResultQuantities);
