/*
 * Draws lines, fills and text given in 64-bit pixel coordinates through a QPainter, either its own
 * on an image or one lent by the caller. Coordinates are clipped, clamped or rejected before they
 * are narrowed for Qt. A pen change reaches the painter at once, while the brush and font colours
 * wait in the canvas until a rectangle or a text is drawn, so they must be set before the drawing
 * they are meant for.
 */
#include "ui/QtCanvas.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QString>
#include <algorithm>

#include "view/FloatFault.h"

namespace {

// Qt's raster engine works in 32-bit fixed point: a coordinate far outside the picture must be
// clipped here, before it reaches the painter, or it would wrap around into the picture.
constexpr double kClipMargin = 16;
// Text starting farther out than 1048576 pixels on either axis is measured but not drawn, which
// keeps the casts to int in range.
constexpr std::int64_t kTextLimit = 1 << 20;

} // namespace

// With a = (-10, 5), b = (30, 5) and the rectangle 0..20 by 0..10, the left edge raises t0 to
// 10/40 = 0.25 and the right edge lowers t1 to 30/40 = 0.75, which gives (0, 5) to (20, 5).
bool ClipSegment(TPixel a, TPixel b, double left, double top, double right, double bottom, QPointF& from, QPointF& to) {
    // Liang-Barsky on the parameter t of a + t (b - a), 0 <= t <= 1.
    const long double x0 = a.x, y0 = a.y;
    // Widened before subtracting, since the difference of two 64-bit coordinates can overflow a
    // 64-bit integer.
    const long double dx = static_cast<long double>(b.x) - x0, dy = static_cast<long double>(b.y) - y0;
    long double t0 = 0, t1 = 1;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        // Parallel to this edge: the segment lies wholly on one side of it, and on the edge itself
        // counts as inside. A segment of zero length passes here four times and comes back as a
        // point.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const long double r = q[i] / p[i];
        // A negative p means the segment enters through this edge, which can only raise t0; a
        // positive one means it leaves, which can only lower t1. Once they would cross, nothing is
        // left inside.
        if (p[i] < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    from = QPointF(static_cast<double>(x0 + t0 * dx), static_cast<double>(y0 + t0 * dy));
    to = QPointF(static_cast<double>(x0 + t1 * dx), static_cast<double>(y0 + t1 * dy));
    return true;
}

// The drawings' pixels are the image's device-independent ones: on an image of a device pixel ratio above
// 1 the painter draws them at the finer pixels.
TQtCanvas::TQtCanvas(QImage& image)
    : painter_(ownPainter_), width_(image.deviceIndependentSize().toSize().width()),
      height_(image.deviceIndependentSize().toSize().height()) {
    TFloatFlagsKeeper keep;
    // The canvas's own painter stays active until the canvas is destroyed, so the image must
    // outlive it.
    painter_.begin(&image);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setBackgroundMode(Qt::OpaqueMode);
    ApplyPen();
}

TQtCanvas::TQtCanvas(QPainter& painter, int width, int height) : painter_(painter), width_(width), height_(height) {
    TFloatFlagsKeeper keep;
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // Opaque mode makes the painter fill the background behind text, which DrawText relies on for
    // its brush-coloured box.
    painter_.setBackgroundMode(Qt::OpaqueMode);
    ApplyPen();
}

// Rebuilds the whole pen from the stored colour and width, so changing one of them keeps the
// other.
void TQtCanvas::ApplyPen() {
    QPen pen(penColor_);
    pen.setWidth(penWidth_);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter_.setPen(pen);
}

void TQtCanvas::SetFont(const std::string& name, int points, TColor color) {
    TFloatFlagsKeeper keep;
    QFont font(QString::fromStdString(name));
    font.setPointSize(points);
    font.setStyleHint(QFont::TypeWriter);
    painter_.setFont(font);
    fontColor_ = ToQColor(color);
}

void TQtCanvas::SetPen(TPenStyle, TColor color, int width) {
    TFloatFlagsKeeper keep;
    penColor_ = ToQColor(color);
    penWidth_ = width;
    ApplyPen();
}

void TQtCanvas::SetPenColor(TColor color) {
    TFloatFlagsKeeper keep;
    penColor_ = ToQColor(color);
    ApplyPen();
}

void TQtCanvas::SetPenWidth(int width) {
    TFloatFlagsKeeper keep;
    penWidth_ = width;
    ApplyPen();
}

void TQtCanvas::SetBrushColor(TColor color) { brushColor_ = ToQColor(color); }

// The right and bottom edges are excluded. Clamping turns a rectangle wholly outside into an empty
// one: on a width of 100, 120..150 becomes 100..100 and is not painted, nor is one with its edges
// reversed.
void TQtCanvas::FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) {
    TFloatFlagsKeeper keep;
    const std::int64_t l = std::clamp<std::int64_t>(left, 0, width_);
    const std::int64_t t = std::clamp<std::int64_t>(top, 0, height_);
    const std::int64_t r = std::clamp<std::int64_t>(right, 0, width_);
    const std::int64_t b = std::clamp<std::int64_t>(bottom, 0, height_);
    if (r > l && b > t) painter_.fillRect(QRect(int(l), int(t), int(r - l), int(b - t)), brushColor_);
}

void TQtCanvas::DrawLine(TPixel from, TPixel to) {
    TFloatFlagsKeeper keep;
    QPointF a, b;
    // The margin puts the cut ends outside the picture, so their round caps stay unseen for pens
    // narrower than 32 pixels.
    if (!ClipSegment(from, to, -kClipMargin, -kClipMargin, width_ + kClipMargin, height_ + kClipMargin, a, b)) return;
    painter_.drawLine(a, b);
}

void TQtCanvas::DrawPolyline(const TPixel* points, std::size_t count) {
    // A wide pen strokes one polyline several times faster than its segments one by one; a point far
    // outside needs the clipping of the segments.
    const auto inside = [&](TPixel p) {
        return p.x >= -kClipMargin && p.x <= width_ + kClipMargin && p.y >= -kClipMargin &&
               p.y <= height_ + kClipMargin;
    };
    if (!std::all_of(points, points + count, inside)) {
        TCanvas::DrawPolyline(points, count);
        return;
    }
    TFloatFlagsKeeper keep;
    polyline_.resize(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) polyline_[int(i)] = QPoint(int(points[i].x), int(points[i].y));
    painter_.drawPolyline(polyline_);
}

std::int64_t TQtCanvas::DrawText(TPixel topLeft, const std::string& text) {
    TFloatFlagsKeeper keep;
    const QString s = QString::fromStdString(text);
    const QFontMetrics metrics(painter_.font(), painter_.device());
    const int width = metrics.horizontalAdvance(s);
    // The width is returned even when nothing is drawn, so a caller placing text after this one
    // gets the same position.
    if (topLeft.x < -kTextLimit || topLeft.x > kTextLimit || topLeft.y < -kTextLimit || topLeft.y > kTextLimit)
        return width;
    // Saved and restored because the text colour replaces the pen that later lines need.
    painter_.save();
    painter_.setPen(fontColor_);
    painter_.setBackground(brushColor_);
    painter_.drawText(QRect(int(topLeft.x), int(topLeft.y), width + 1, metrics.height()),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, s);
    painter_.restore();
    return width;
}

std::string TQtCanvas::Translate(const char* context, const char* source) const {
    return QCoreApplication::translate(context, source).toStdString();
}
