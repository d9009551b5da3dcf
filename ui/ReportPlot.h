// A chart of the report drawn with a painter: the plot area inside a block of the page, its value
// ranges (a logarithmic y axis in whole decades), the grid with its numbers, the axes' titles, lines
// cut at the plot area and small labels.
#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <string>

class TPlot {
public:
    TPlot(QPainter& painter, const QRectF& block, double x0, double x1, double y0, double y1, bool logY);

    // The page's point of a value.
    QPointF Map(double x, double y) const;
    const QRectF& Area() const { return area_; }

    // The grid, the numbers of its lines, the frame and the axes' titles.
    void Axes(const QString& xTitle, const QString& yTitle, const std::string& separator);
    // A line through the points, cut at the plot area.
    void Line(const QList<QPointF>& values, const QPen& pen);
    // A small text just right of and above the value's point, inside the plot area on a white ground.
    void Label(double x, double y, const QString& text, const QColor& colour);

private:
    QPainter& painter_;
    QRectF area_;
    double x0_, x1_, y0_, y1_;
    bool logY_;
};
