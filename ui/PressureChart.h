// The resonance frequencies against the pressure: the bending resonances of the resonance window's
// frequency range followed over a range of pressures, beside the thin-ring theory, with the critical
// pressure and the pressures at which a resonance crosses the working frequency w.
#pragma once

#include <QLabel>
#include <QLineSeries>
#include <QValueAxis>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "model/PressureTrace.h"
#include "ui/ChartPane.h"
#include "ui/ChartTexts.h"
#include "ui/ElidedLabel.h"
#include "ui/PickTable.h"
#include "ui/RangeRow.h"
#include "view/NumberFormat.h"

class TPressureChart : public QWidget {
    Q_OBJECT

public:
    using TReporter = std::function<void(QWidget* parent, const QString& title, const QString& message)>;

    TPressureChart(std::string separator, QWidget* parent);

    void SetReporter(TReporter reporter) { reporter_ = std::move(reporter); }

    // The parameter set of the main window and the frequency range of the resonance curve. The
    // lines at w and P follow at once; the curves are traced again when anything else that moves a
    // resonance has changed, as soon as the chart is shown.
    void SetInput(const TRingParams& params, double wFrom, double wTo);
    // After a run of the main window that failed: no curves, no lines, no notes, no crossings, the
    // one line of why in place of the chart (the whole message in its tooltip), and nothing traced
    // until SetInput brings the inputs of a good run.
    void ShowRefused(const QString& line, const QString& whole);
    // The pressures the curves are traced over for this parameter set: the default range while the
    // boxes hold it, else the boxes' range.
    TRange PressureRangeFor(const TRingParams& params) const;
    // The traced curves when they belong to these inputs, this frequency range and these pressures.
    std::optional<TPressureTrace> CurrentTrace(const TRingParams& params, double wFrom, double wTo,
                                               const TRange& range) const;
    // Whether a computation is still running.
    bool Busy() const { return pane->job->Busy(); }

    const TPressureTrace& Trace() const { return trace_; }
    // The out-of-plane modes of a free ring, traced with the in-plane ones; none for a ring held in its plane.
    const std::optional<TPressureTrace>& OutOfPlaneTrace() const { return outOfPlane_; }
    // Their curves, dash-dotted, and the thin ring beside each, in the order of OutOfPlaneTrace()->modes.
    const std::vector<QLineSeries*>& OutOfPlaneSeries() const { return outTraced_; }
    const std::vector<TPressureCrossing>& CrossingsAtW() const { return crossings_; }
    // The theory curve drawn beside each traced mode, in the order of Trace().modes.
    const std::vector<QLineSeries*>& TheorySeries() const { return theory_; }
    const std::vector<QLineSeries*>& TracedSeries() const { return traced_; }
    // The labels at the curves' ends, in the order of Trace().modes.
    const std::vector<QAbstractSeries*>& EndLabels() const { return endLabels_; }

    TRangeRow* rangeRow;
    TElidedLabel* criticalLabel; // the critical pressure and the thin ring: two lines, all of it in its tooltip
    TChartPane* pane;            // the chart, its computation, the pointer line and the status line
    TElidedLabel* notesLabel;    // why curves stop, or why there are none: one line, all of it in its tooltip
    TPickTable* crossingTable;

signals:
    // The user picked this pressure for the main window: a click on the chart, or a crossing row
    // (atResonance: the main window's w is a resonance there).
    void pressurePicked(double P, bool atResonance);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateChart();
    QString Text(double value, TNumberFormat format) const;
    // The range boxes' texts, to tell whether they still hold the defaults.
    QString BoxTexts() const;
    void WriteDefaultRange();
    void Recompute(bool byUser);
    void Start(const TRange& range);
    void Deliver(TFamilyTraces traces);
    void ShowCurves();
    void DrawLines();
    void ShowCritical();
    // How far the thin ring lies from each traced curve, for the text under the chart.
    QString TheoryNote() const;
    void ShowNotes();
    void FillCrossings();
    void ShowHover(double P);

    std::string separator_;
    TReporter reporter_;
    TRingParams params_;
    double wFrom_ = 1, wTo_ = 600;
    bool haveInput_ = false;
    bool stale_ = true;      // the curves belong to other inputs than the current ones
    TRange range_{0, 1, 51}; // the range of the curves, shown or on their way
    QString defaultTexts_;   // the range boxes as last filled with the defaults
    TPressureTrace trace_;
    std::optional<TPressureTrace> outOfPlane_;
    std::vector<TPressureCrossing> crossings_;
    std::vector<QLineSeries*> traced_, theory_;
    std::vector<QAbstractSeries*> endLabels_; // "n=…" at the end of each traced curve
    std::vector<QLineSeries*> outTraced_, outTheory_;
    std::vector<QLineSeries*> lines_; // the lines at w, at P and at the critical pressure
    QValueAxis* axisY_;
};
