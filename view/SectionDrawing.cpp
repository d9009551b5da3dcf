/*
 * Turns a section's dimensions into closed outlines in metres, fits them to the picture with one
 * scale, and paints them with a cross at the centroid. DrawSection paints the ground first, stops
 * there for a typed or faulty section, and otherwise takes its view from FitSection and sends
 * every point through TSectionView::At. Outlines and the view share one frame, x from the
 * section's middle and y outwards from the inner face, so a change to either must be made in both.
 */
#include "view/SectionDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "view/ScreenGeometry.h"
#include "view/Translate.h"

namespace {

constexpr int kMargin = 24;
constexpr int kCircleSteps = 96;
constexpr int kCross = 8; // half the centroid cross, pixels

struct TPoint {
    double x, y;
};

// The closed outline of the section, counter-clockwise from its inner face; circles as polygons of
// kCircleSteps sides.
std::vector<std::vector<TPoint>> Outlines(const TSection& s) {
    const double B = s.dims[0], TF = s.dims[1], HW = s.dims[2], TW = s.dims[3];
    auto circle = [](double radius, double centre) {
        std::vector<TPoint> points;
        // Runs to kCircleSteps inclusive, so the last point falls on the first and the outline
        // closes by its own points.
        for (int i = 0; i <= kCircleSteps; ++i) {
            const double a = 2 * 3.14159265358979323846 * i / kCircleSteps;
            points.push_back({radius * std::sin(a), centre - radius * std::cos(a)});
        }
        return points;
    };
    switch (s.shape) {
    case TSectionShape::Typed:
        break;
    case TSectionShape::Flat: {
        const double b = s.dims[0] / 2, h = s.dims[1];
        return {{{-b, 0}, {b, 0}, {b, h}, {-b, h}, {-b, 0}}};
    }
    case TSectionShape::Round:
        return {circle(s.dims[0] / 2, s.dims[0] / 2)};
    case TSectionShape::Tube:
        // The bore keeps the outer circle's centre: D = 0.04 and T = 0.005 give radii 0.02 and
        // 0.015, both about y = 0.02.
        return {circle(s.dims[0] / 2, s.dims[0] / 2), circle(s.dims[0] / 2 - s.dims[1], s.dims[0] / 2)};
    case TSectionShape::I: {
        const double b = B / 2, w = TW / 2, y1 = TF, y2 = TF + HW, H = 2 * TF + HW;
        return {{{-b, 0},
                 {b, 0},
                 {b, y1},
                 {w, y1},
                 {w, y2},
                 {b, y2},
                 {b, H},
                 {-b, H},
                 {-b, y2},
                 {-w, y2},
                 {-w, y1},
                 {-b, y1},
                 {-b, 0}}};
    }
    case TSectionShape::T: {
        const double b = B / 2, w = TW / 2, H = TF + HW;
        // With the flange inside it fills y = 0 to TF and the web follows; otherwise the web
        // starts at 0 and the flange lies from HW to H.
        if (s.flangeInside) return {{{-b, 0}, {b, 0}, {b, TF}, {w, TF}, {w, H}, {-w, H}, {-w, TF}, {-b, TF}, {-b, 0}}};
        return {{{-w, 0}, {w, 0}, {w, HW}, {b, HW}, {b, H}, {-b, H}, {-b, HW}, {-w, HW}, {-w, 0}}};
    }
    }
    return {};
}

} // namespace

// Pixel rows grow downwards, hence the minus for y.
TPixel TSectionView::At(double x, double y) const { return {Round(cx + scale * x), Round(bottom - scale * y)}; }

TSectionView FitSection(const TSection& section, int width, int height, int margin) {
    const TSectionProps p = SectionProps(section);
    const double across = 2 * p.halfWidth, radial = p.inner + p.outer;
    TSectionView view;
    // The tighter direction decides: 0.02 across and 0.03 radial in 200 x 200 pixels with margin
    // 24 give 7600 and about 5067, so 5067 is used.
    view.scale = std::min((width - 2.0 * margin) / across, (height - 2.0 * margin) / radial);
    view.cx = width / 2.0;
    // Half the drawn height below the middle row; in the same example 100 + 76 = 176, which is the
    // margin's edge.
    view.bottom = height / 2.0 + view.scale * radial / 2;
    return view;
}

void DrawSection(TCanvas& canvas, const TSection& section, int width, int height) {
    canvas.SetBrushColor(Colors::Black);
    canvas.FillRect(0, 0, width, height);
    if (section.shape == TSectionShape::Typed || SectionFault(section)) return;
    const TSectionView view = FitSection(section, width, height, kMargin);
    canvas.SetPen(TPenStyle::Solid, Colors::White, 2);
    for (const std::vector<TPoint>& outline : Outlines(section)) {
        std::vector<TPixel> pixels;
        for (const TPoint& p : outline) pixels.push_back(view.At(p.x, p.y));
        canvas.Polyline(pixels.data(), pixels.size());
    }
    // The centroid, and the axis n through it (bending in the ring's plane turns about it).
    const TPixel c = view.At(0, SectionProps(section).centroid);
    canvas.SetPen(TPenStyle::Solid, Colors::Yellow, 1);
    canvas.MoveTo(c.x - kCross, c.y);
    canvas.LineTo(c.x + kCross + 1, c.y);
    canvas.MoveTo(c.x, c.y - kCross);
    canvas.LineTo(c.x, c.y + kCross + 1);
    canvas.SetFont("Arial", 8, Colors::Gray);
    canvas.TextOut(4, height - 16, canvas.Translate("ringvib", VIEW_TRANSLATE_NOOP("ringvib", "↓ к центру кольца")));
}
