// The resonance curve: the frequency response of the ring for the current parameter set, with the
// bending frequencies of the unstressed thin ring for comparison and the refined resonances below.
#pragma once

#include <QLabel>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "model/Range.h"
#include "model/ResponseCurve.h"
#include "ui/ChartPane.h"
#include "ui/FileSaving.h"
#include "ui/PickTable.h"
#include "ui/PressureChart.h"
#include "ui/RangeRow.h"
#include "view/MeasuredCurve.h"
#include "view/NumberFormat.h"

class TResonanceWindow : public QWidget {
    Q_OBJECT

public:
    // Shows a message of this window; replaceable so that tests never block on a dialog.
    using TReporter = std::function<void(QWidget* parent, const QString& title, const QString& message)>;

    // The window opens beside the main window of `picture` and never over its boxes (the part right of
    // the picture); at the first opening the main window moves over when that makes room.
    TResonanceWindow(std::string separator, const QWidget* picture);

    void SetReporter(TReporter reporter) { reporter_ = std::move(reporter); }

    // The curve as a CSV table, or the chart as PNG, SVG or PDF, by the name's suffix (Ctrl+S;
    // ResonanceWindowFiles.cpp). False after a message.
    bool SaveCurve(const QString& fileName);
    void SetFileAsker(TFileAsker asker) { fileAsker_ = std::move(asker); }

    // Shows the window for this parameter set (the range defaults to 1 .. max(600, 1.5 w) rad/s
    // with 1000 points at the first opening) and computes the curve.
    void Open(const TRingParams& params);
    // Recomputes the curve for this parameter set (after a calculation run); a range the boxes do
    // not hold gives way to the last good one.
    void Refresh(const TRingParams& params);
    // After every run of the main window: a run that succeeded is followed (Refresh while the window
    // is shown); a run stopped at an input error or a fault (`refusedWhy`, the main window's message)
    // leaves both tabs without curves or tables, saying why in one line, and nothing is computed,
    // not even at F5 or "Пересчитать", until a run succeeds.
    void FollowRun(const TRingParams& params, const QString& refusedWhy);
    // Whether the window holds no results because the last run of the main window failed.
    bool Refused() const { return !refusedWhy_.isEmpty(); }
    // Whether a computation is still running (its first stages may already be on the screen).
    bool Busy() const { return pane->job->Busy(); }
    // The frequency range the curve is computed over (the resonance window's first range until it
    // has been opened).
    TRange CurveRangeFor(const TRingParams& params) const;
    // The last complete curve when it belongs to these inputs and this range.
    std::optional<TResponseCurve> CompleteCurve(const TRingParams& params, const TRange& range) const;
    // Whether this key would type into one of the range boxes (the main window's keys stay off it).
    bool TypesIntoRangeBox(const QKeyEvent* event) const;

    // A measured curve laid over the computed one ("Открыть измерение…", or a file dropped on the
    // window; ResonanceWindowMeasured.cpp), with its peaks and their zeta below the table. A file that
    // is not such a table gets one message naming its line and the fault, and nothing changes.
    bool OpenMeasured(const QString& fileName);
    void DropMeasured();
    const std::optional<TMeasuredCurve>& Measured() const { return measured_; }

    TRangeRow* rangeRow;
    TChartPane* pane; // the chart, its computation, the pointer line and the status line
    QLineSeries *loadSeries, *maxSeries;
    TPickTable* resonanceTable;
    // Every resonance of both families in the range, whatever the force's direction (one sweep).
    TPickTable* naturalTable;
    TPressureChart* pressureChart; // the second tab
    QLineSeries* measuredSeries;
    QPushButton *openMeasuredButton, *dropMeasuredButton;
    QLabel* measuredLabel; // the measured peaks with their zeta

    const std::vector<TSweepPoint>& Points() const { return shown_.curve.points; }
    const std::vector<TResonance>& Resonances() const { return shown_.curve.resonances; }
    const std::vector<TModeComparison>& Comparisons() const { return shown_.curve.comparisons; }
    // How far the curve on the screen has come.
    TCurveStage Stage() const { return shown_.stage; }
    // The modes marked by a dashed line, and those of them that carry an "n=" label.
    const std::vector<int>& MarkedModes() const { return markedModes_; }
    const std::vector<int>& LabelledModes() const { return labelledModes_; }

signals:
    // The user picked this frequency for the main window: a click on the chart, or a resonance row
    // (atResonance).
    void frequencyPicked(double w, bool atResonance);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // A curve as far as its computation has come, with the parameter set and the range it is of.
    struct TShownCurve {
        TRingParams params;
        TRange range{1, 600, 1000};
        TCurveStage stage = TCurveStage::Complete;
        TResponseCurve curve;
    };

    void CreateChart();
    void CreateTable();
    bool HandleKey(QKeyEvent* event);
    QString Text(double value, TNumberFormat format) const;
    // byUser: Enter or "Пересчитать" in this window; a bad range is then reported and nothing runs.
    void Recompute(bool byUser);
    void Start(const TRange& range);
    void Deliver(TShownCurve shown);
    void Show();
    void ShowFault(TFloatFaultKind fault);
    // No curve, no marks, no table.
    void ClearCurve();
    void ShowRefused();
    void ShowCurve();
    void SetAxes();
    void SetTicks();
    // About one tick per 80 pixels of the plot area.
    double XTicks() const;
    void DrawMarkers();
    void LabelMarkers();
    void FillTable();
    void FillNaturalTable();
    void ShowHover(double w);
    void AddExtra(QXYSeries* series, const QList<QPointF>& points, std::vector<QAbstractSeries*>& into);
    void CreateMeasured(QVBoxLayout* layout);
    // The measured curve's series, legend and peaks as they are now; its amplitudes widen [low, high].
    void ShowMeasured();
    void WidenForMeasured(double& low, double& high) const;

    std::string separator_;
    const QWidget* picture_;
    TReporter reporter_;
    TFileAsker fileAsker_;
    TRingParams params_;
    bool rangeSet_ = false;
    bool placedOnce_ = false;
    QString refusedWhy_;   // the main window's message after a failed run; empty after a good one
    TShownCurve shown_;    // on the screen
    TShownCurve complete_; // the last complete curve: a cancel or a failure returns to it
    std::optional<TMeasuredCurve> measured_;
    std::vector<int> markedModes_, labelledModes_;
    std::vector<QAbstractSeries*> markers_; // the dashed mode lines and the frequency line
    std::vector<QAbstractSeries*> labels_;  // the "n=" labels
    QLogValueAxis* axisY_;
    QCategoryAxis* decadeLabels_; // the labels of axisY_
    double yLow_ = 1e-12, yHigh_ = 1;
};
