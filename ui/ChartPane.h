// The chart of a tab of the resonance window with what goes with it, top to bottom: the chart view,
// the message in its place when nothing could be computed, the progress row of the computation, the
// pointer line and the status line.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

#include "ui/BackgroundJob.h"
#include "ui/ValueChartView.h"
#include "view/ResonanceTables.h"

class TChartPane : public QWidget {
    Q_OBJECT

public:
    // owner: the pane's first parent, which shows the busy cursor while a computation runs.
    TChartPane(const TChartPaneTexts& texts, QWidget* owner);

    // The chart, or the message in its place.
    void ShowChart();
    void ShowMessage(const QString& message);
    // The status line's text; an empty text hides the line.
    void SetStatus(const QString& text);
    // The pointer line back to its hint: its values belonged to the chart before.
    void ResetPointer();

    TValueChartView* chartView;
    QLabel* messageLabel; // in place of the chart
    TBackgroundJob* job;  // the computation and its progress row
    QLabel* hoverLabel;   // the pointer line
    QLabel* statusLabel;  // the range in use when the boxes hold a bad one, or a stopped computation

signals:
    // A cancel or an exception stopped the computation; the status line says so.
    void interrupted();
    // The exception's message, after `interrupted`.
    void failed(const QString& what);

private:
    void Interrupt(const char* why);

    TChartPaneTexts texts_;
};
