#include "view/StressDiagram.h"

#include <algorithm>
#include <cmath>

#include "view/NumberFormat.h"
#include "view/ScreenGeometry.h"

double StressDiagramMaximum(const std::vector<TNodeStress>& stresses) {
    double maximum = 0;
    for (const TNodeStress& s : stresses) maximum = std::max(maximum, std::abs(s.shown));
    return maximum;
}

std::string StressLegendCaption(double maximum, std::string_view separator) {
    return std::string(StressDiagramName) + "  - " + FormatNumber(maximum, TNumberFormat::Exponent2, separator);
}

void DrawStressDiagram(TCanvas& canvas, int pictureWidth, int pictureHeight, const TRingParams& params,
                       const std::vector<TNodeRec>& Nodes, const std::vector<TNodeStress>& stresses) {
    const int N = std::min<int>({params.N, static_cast<int>(Nodes.size()) - 1, static_cast<int>(stresses.size()) - 1});
    if (N < 0) return;
    const TScreenGeometry g = ScreenGeometry(pictureWidth, pictureHeight, params.R);
    const double maximum = StressDiagramMaximum(stresses);
    // As every diagram: the largest value 0.2 R of the drawn radius from the ring along the outward
    // normal (sin phi, cos phi), the angle summed piece by piece as the ring is drawn.
    const double k = maximum > 0 ? std::fabs(g.s * 0.2 * params.R / maximum) : std::fabs(g.s * 0.2 * params.R);
    canvas.SetPen(TPenStyle::Solid, StressDiagramColor, 1);
    double phi = 0;
    for (int j = 0; j <= N; ++j) {
        if (j > 0) phi = phi + Nodes[j].SegAngles[1];
        const double v = stresses[j].shown;
        const TPixel p{PixelAdd(g.cx, Round(g.s * Nodes[j].Pos[0] + k * v * std::sin(phi))),
                       PixelAdd(g.cy, Round(g.s * Nodes[j].Pos[1] + k * v * std::cos(phi)))};
        if (j == 0)
            canvas.MoveTo(p.x, p.y);
        else
            canvas.LineTo(p.x, p.y);
    }
}
