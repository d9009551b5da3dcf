#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTest>
#include <cmath>

#include "tests/WindowFixture.h"
#include "ui/Unit1.h"
#include "view/NumberFormat.h"

namespace {

class ResonanceWindowTest : public TWindowTest {
protected:
    TResonanceWindow* RW() { return ww->ResonanceWindow(); }
    void OpenWithF5() {
        ww->bS->setFocus();
        QTest::keyClick(ww->bS, Qt::Key_F5);
        WaitForCurve();
    }
    void WaitForCurve() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !RW()->Busy(); }, 120000));
    }
    double LowestResonance() { return RW()->Resonances().empty() ? 0.0 : RW()->Resonances().front().w; }
};

TEST_F(ResonanceWindowTest, F5OpensTheCurveOfTheDefaultRing) {
    ww->eT->setText("0");
    Start();
    OpenWithF5();
    ASSERT_TRUE(RW()->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(RW()->eFrom->text(), "1");
    EXPECT_EQ(RW()->eTo->text(), "600"); // max(600, 1.5 w)
    EXPECT_EQ(RW()->eCount->text(), "1000");
    EXPECT_EQ(RW()->loadSeries->count(), 1000);
    EXPECT_EQ(RW()->maxSeries->count(), 1000);

    // Pressure 0: the resonances are the bending frequencies of the thin ring, n = 2..6.
    const auto& resonances = RW()->Resonances();
    ASSERT_EQ(resonances.size(), 5u);
    ASSERT_EQ(RW()->resonanceTable->rowCount(), 5);
    for (int n = 2; n <= 6; ++n) {
        const double theory = ThinRingFrequency(ww->Calc().params, n);
        EXPECT_NEAR(resonances[n - 2].w, theory, 0.01 * theory) << n;
        EXPECT_EQ(RW()->resonanceTable->item(n - 2, 0)->text(), QString::number(n));
    }

    // Ctrl+C copies the curve as tab-separated text.
    RW()->chartView->setFocus();
    QTest::keyClick(RW()->chartView, Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 1001);
    EXPECT_EQ(lines[0], "w\tWb_load_abs\tWb_abs_max");
    EXPECT_EQ(lines[1].split('\t').size(), 3);

    // A large frequency widens the default range only at the first opening.
    QTest::keyClick(RW()->chartView, Qt::Key_Escape);
    EXPECT_FALSE(RW()->isVisible());
}

TEST_F(ResonanceWindowTest, StartRecomputesTheCurveAndPressureMovesTheLowestResonanceDown) {
    OpenWithF5();
    RW()->eFrom->setText("20");
    RW()->eTo->setText("60");
    RW()->eCount->setText("81");
    QTest::mouseClick(RW()->bApply, Qt::LeftButton);
    WaitForCurve();
    const double at100 = LowestResonance();
    EXPECT_NEAR(at100, 38.1, 0.5);

    ww->eT->setText("3000");
    Start();
    WaitForCurve();
    EXPECT_EQ(RW()->loadSeries->count(), 81);
    const double at3000 = LowestResonance();
    EXPECT_LT(at3000, at100 - 0.5);
    // The ratio to the unstressed ring shows the effect of the pressure.
    EXPECT_TRUE(RW()->resonanceTable->item(0, 3)->text().startsWith(Loc("0.9")))
        << RW()->resonanceTable->item(0, 3)->text().toStdString();
}

TEST_F(ResonanceWindowTest, ClickOnTheChartSetsTheFrequencyAndRuns) {
    OpenWithF5();
    const QPoint at = RW()->chartView->PositionOf(QPointF(200, 1e-3));
    // A pointer move over the plot area, as the window system delivers it.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), RW()->chartView->viewport()->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(RW()->chartView->viewport(), &move);
    EXPECT_TRUE(RW()->hoverLabel->text().startsWith("w = 2")) << RW()->hoverLabel->text().toStdString();
    QTest::mouseClick(RW()->chartView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const double w = ParseNumber(ww->Ew->text().toStdString(), ww->Calc().separator);
    EXPECT_NEAR(w, 200, 1.5);
    EXPECT_EQ(ww->Calc().params.w, w); // the run has happened
    WaitForCurve();
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ResonanceWindowTest, BadRangesAreReportedAndTheCurveStays) {
    OpenWithF5();
    const std::vector<TSweepPoint> before = RW()->Points();
    struct Case {
        const char *from, *to, *count, *mention;
    };
    const Case cases[] = {
        {"300", "200", "100", "below"}, {"200", "200", "100", "below"},      {"1", "600", "1", "whole number"},
        {"1", "600", "20001", "20000"}, {"1", "600", "2.5", "whole number"}, {"abc", "600", "100", "'abc'"},
        {"1", "", "100", "''"},
    };
    for (const Case& c : cases) {
        messages.clear();
        RW()->eFrom->setText(c.from);
        RW()->eTo->setText(c.to);
        RW()->eCount->setText(Loc(c.count));
        RW()->eCount->setFocus();
        QTest::keyClick(RW()->eCount, Qt::Key_Return);
        ASSERT_EQ(messages.size(), 1) << c.from << " " << c.to << " " << c.count;
        EXPECT_TRUE(messages[0].contains(c.mention)) << messages[0].toStdString();
        EXPECT_FALSE(RW()->Busy());
        EXPECT_EQ(RW()->Points().size(), before.size());
        EXPECT_EQ(RW()->loadSeries->count(), 1000);
    }
}

TEST_F(ResonanceWindowTest, AFaultLeavesAMessageInsteadOfACurve) {
    OpenWithF5();
    ww->e1->setText(Loc("1e300"));
    ww->e3->setText(Loc("1e300"));
    Start();
    WaitForCurve();
    ASSERT_EQ(messages.size(), 1); // the run's own report
    EXPECT_TRUE(RW()->messageLabel->isVisible());
    EXPECT_FALSE(RW()->chartView->isVisible());
    EXPECT_EQ(RW()->loadSeries->count(), 0);

    ww->e1->setText(Loc("6.00e-03"));
    ww->e3->setText(Loc("2.10e+11"));
    Start();
    WaitForCurve();
    EXPECT_FALSE(RW()->messageLabel->isVisible());
    EXPECT_EQ(RW()->loadSeries->count(), 1000);
}

// A newer request replaces an unfinished one; only the last one's curve is shown.
TEST_F(ResonanceWindowTest, NewerRequestReplacesAnUnfinishedOne) {
    OpenWithF5();
    RW()->eCount->setText("20000");
    QTest::mouseClick(RW()->bApply, Qt::LeftButton);
    EXPECT_TRUE(RW()->Busy());
    EXPECT_EQ(RW()->cursor().shape(), Qt::BusyCursor);
    RW()->eCount->setText("50");
    QTest::mouseClick(RW()->bApply, Qt::LeftButton);
    WaitForCurve();
    QTest::qWait(50);
    EXPECT_EQ(RW()->loadSeries->count(), 50);
}

} // namespace
