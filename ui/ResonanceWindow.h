// The resonance curve: the frequency response of the ring for the current parameter set, with the
// bending frequencies of the unstressed thin ring for comparison and the refined resonances below.
#pragma once

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "model/FrequencySweep.h"

// The largest number of points of one curve.
inline constexpr int ResonanceMaxPoints = 20000;

// The chart view: reports the frequency under the pointer and a click into the plot area.
class TResponseChartView : public QChartView {
    Q_OBJECT

public:
    using QChartView::QChartView;
    // The frequency at a position of the view, and whether it lies inside the plot area.
    std::optional<double> FrequencyAt(QPoint viewPosition) const;
    // The view position of a point of the chart's value space.
    QPoint PositionOf(QPointF value) const;

signals:
    void hovered(double w);
    void clicked(double w);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TResonanceWindow : public QWidget {
    Q_OBJECT

public:
    using TReporter = std::function<void(const QString& title, const QString& message)>;

    TResonanceWindow(std::string separator, TReporter reporter);
    ~TResonanceWindow() override;

    // Shows the window for this parameter set (the range defaults to 1 .. max(600, 1.5 w) rad/s
    // with 1000 points at the first opening) and computes the curve.
    void Open(const TRingParams& params);
    // Recomputes the curve for this parameter set (after a calculation run).
    void Refresh(const TRingParams& params);
    // Whether a computation is still running.
    bool Busy() const { return busy_; }
    // The curve's data as tab-separated text with a header line.
    QString CurveText() const;

    QLineEdit *eFrom, *eTo, *eCount;
    QPushButton* bApply;
    TResponseChartView* chartView;
    QLineSeries *loadSeries, *maxSeries;
    QLabel* hoverLabel;
    QLabel* messageLabel;
    QTableWidget* resonanceTable;

    const std::vector<TSweepPoint>& Points() const { return points_; }
    const std::vector<TResonance>& Resonances() const { return resonances_; }

signals:
    // The user clicked the chart at this frequency.
    void frequencyPicked(double w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct TComputation {
        std::vector<TSweepPoint> points;
        std::vector<TResonance> resonances;
        std::optional<TFloatFaultKind> fault;
    };

    bool HandleKey(QKeyEvent* event);
    void Recompute();
    void StopWorker();
    void Deliver(unsigned generation, TComputation result);
    void ShowHover(double w);
    void ClearExtras();

    std::string separator_;
    TReporter reporter_;
    TRingParams params_;
    bool rangeSet_ = false;
    double from_ = 1, to_ = 600;
    int count_ = 1000;
    std::vector<TSweepPoint> points_;
    std::vector<TResonance> resonances_;
    std::vector<QAbstractSeries*> extras_; // the frequency line, the markers and their labels
    QValueAxis* axisX_;
    QLogValueAxis* axisY_;

    bool busy_ = false;
    unsigned generation_ = 0;
    std::shared_ptr<TSweepControl> cancel_;
    std::thread worker_;
};
