#include "ui/ChartPane.h"
#include "ui/Tr.h"

#include <QVBoxLayout>

namespace {

// The least height of a chart: its axis titles and tick labels stay readable however many lines the
// labels around it take.
constexpr int kLeastChartHeight = 260;

} // namespace

TChartPane::TChartPane(const TChartPaneTexts& texts, QWidget* owner) : QWidget(owner), texts_(texts) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    chartView = new TValueChartView(Tr("ringvib", texts.xTitle), this);
    chartView->setMinimumHeight(kLeastChartHeight);
    layout->addWidget(chartView, 1);
    messageLabel = new QLabel(this);
    messageLabel->setObjectName("messageLabel");
    messageLabel->setAlignment(Qt::AlignCenter);
    // A long message breaks into lines rather than widening the window past the screen.
    messageLabel->setWordWrap(true);
    messageLabel->setStyleSheet("color: maroon; font-weight: bold;");
    messageLabel->hide();
    layout->addWidget(messageLabel, 1);

    job = new TBackgroundJob(Tr("ringvib", texts.working), owner);
    // The progress row keeps its place while hidden, so that the chart above it does not jump in
    // height whenever a computation runs longer than the row's delay.
    QSizePolicy rowPolicy = job->sizePolicy();
    rowPolicy.setRetainSizeWhenHidden(true);
    job->setSizePolicy(rowPolicy);
    layout->addWidget(job);
    connect(job, &TBackgroundJob::cancelled, this,
            [this] { Interrupt(QT_TRANSLATE_NOOP("ringvib", "Расчёт прерван")); });
    connect(job, &TBackgroundJob::failed, this, [this](const QString& what) {
        Interrupt(QT_TRANSLATE_NOOP("ringvib", "Расчёт не удался"));
        emit failed(what);
    });

    hoverLabel = new QLabel(Tr("ringvib", texts.hint), this);
    hoverLabel->setObjectName("hoverLabel");
    hoverLabel->setWordWrap(true); // a narrow window beside the main window breaks the line
    layout->addWidget(hoverLabel);
    statusLabel = new QLabel(this);
    statusLabel->setObjectName("statusLabel");
    statusLabel->setStyleSheet("color: maroon;");
    statusLabel->setWordWrap(true);
    statusLabel->hide();
    layout->addWidget(statusLabel);
}

void TChartPane::ShowChart() {
    messageLabel->setToolTip({});
    messageLabel->hide();
    chartView->show();
}

void TChartPane::ShowMessage(const QString& message) {
    chartView->hide();
    messageLabel->setText(message);
    messageLabel->show();
}

void TChartPane::SetStatus(const QString& text) {
    statusLabel->setText(text);
    statusLabel->setVisible(!text.isEmpty());
}

void TChartPane::ResetPointer() { hoverLabel->setText(Tr("ringvib", texts_.hint)); }

void TChartPane::Interrupt(const char* why) {
    SetStatus(QString::fromUtf8("%1: %2.").arg(Tr("ringvib", why), Tr("ringvib", texts_.keptWhat)));
    emit interrupted();
}
