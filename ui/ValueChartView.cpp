#include "ui/ValueChartView.h"

#include <QLegendMarker>
#include <QLocale>
#include <QMouseEvent>
#include <cmath>

#include "view/ChartAxis.h"

TValueChartView::TValueChartView(const QString& xTitle, QWidget* parent) : QChartView(new QChart(), parent) {
    // Axis numbers in the user's decimal separator, without group separators that a comma locale
    // could not tell from it.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart()->setLocale(locale);
    chart()->setLocalizeNumbers(true);
    axisX = new QValueAxis();
    axisX->setTitleText(xTitle);
    axisX->setLabelFormat("%.6g"); // localized numbers need an explicit precision
    chart()->addAxis(axisX, Qt::AlignBottom);
    chart()->legend()->setAlignment(Qt::AlignTop);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    setCursor(Qt::CrossCursor);
}

std::optional<double> TValueChartView::ValueAt(QPoint viewPosition) const {
    const QPointF scene = mapToScene(viewPosition);
    const QPointF inChart = chart()->mapFromScene(scene);
    if (!chart()->plotArea().contains(inChart)) return std::nullopt;
    return chart()->mapToValue(inChart).x();
}

QPoint TValueChartView::PositionOf(QPointF value) const {
    return mapFromScene(chart()->mapToScene(chart()->mapToPosition(value)));
}

void TValueChartView::AddSeries(QAbstractSeries* series, QAbstractAxis* axisY, bool listed) {
    chart()->addSeries(series);
    series->attachAxis(axisX);
    series->attachAxis(axisY);
    if (!listed) {
        for (QLegendMarker* marker : chart()->legend()->markers(series)) marker->setVisible(false);
    }
}

void TValueChartView::mouseMoveEvent(QMouseEvent* event) {
    if (const auto x = ValueAt(event->position().toPoint())) emit hovered(*x);
    QChartView::mouseMoveEvent(event);
}

void TValueChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (const auto x = ValueAt(event->position().toPoint())) emit clicked(*x);
    }
    QChartView::mouseReleaseEvent(event);
}

void SetRoundTicks(QValueAxis* axis, double ticks) { SetRoundRange(axis, axis->min(), axis->max(), ticks); }

void SetRoundRange(QValueAxis* axis, double from, double to, double ticks) {
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    // The axis makes an item for every tick at once: a wide range under the step of a narrow one (the
    // first curve's 1 .. 600 under the step 0.2 of the empty chart's 0 .. 1) would make thousands,
    // which took the first curve over a second. The step grows before the range does and shrinks
    // after it.
    const double step = TickStep(to - from, ticks);
    if (step >= axis->tickInterval()) {
        axis->setTickInterval(step);
        axis->setRange(from, to);
    } else {
        axis->setRange(from, to);
        axis->setTickInterval(step);
    }
    axis->setLabelFormat(QString("%.%1f").arg(TickDecimals(step)));
}

QCategoryAxis* AddDecadeLabels(QChart* chart, QLogValueAxis* axis, Qt::Alignment alignment) {
    auto* labels = new QCategoryAxis();
    labels->setTitleText(axis->titleText());
    labels->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    chart->addAxis(labels, alignment);
    chart->addAxis(axis, alignment);
    axis->setVisible(false);
    return labels;
}

void SetDecadeRange(QCategoryAxis* labels, QLogValueAxis* axis, double low, double high) {
    axis->setRange(low, high);
    const int first = static_cast<int>(std::lround(std::log10(low))),
              last = static_cast<int>(std::lround(std::log10(high)));
    for (const QString& label : labels->categoriesLabels()) labels->remove(label);
    // The category before the first decade only gives the first label its place.
    labels->setStartValue(first - 1);
    for (int e = first; e <= last; ++e) labels->append(QString::fromStdString(DecadeLabel(e)), e);
    labels->setRange(first, last);
}
