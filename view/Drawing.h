// The pictures of the main window: the loading scheme of the ring and the result diagrams, drawn on
// a canvas. Every real-to-pixel conversion goes through Round, so a coordinate is either a finite
// integer or a TFloatFault; no line is ever drawn from a non-finite coordinate.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/ResultQuantities.h"
#include "model/RingModel.h"
#include "solver/NodeRec.h"
#include "view/Canvas.h"
#include "view/Palette.h"
#include "view/Phase.h"
#include "view/ScreenGeometry.h"

// Two barbs of length L, opening 0.2 rad to each side of the shaft, tip at (x, y). With sign +1 the
// arrow points along the screen direction (cos a, -sin a), counterclockwise from the right; -1
// reverses it. Leaves the current point at the end of the second barb.
void DrawArrowHead(TCanvas& canvas, std::int64_t x, std::int64_t y, int L, double a, double sign);

// Axes, the ring as a thick polyline through the nodes, the radius marker, the point force, the
// pressure contour with its arrows (when P is not 0) and the local frame at node 0.
void DrawScheme(TCanvas& canvas, int pictureWidth, int pictureHeight, const TRingParams& params,
                const std::vector<TNodeRec>& Nodes, const TPalette& palette = ScreenPalette);

// One legend check box as the diagrams see it; its name and colour are those of its quantity.
class TLegendBox {
public:
    virtual ~TLegendBox() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual bool Checked() const = 0;
};

// The legend panel with its four boxes in diagram order: "W b", "V n", "N b", "M n" in the plane,
// "W n", "V b", "M k", "M b" out of it.
class TLegend {
public:
    virtual ~TLegend() = default;
    virtual TLegendBox& Box(int i) = 0;
    virtual void ShowPanel() = 0;
};

// Which diagrams are drawn, in diagram order.
using TDiagramChoice = std::array<bool, DiagramCount>;

// The diagrams are those of a family's table (QuantitiesOf): the in-plane set unless named.

// The plotted value of diagram i at a node, shown at the phase; a point lies outside the ring where it
// is positive.
double DiagramValue(int i, const TNodeRec& node, const TPhaseAngle& phase, TQuantityTable table = ResultQuantities);

// The legend caption of diagram i: its hint + "  - " + the maximum in "0.00e+00".
std::string LegendCaption(int i, double maximum, std::string_view separator, TQuantityTable table = ResultQuantities);

// The screen point of diagram i at node j: k*v pixels outside the drawn ring point along the outward
// normal (sin phi, cos phi).
TPixel DiagramPoint(int i, const TNodeRec& node, const TScreenGeometry& g, double k, double sinPhi, double cosPhi,
                    const TPhaseAngle& phase, TQuantityTable table = ResultQuantities);

// A polyline from node 0 to node N for every chosen diagram of the family the force excites
// (QuantitiesOf(params)), in the palette's colour of its box, at the phase; the largest absolute value
// M[i] of a diagram lies 0.2*R*s pixels from the ring.
void DrawDiagrams(TCanvas& canvas, int pictureWidth, int pictureHeight, const TRingParams& params,
                  const std::vector<TNodeRec>& Nodes, const TDiagramMaxima& M, const TDiagramChoice& shown,
                  const TPhaseAngle& phase, const TPalette& palette = ScreenPalette);

// The largest absolute value of every diagram over the node table at the phase.
TDiagramMaxima DiagramMaxima(const std::vector<TNodeRec>& Nodes, int N, const TPhaseAngle& phase,
                             TQuantityTable table = ResultQuantities);

// The legend of the window, of the family the force excites: every caption from the maxima of the node table at the
// phase, the panel shown, then the diagrams of the checked boxes. Returns the maxima.
TDiagramMaxima DrawDiagrams(TCanvas& canvas, int pictureWidth, int pictureHeight, const TRingParams& params,
                            const std::vector<TNodeRec>& Nodes, TLegend& legend, std::string_view separator,
                            const TPhaseAngle& phase, const TPalette& palette = ScreenPalette);

// Every legend caption without a value ("W b"): the legend of no results.
void ClearLegend(TLegend& legend, TQuantityTable table = ResultQuantities);
