// The result diagrams along the ring and their legend.
#include <algorithm>
#include <cmath>

#include "view/Drawing.h"
#include "view/NumberFormat.h"

double DiagramValue(int i, const TNodeRec& node, const TPhaseAngle& phase, TQuantityTable table) {
    const TResultQuantity& q = table[i];
    // The phase acts on the amplitude first; the table's sign is applied to that result.
    return WithSign(q.diagramSign, phase.Shown(Amplitude(q, node)));
}

std::string LegendCaption(int i, double maximum, std::string_view separator, TQuantityTable table) {
    // With the hint "W b", a maximum of 0.00123 and "." as separator, the caption reads "W b  -
    // 1.23e-03".
    return table[i].legendHint + std::string("  - ") + FormatNumber(maximum, TNumberFormat::Exponent2, separator);
}

TPixel DiagramPoint(int i, const TNodeRec& node, const TScreenGeometry& g, double k, double sinPhi, double cosPhi,
                    const TPhaseAngle& phase, TQuantityTable table) {
    const double v = DiagramValue(i, node, phase, table);
    const double sx = g.s * node.Pos[0];
    const double sy = g.s * node.Pos[1];
    // Both branches are the same formula in exact arithmetic, but they group the products
    // differently: k * (v * sinPhi) here, (k * v) * sinPhi below. The last bit can differ and tip
    // Round to the neighbouring pixel, so merging them may move points.
    if (i == 0)
        return {PixelAdd(g.cx, Round(sx + k * (0 * cosPhi + v * sinPhi))),
                PixelAdd(g.cy, Round(sy + k * (v * cosPhi - 0 * sinPhi)))};
    return {PixelAdd(g.cx, Round(sx + k * v * sinPhi)), PixelAdd(g.cy, Round(sy + k * v * cosPhi))};
}

void DrawDiagrams(TCanvas& canvas, int pictureWidth, int pictureHeight, const TRingParams& params,
                  const std::vector<TNodeRec>& Nodes, const TDiagramMaxima& M, const TDiagramChoice& shown,
                  const TPhaseAngle& phase, const TPalette& palette) {
    const TScreenGeometry g = ScreenGeometry(pictureWidth, pictureHeight, params.R);
    // With R = 1 and g.s = 100, H spans 20 pixels; M[i] = 0.004 then gives k = 5000, and 5000 *
    // 0.004 is 20 again.
    const double H = 0.2 * params.R;
    // Node N sits at index N, so a full ring needs N + 1 records; a shorter table ends the
    // polyline at its last record. Nodes must not be empty, since Nodes[0] starts every shown
    // diagram.
    const int N = std::min<int>(params.N, static_cast<int>(Nodes.size()) - 1);
    const TQuantityTable table = QuantitiesOf(params);

    for (int i = 0; i < DiagramCount; ++i) {
        if (!shown[i]) continue;
        canvas.SetPen(TPenStyle::Solid, palette.diagrams[i], 1);
        // The largest absolute value is drawn one fifth of the drawn radius from the ring; an
        // all-zero diagram keeps a finite scale and lies on the ring.
        const double k = M[i] > 0 ? std::fabs(g.s * H / M[i]) : std::fabs(g.s * H);
        double phi = 0;
        const TPixel start = DiagramPoint(i, Nodes[0], g, k, std::sin(phi), std::cos(phi), phase, table);
        canvas.MoveTo(start.x, start.y);
        for (int j = 1; j <= N; ++j) {
            // The angle is a running sum: node j adds its own SegAngles[1] before its point is
            // computed, so skipping a node would turn all later normals.
            phi = phi + Nodes[j].SegAngles[1];
            const TPixel p = DiagramPoint(i, Nodes[j], g, k, std::sin(phi), std::cos(phi), phase, table);
            canvas.LineTo(p.x, p.y);
        }
    }
}

TDiagramMaxima DiagramMaxima(const std::vector<TNodeRec>& Nodes, int N, const TPhaseAngle& phase,
                             TQuantityTable table) {
    // This is the conversion DiagramValue plots with, so the maxima fit the drawing only if both
    // get the same phase and table.
    return LegendMaxima(
        Nodes, N, [&phase](TComplex u) { return phase.Shown(u); }, table);
}

TDiagramMaxima DrawDiagrams(TCanvas& canvas, int pictureWidth, int pictureHeight, const TRingParams& params,
                            const std::vector<TNodeRec>& Nodes, TLegend& legend, std::string_view separator,
                            const TPhaseAngle& phase, const TPalette& palette) {
    const TQuantityTable table = QuantitiesOf(params);
    const TDiagramMaxima M = DiagramMaxima(Nodes, params.N, phase, table);
    // Holds no defined values until the loop below has filled every entry.
    TDiagramChoice shown;
    for (int i = 0; i < DiagramCount; ++i) {
        legend.Box(i).SetCaption(LegendCaption(i, M[i], separator, table));
        shown[i] = legend.Box(i).Checked();
    }
    legend.ShowPanel();
    DrawDiagrams(canvas, pictureWidth, pictureHeight, params, Nodes, M, shown, phase, palette);
    return M;
}

void ClearLegend(TLegend& legend, TQuantityTable table) {
    for (int i = 0; i < DiagramCount; ++i) legend.Box(i).SetCaption(table[i].legendHint);
}
