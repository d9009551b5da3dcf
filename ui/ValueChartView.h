// A chart of values over an x axis of plain numbers (the frequency of the resonance curve, the
// pressure of the traced resonances) that reports the x value under the pointer and a click.
#pragma once

#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChartView>
#include <QLogValueAxis>
#include <QValueAxis>
#include <optional>
#include <vector>

class TValueChartView : public QChartView {
    Q_OBJECT

public:
    // A view of a new chart with its x axis (titled, at the bottom) and the legend at the top; the
    // axis numbers in the user's decimal separator.
    TValueChartView(const QString& xTitle, QWidget* parent);

    // The x value at a position of the view, and whether it lies inside the plot area.
    std::optional<double> ValueAt(QPoint viewPosition) const;
    // The view position of a point of the chart's value space.
    QPoint PositionOf(QPointF value) const;

    // Adds a series on the x axis and `axisY`; listed: with an entry in the legend (a marker line or
    // a label has none).
    void AddSeries(QAbstractSeries* series, QAbstractAxis* axisY, bool listed);
    // Removes the series from the chart and deletes them.
    template <class TSeries> void RemoveSeries(std::vector<TSeries*>& series) {
        for (TSeries* s : series) {
            chart()->removeSeries(s);
            delete s;
        }
        series.clear();
    }

    QValueAxis* axisX;

signals:
    void hovered(double x);
    void clicked(double x);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Ticks at round values (see TickStep), about `ticks` of them over the axis' range, anchored at zero,
// labelled in plain decimals (TickDecimals) with the chart's decimal separator.
void SetRoundTicks(QValueAxis* axis, double ticks);
// The axis' range from `from` to `to` with round ticks, about `ticks` of them.
void SetRoundRange(QValueAxis* axis, double from, double to, double ticks);

// The labels of a logarithmic axis, one per decade ("1e-03", DecadeLabel): Qt would write them with
// the exponent letter of the locale ("1E-03" under ru_RU). An axis of categories over log10 of the
// values carries them, with the grid, the title and the alignment of `axis`, which itself stays
// hidden and only maps the series.
QCategoryAxis* AddDecadeLabels(QChart* chart, QLogValueAxis* axis, Qt::Alignment alignment);
// Both axes over the decades from `low` to `high` (powers of ten).
void SetDecadeRange(QCategoryAxis* labels, QLogValueAxis* axis, double low, double high);
