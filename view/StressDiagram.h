// The fifth diagram, "σ": the normal stress at the phase along the ring, beside the four of the legend
// and drawn as they are (its largest absolute value one fifth of the radius from the ring, outside
// where it is a tension), with a legend box of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/RingModel.h"
#include "solver/NodeRec.h"
#include "view/Canvas.h"
#include "view/StressList.h"

// Its name and colour.
inline constexpr const char* StressDiagramName = "σ";
inline constexpr TColor StressDiagramColor = Colors::Fuchsia;

// The largest |σ| at the phase over the nodes.
double StressDiagramMaximum(const std::vector<TNodeStress>& stresses);
// "σ  - 1.69e+08": the caption of its legend box, as the four's.
std::string StressLegendCaption(double maximum, std::string_view separator);

// The polyline from node 0 to node N of the picture's geometry.
void DrawStressDiagram(TCanvas& canvas, int pictureWidth, int pictureHeight, const TRingParams& params,
                       const std::vector<TNodeRec>& Nodes, const std::vector<TNodeStress>& stresses);
