// The result quantities the windows show, all real parts of a node's complex amplitudes:
// "Nk" = Force[0], "Nb" = Force[2], "Mn" = Force[4], "Wb" = Disp[2], "Vn" = Disp[4].
#pragma once

#include <array>
#include <vector>

#include "solver/NodeRec.h"

// The four diagrams of the legend, in their fixed order: "W b", "V n", "N b", "M n".
inline constexpr int DiagramCount = 4;
using TDiagramMaxima = std::array<double, DiagramCount>;

// The quantity of diagram i at a node: re Disp[2], re Disp[4], re Force[2], re Force[4].
double LegendValue(int i, const TNodeRec& node);

// The largest absolute value of each legend quantity over nodes 0..N.
TDiagramMaxima LegendMaxima(const std::vector<TNodeRec>& Nodes, int N);
