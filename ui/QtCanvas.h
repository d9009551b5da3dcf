// The canvas on a QImage, or on any paint device through a painter given to it (an SVG generator, a
// PDF writer), painted with QPainter.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include "view/Canvas.h"

inline QColor ToQColor(TColor c) { return QColor(c.r, c.g, c.b); }

class TQtCanvas : public TCanvas {
public:
    explicit TQtCanvas(QImage& image);
    // Paints with an active painter on a picture of width by height pixels; the painter stays
    // active.
    TQtCanvas(QPainter& painter, int width, int height);

    void SetFont(const std::string& name, int points, TColor color) override;
    void SetPen(TPenStyle style, TColor color, int width) override;
    void SetPenColor(TColor color) override;
    void SetPenWidth(int width) override;
    void SetBrushColor(TColor color) override;
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override;

protected:
    void DrawLine(TPixel from, TPixel to) override;
    void DrawPolyline(const TPixel* points, std::size_t count) override;
    std::int64_t DrawText(TPixel topLeft, const std::string& text) override;

private:
    void ApplyPen();

    QPainter ownPainter_;
    QPainter& painter_;
    int width_, height_;
    QColor penColor_{Qt::black};
    int penWidth_ = 1;
    QColor brushColor_{Qt::white};
    QColor fontColor_{Qt::black};
    QPolygon polyline_;
};

// The part of the segment from a to b that lies within the rectangle [left, right] x [top, bottom],
// or false when none does. Exact for every 64-bit coordinate (long double holds them).
bool ClipSegment(TPixel a, TPixel b, double left, double top, double right, double bottom, QPointF& from, QPointF& to);
