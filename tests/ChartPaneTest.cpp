/*
 * Checks the chart pane's switch between chart and message, its status line, its pointer hint and
 * how it reports a stopped background job. Each test gets a new pane inside a shown owner window.
 * The fixture turns the pane's two signals into strings in one list, so a single comparison checks
 * their order, their text and the status line together.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "tests/HangGuard.h"
#include "ui/ChartPane.h"

namespace {

// The first text becomes the x axis title, the third the pointer line's hint, and the fourth ends
// the status line of a stopped computation, with a full stop added.
const TChartPaneTexts kTexts{"x, м", "Расчёт:", "Щелчок задаёт x", "показан прежний график"};

class ChartPaneTest : public ::testing::Test {
protected:
    QWidget owner;
    // Owned by owner through Qt's parent link, so the fixture never deletes it.
    TChartPane* pane;
    std::vector<std::string> events; // the pane's signals in their order, with the status line at each

    void SetUp() override {
        pane = new TChartPane(kTexts, &owner);
        (new QVBoxLayout(&owner))->addWidget(pane);
        // A child of a hidden window reports isVisible() as false, so the visibility checks need
        // the owner shown.
        owner.show();
        // The lambda runs inside the emit, so a status set only after the signal would be recorded
        // wrongly and fail the comparison.
        QObject::connect(pane, &TChartPane::interrupted, [this] {
            events.push_back("interrupted, status «" + pane->statusLabel->text().toStdString() + "»");
        });
        QObject::connect(pane, &TChartPane::failed, [this](const QString& what) {
            events.push_back("failed: " + what.toStdString() + ", status «" + pane->statusLabel->text().toStdString() +
                             "»");
        });
    }
    void WaitUntilDone() {
        // qWaitFor keeps processing events while it polls, so results queued from the worker can
        // arrive.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !pane->job->Busy(); }, HangGuardMs(0.1)));
    }
};

TEST_F(ChartPaneTest, TheMessageTakesThePlaceOfTheChart) {
    EXPECT_TRUE(pane->chartView->isVisible());
    EXPECT_FALSE(pane->messageLabel->isVisible());
    EXPECT_EQ(pane->chartView->axisX->titleText().toStdString(), "x, м");
    pane->ShowMessage(QString::fromUtf8("График не построен: деление на ноль"));
    EXPECT_FALSE(pane->chartView->isVisible());
    EXPECT_TRUE(pane->messageLabel->isVisible());
    EXPECT_EQ(pane->messageLabel->text().toStdString(), "График не построен: деление на ноль");
    pane->ShowChart();
    EXPECT_TRUE(pane->chartView->isVisible());
    EXPECT_FALSE(pane->messageLabel->isVisible());
}

TEST_F(ChartPaneTest, TheStatusLineShowsOnlyWhenItHasSomethingToSay) {
    EXPECT_FALSE(pane->statusLabel->isVisible());
    pane->SetStatus(QString::fromUtf8("Диапазон плох."));
    EXPECT_TRUE(pane->statusLabel->isVisible());
    EXPECT_EQ(pane->statusLabel->text().toStdString(), "Диапазон плох.");
    pane->SetStatus(QString());
    EXPECT_FALSE(pane->statusLabel->isVisible());
}

TEST_F(ChartPaneTest, ThePointerLineGoesBackToItsHint) {
    EXPECT_EQ(pane->hoverLabel->text().toStdString(), "Щелчок задаёт x");
    pane->hoverLabel->setText("x = 5");
    pane->ResetPointer();
    EXPECT_EQ(pane->hoverLabel->text().toStdString(), "Щелчок задаёт x");
}

// A cancel and an exception each stop the computation with a status line naming what stays on the
// screen; an exception's message follows for the tab to report.
TEST_F(ChartPaneTest, AStoppedComputationSaysSoInTheStatusLine) {
    // This work ends only when cancel is set.
    pane->job->Start(1, [](TSweepControl& control, const TBackgroundJob::TDeliver&) {
        while (!control.cancel) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    // Nothing waits after the click: the signal must have come by the time mouseClick returns.
    QTest::mouseClick(pane->job->bCancel, Qt::LeftButton);
    EXPECT_EQ(events, std::vector<std::string>{"interrupted, status «Расчёт прерван: показан прежний график.»"});
    EXPECT_TRUE(pane->statusLabel->isVisible());
    EXPECT_EQ(pane->statusLabel->text().toStdString(), "Расчёт прерван: показан прежний график.");

    // Clears the cancel's traces, so what follows can come only from the exception.
    events.clear();
    pane->SetStatus(QString());
    pane->job->Start(1, [](TSweepControl&, const TBackgroundJob::TDeliver&) { throw std::runtime_error("сбой"); });
    WaitUntilDone();
    EXPECT_EQ(events, (std::vector<std::string>{"interrupted, status «Расчёт не удался: показан прежний график.»",
                                                "failed: сбой, status «Расчёт не удался: показан прежний график.»"}));
    EXPECT_TRUE(pane->statusLabel->isVisible());
}

} // namespace
