#include "view/DeformedShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "view/FloatFault.h"
#include "view/NumberFormat.h"

TPlaneAmplitude PlaneAmplitude(const TNodeRec& node, double phi) {
    const double c = std::cos(phi), s = std::sin(phi);
    const TComplex k = node.Disp[0], b = node.Disp[2];
    return {MakeComplex(c * k.re - s * b.re, c * k.im - s * b.im),
            MakeComplex(-s * k.re - c * b.re, -s * k.im - c * b.im)};
}

double LargestOverPeriod(const TPlaneAmplitude& u) {
    // |a cos t - b sin t|^2 = p cos^2 t + q sin^2 t - 2 r sin t cos t with a = Re U, b = Im U: its
    // largest value is the larger eigenvalue of [[p, -r], [-r, q]]. The components are scaled to at
    // most 1 first, so that no square overflows or vanishes.
    const double m = std::max({std::fabs(u.x.re), std::fabs(u.x.im), std::fabs(u.y.re), std::fabs(u.y.im)});
    if (!(m > 0)) return m;
    const double ax = u.x.re / m, ay = u.y.re / m, bx = u.x.im / m, by = u.y.im / m;
    const double p = ax * ax + ay * ay, q = bx * bx + by * by, r = ax * bx + ay * by;
    const double half = (p - q) / 2;
    return m * std::sqrt((p + q) / 2 + std::sqrt(half * half + r * r));
}

TDeformedShape PrepareDeformedShape(int pictureWidth, int pictureHeight, const TRingParams& params,
                                    const std::vector<TNodeRec>& Nodes) {
    TDeformedShape shape;
    shape.g = ScreenGeometry(pictureWidth, pictureHeight, params.R);
    const int N = std::min<int>(params.N, static_cast<int>(Nodes.size()) - 1);
    if (N < 0) return shape;
    shape.loadNode = std::min(LoadNodeIndex(N), N);

    std::vector<TPlaneAmplitude> U(N + 1);
    shape.baseX.resize(N + 1);
    shape.baseY.resize(N + 1);
    double phi = 0;
    for (int j = 0; j <= N; ++j) {
        if (j > 0) phi = phi + Nodes[j].SegAngles[1];
        shape.baseX[j] = shape.g.s * Nodes[j].Pos[0];
        shape.baseY[j] = shape.g.s * Nodes[j].Pos[1];
        U[j] = PlaneAmplitude(Nodes[j], phi);
        shape.largest = std::max(shape.largest, LargestOverPeriod(U[j]));
    }

    // The largest displacement is drawn one fifth of the drawn radius from the ring.
    const double H = 0.2 * params.R;
    const double reach = std::fabs(shape.g.s * H);
    if (!(params.w > SolveThreshold)) {
        shape.still = TStillReason::NotSolved;
    } else if (shape.largest == 0) {
        shape.still = TStillReason::AtRest;
    } else if (shape.largest < reach / std::numeric_limits<double>::max()) {
        // reach / largest would overflow.
        shape.still = TStillReason::TooSmall;
    } else {
        shape.still = TStillReason::None;
        shape.pixelsPerMetre = reach / shape.largest;
        shape.magnification = shape.pixelsPerMetre / shape.g.s;
        CheckFinite(shape.magnification);
        shape.amplitude.resize(N + 1);
        const double k = shape.pixelsPerMetre;
        for (int j = 0; j <= N; ++j) {
            shape.amplitude[j] = {CScale(U[j].x, k), CScale(U[j].y, k)};
        }
    }
    return shape;
}

void DeformedPoints(const TDeformedShape& shape, double theta, std::vector<TPixel>& points) {
    const double c = std::cos(theta), s = std::sin(theta);
    const std::size_t n = shape.amplitude.size();
    points.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
        const TPlaneAmplitude& a = shape.amplitude[j];
        points[j] = {PixelAdd(shape.g.cx, Round(shape.baseX[j] + (a.x.re * c - a.x.im * s))),
                     PixelAdd(shape.g.cy, Round(shape.baseY[j] + (a.y.re * c - a.y.im * s)))};
    }
}

std::string MagnificationText(double magnification, std::string_view separator) {
    return "перемещения × " + FormatNumber(magnification, TNumberFormat::Exponent2, separator);
}

std::string StillText(TStillReason reason, std::string_view separator) {
    switch (reason) {
    case TStillReason::NotSolved:
        return "Движения нет: при w ≤ " + FormatNumber(SolveThreshold, TNumberFormat::Fixed2, separator) +
               " кольцо не рассчитывается";
    case TStillReason::AtRest:
        return "Движения нет: все перемещения равны нулю";
    case TStillReason::TooSmall:
        return "Движения нет: перемещения слишком малы для показа";
    case TStillReason::NoResults:
        return "Движения нет: последний расчёт не завершён";
    case TStillReason::None:
        break;
    }
    return {};
}

void DrawDeformedShape(TCanvas& canvas, const TDeformedShape& shape, double theta, std::string_view separator,
                       std::vector<TPixel>& points) {
    canvas.SetFont("Courier new", 10, DeformedShapeColor);
    canvas.SetBrushColor(Colors::Black);
    if (shape.still != TStillReason::None) {
        canvas.TextOut(8, 8, StillText(shape.still, separator));
        return;
    }
    DeformedPoints(shape, theta, points);
    if (points.empty()) return;

    // Narrower than the white ring of the scheme, which stays visible beside it as the ring at rest.
    canvas.SetPen(TPenStyle::Solid, DeformedShapeColor, 3);
    canvas.Polyline(points.data(), points.size());

    // The loaded node, so that one sees which way the force's point goes.
    const TPixel load = points[shape.loadNode];
    canvas.SetBrushColor(DeformedShapeColor);
    canvas.FillRect(PixelAdd(load.x, -3), PixelAdd(load.y, -3), PixelAdd(load.x, 4), PixelAdd(load.y, 4));

    canvas.SetBrushColor(Colors::Black);
    canvas.TextOut(8, 8, MagnificationText(shape.magnification, separator));
}

double FramePhase(std::int64_t elapsedMs) {
    return 2 * Pi * static_cast<double>(elapsedMs % FramePeriodMs) / FramePeriodMs;
}
