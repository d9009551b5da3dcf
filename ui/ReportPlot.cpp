/*
 * Places value ranges on a part of the page and draws a chart there. The constructor fixes the
 * plot area and the ranges, and Axes, Line and Label put their values through Map, so they agree
 * on one scale. What is drawn later covers what was drawn before, so the order of the calls
 * decides what stays visible. The drawing methods save and restore the painter, which keeps fonts,
 * pens and clipping inside them.
 */
#include "ui/ReportPlot.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/ReportPages.h"
#include "view/ChartAxis.h"
#include "view/NumberFormat.h"

// The strips taken off the block hold the texts: 62 at the left for the y numbers, 20 above for
// the y title, 34 below for the x numbers and their title.
TPlot::TPlot(QPainter& painter, const QRectF& block, double x0, double x1, double y0, double y1, bool logY)
    : painter_(painter), area_(block.adjusted(62, 20, -12, -34)), x0_(x0), x1_(x1), y0_(y0), y1_(y1), logY_(logY) {}

// Page coordinates grow downwards, hence the subtraction from the bottom. On a logarithmic axis
// from 1e-6 to 1e-2 the value 1e-4 gives (-4 + 6) / 4 = 0.5, half way up. Values and limits must
// be above zero there, and neither range may be empty.
QPointF TPlot::Map(double x, double y) const {
    const double tx = (x - x0_) / (x1_ - x0_);
    const double ty =
        logY_ ? (std::log10(y) - std::log10(y0_)) / (std::log10(y1_) - std::log10(y0_)) : (y - y0_) / (y1_ - y0_);
    return {area_.left() + tx * area_.width(), area_.bottom() - ty * area_.height()};
}

void TPlot::Axes(const QString& xTitle, const QString& yTitle, const std::string& separator) {
    painter_.save();
    painter_.setFont(ReportFont(7.5));
    painter_.setPen(QPen(ReportGrid, 0.5, Qt::DotLine));
    auto label = [&](double v) { return QString::fromStdString(FormatNumber(v, TNumberFormat::General, separator)); };
    const double xStep = TickStep(x1_ - x0_, 8);
    // Starts at the first multiple of the step not below x0: from 1 with a step of 100 that is
    // ceil(0.01) * 100 = 100. The tolerance keeps the last tick when repeated adding lands
    // slightly past x1.
    for (double t = std::ceil(x0_ / xStep) * xStep; t <= x1_ + xStep * 1e-9; t += xStep) {
        const double x = Map(t, logY_ ? y0_ : y0_).x();
        painter_.setPen(QPen(ReportGrid, 0.5, Qt::DotLine));
        painter_.drawLine(QPointF(x, area_.top()), QPointF(x, area_.bottom()));
        painter_.setPen(ReportInk);
        painter_.drawText(QRectF(x - 40, area_.bottom() + 2, 80, 12), Qt::AlignHCenter | Qt::AlignTop,
                          label(std::abs(t) < xStep * 1e-9 ? 0 : t));
    }
    std::vector<double> yTicks;
    if (logY_) {
        // One tick for each whole power of ten; the tolerance keeps 1e-3 even if its logarithm
        // comes out just above -3.
        for (double e = std::ceil(std::log10(y0_) - 1e-9); e <= std::log10(y1_) + 1e-9; ++e)
            yTicks.push_back(std::pow(10.0, e));
    } else {
        const double yStep = TickStep(y1_ - y0_, 6);
        for (double t = std::ceil(y0_ / yStep) * yStep; t <= y1_ + yStep * 1e-9; t += yStep)
            yTicks.push_back(std::abs(t) < yStep * 1e-9 ? 0 : t);
    }
    for (double t : yTicks) {
        const double y = Map(x0_, t).y();
        painter_.setPen(QPen(ReportGrid, 0.5, Qt::DotLine));
        painter_.drawLine(QPointF(area_.left(), y), QPointF(area_.right(), y));
        painter_.setPen(ReportInk);
        const QString text =
            logY_ ? QString::fromStdString(DecadeLabel(static_cast<int>(std::lround(std::log10(t))))) : label(t);
        painter_.drawText(QRectF(area_.left() - 60, y - 6, 56, 12), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    painter_.setPen(QPen(ReportInk, 1));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(area_);
    painter_.drawText(QRectF(area_.left(), area_.bottom() + 14, area_.width(), 14), Qt::AlignHCenter | Qt::AlignTop,
                      xTitle);
    painter_.drawText(QRectF(area_.left() - 60, area_.top() - 20, area_.width() + 60, 12),
                      Qt::AlignLeft | Qt::AlignBottom, yTitle);
    painter_.restore();
}

void TPlot::Line(const QList<QPointF>& values, const QPen& pen) {
    QPolygonF points;
    for (const QPointF& v : values) points << Map(v.x(), v.y());
    painter_.save();
    painter_.setClipRect(area_);
    painter_.setPen(pen);
    painter_.drawPolyline(points);
    painter_.restore();
}
void TPlot::Label(double x, double y, const QString& text, const QColor& colour) {
    painter_.save();
    painter_.setFont(ReportFont(7.5));
    painter_.setPen(colour);
    const QPointF at = Map(x, y);
    // Inside the plot area, below its frame, on a white ground of its own: no grid line runs through it.
    const QRectF bound = painter_.fontMetrics().boundingRect(text).adjusted(-1, 0, 1, 0);
    QRectF box(at.x() + 2, std::max(at.y() - bound.height(), area_.top() + 1.5), bound.width(), bound.height());
    // Moved left as a whole when it would cross the right edge, so the text keeps its width.
    box.moveRight(std::min(box.right(), area_.right() - 1.5));
    painter_.fillRect(box, Qt::white);
    painter_.drawText(box, Qt::AlignCenter, text);
    painter_.restore();
}
