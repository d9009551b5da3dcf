// The resonance curve: the frequency response of the ring for the current parameter set, with the
// bending frequencies of the unstressed thin ring for comparison and the refined resonances below.
#pragma once

#include <QLineSeries>
#include <QLogValueAxis>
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
#include "view/NumberFormat.h"

// The largest number of points of one curve.
inline constexpr int ResonanceMaxPoints = 20000;

// The window's texts that the help repeats: the titles of its two tabs, the range row, the chart pane, the table's
// columns with their tooltips, and what a double click on a row does.
extern const char* const CurveTabText;
extern const char* const PressureTabText;
extern const TRangeSpec CurveRange;
extern const TChartPaneTexts CurvePane;
struct TColumnText {
    const char* text;
    const char* tip;
};
extern const std::array<TColumnText, 7> ResonanceColumns;
// The columns of the list of natural frequencies of both families.
extern const std::array<TColumnText, 4> NaturalColumns;
extern const char* const ResonancePickTip;

// A row of the resonance table as the window shows it; the columns at P = 0 show "…" until the
// comparison is done (`compared`), and "—" where it found nothing. The last names the family and the
// mode ("в плоскости n = 3"), and marks the modes antisymmetric about the load point that a
// tangential force excites.
QStringList ResonanceRow(const TResonance& resonance, const TModeComparison& mode, bool compared,
                         const std::string& separator, TForceDirection force = TForceDirection::Radial);
// "в плоскости n = 3", "из плоскости n = 2", with the mark of a tangential force's in-plane modes.
QString FamilyModeText(const TModeComparison& mode, TForceDirection force);
// A row of the list of natural frequencies: the family and mode, the resonance, the thin ring's w_n of
// its family and the model's deviation from it at P = 0.
QStringList NaturalRow(const TResonance& resonance, const TModeComparison& mode, bool compared,
                       const std::string& separator, TForceDirection force);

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
    // Whether a computation is still running (its first stages may already be on the screen).
    bool Busy() const { return pane->job->Busy(); }
    // The frequency range the curve is computed over (the resonance window's first range until it
    // has been opened).
    TRange CurveRangeFor(const TRingParams& params) const;
    // The last complete curve when it belongs to these inputs and this range.
    std::optional<TResponseCurve> CompleteCurve(const TRingParams& params, const TRange& range) const;
    // Whether this key would type into one of the range boxes (the main window's keys stay off it).
    bool TypesIntoRangeBox(const QKeyEvent* event) const;

    TRangeRow* rangeRow;
    TChartPane* pane; // the chart, its computation, the pointer line and the status line
    QLineSeries *loadSeries, *maxSeries;
    TPickTable* resonanceTable;
    // Every resonance of both families in the range, whatever the force's direction (one sweep).
    TPickTable* naturalTable;
    TPressureChart* pressureChart; // the second tab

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

    std::string separator_;
    const QWidget* picture_;
    TReporter reporter_;
    TFileAsker fileAsker_;
    TRingParams params_;
    bool rangeSet_ = false;
    bool placedOnce_ = false;
    TShownCurve shown_;    // on the screen
    TShownCurve complete_; // the last complete curve: a cancel or a failure returns to it
    std::vector<int> markedModes_, labelledModes_;
    std::vector<QAbstractSeries*> markers_; // the dashed mode lines and the frequency line
    std::vector<QAbstractSeries*> labels_;  // the "n=" labels
    QLogValueAxis* axisY_;
    QCategoryAxis* decadeLabels_; // the labels of axisY_
    double yLow_ = 1e-12, yHigh_ = 1;
};
