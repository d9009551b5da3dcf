#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <cmath>

#include "model/ThinRing.h"
#include "tests/DoubleClick.h"
#include "tests/HangGuard.h"
#include "tests/WindowFixture.h"
#include "ui/ModelWindow.h"
#include "ui/Unit1.h"
#include "ui/WindowPlacement.h"
#include "view/Calculation.h"
#include "view/NumberFormat.h"

namespace {

class ResonanceWindowTest : public TWindowTest {
protected:
    struct TMessage {
        QWidget* parent;
        QString text;
    };
    std::vector<TMessage> rwMessages;

    void SetUp() override {
        TWindowTest::SetUp();
        RW()->pressureChart->SetReporter([this](QWidget* parent, const QString&, const QString& message) {
            rwMessages.push_back({parent, message});
        });
        RW()->SetReporter([this](QWidget* parent, const QString&, const QString& message) {
            rwMessages.push_back({parent, message});
        });
    }
    TResonanceWindow* RW() { return ww->ResonanceWindow(); }
    void OpenWithF5() {
        ww->bS->setFocus();
        QTest::keyClick(ww->bS, Qt::Key_F5);
        WaitForCurve();
    }
    void WaitForCurve() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !RW()->Busy(); }, HangGuardMs(0.5)));
    }
    void SetRange(const char* from, const char* to, const char* count) {
        RW()->rangeRow->eFrom->setText(Loc(from));
        RW()->rangeRow->eTo->setText(Loc(to));
        RW()->rangeRow->eCount->setText(Loc(count));
    }
    void Apply() {
        RW()->rangeRow->eCount->setFocus();
        QTest::keyClick(RW()->rangeRow->eCount, Qt::Key_Return);
    }
    QString Cell(int row, int column) { return RW()->resonanceTable->item(row, column)->text(); }
    double LowestResonance() { return RW()->Resonances().empty() ? 0.0 : RW()->Resonances().front().w; }
    QStringList CopiedLines() { return QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts); }
};

TEST_F(ResonanceWindowTest, F5OpensTheCurveOfTheDefaultRingNeverOverTheBoxes) {
    ww->eT->setText("0");
    Start();
    OpenWithF5();
    ASSERT_TRUE(RW()->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(rwMessages.empty());
    EXPECT_EQ(RW()->rangeRow->eFrom->text(), "1");
    EXPECT_EQ(RW()->rangeRow->eTo->text(), "600"); // max(600, 1.5 w)
    EXPECT_EQ(RW()->rangeRow->eCount->text(), "1000");
    EXPECT_EQ(RW()->loadSeries->count(), 1000);
    EXPECT_EQ(RW()->maxSeries->count(), 1000);
    EXPECT_FALSE(RW()->pane->job->isVisible());
    // The offscreen screen is too small for both windows side by side: the curve may cover the
    // picture, never the boxes and "Start".
    const QRect boxes = ControlsOf(ww->Im);
    EXPECT_TRUE(boxes.contains(ww->GB->geometry().translated(ww->mapToGlobal(QPoint(0, 0)))));
    EXPECT_TRUE(boxes.contains(QRect(ww->bS->mapToGlobal(QPoint(0, 0)), ww->bS->size())));
    EXPECT_FALSE(RW()->frameGeometry().intersects(boxes));

    // Pressure 0: the resonances are the bending frequencies of the thin ring, n = 2..6, and each is
    // its own resonance without pressure.
    const auto& resonances = RW()->Resonances();
    ASSERT_EQ(resonances.size(), 5u);
    ASSERT_EQ(RW()->resonanceTable->rowCount(), 5);
    for (int n = 2; n <= 6; ++n) {
        const int row = n - 2;
        const double theory = ThinRingFrequency(ww->Calc().params, n);
        EXPECT_NEAR(resonances[row].w, theory, 0.001 * theory) << n;
        EXPECT_EQ(Cell(row, 0), QString::number(n));
        EXPECT_EQ(Cell(row, 1), QString::fromStdString(
                                    FormatNumber(resonances[row].w, TNumberFormat::General, ww->Calc().separator)));
        ASSERT_TRUE(RW()->Comparisons()[row].unstressed) << n;
        EXPECT_EQ(*RW()->Comparisons()[row].unstressed, resonances[row].w) << n;
        EXPECT_EQ(Cell(row, 3), Loc("100.000")) << n;
        EXPECT_EQ(Cell(row, 4),
                  QString::fromStdString(FormatNumber(theory, TNumberFormat::Fixed2, ww->Calc().separator)));
    }

    QTest::keyClick(RW()->pane->chartView, Qt::Key_Escape);
    EXPECT_FALSE(RW()->isVisible());
}

// Under pressure the ratio to the same ring without pressure shows the pressure's own effect; the
// deviation of the model from the thin-ring formula does not change with it.
TEST_F(ResonanceWindowTest, RatioColumnsUnderPressure) {
    OpenWithF5();
    std::vector<QString> deviationsAt100;
    for (int row = 0; row < RW()->resonanceTable->rowCount(); ++row) deviationsAt100.push_back(Cell(row, 5));
    ww->eT->setText("5000");
    Start();
    WaitForCurve();
    ASSERT_EQ(RW()->resonanceTable->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        const double percent = ParseNumber(Cell(row, 3).toStdString(), ww->Calc().separator);
        EXPECT_LT(percent, 100) << row;
        EXPECT_GT(percent, 90) << row;
        EXPECT_EQ(Cell(row, 5), deviationsAt100[row]) << row;
        EXPECT_LT(std::fabs(ParseNumber(Cell(row, 5).toStdString(), ww->Calc().separator)), 0.1) << row;
    }
    const TModeComparison& n2 = RW()->Comparisons()[0];
    ASSERT_TRUE(n2.unstressed);
    EXPECT_LT(RW()->Resonances()[0].w / *n2.unstressed, 0.95); // the compressed ring is softer
}

TEST_F(ResonanceWindowTest, ResonanceDigitsDoNotDependOnTheRange) {
    OpenWithF5();
    ASSERT_EQ(RW()->resonanceTable->rowCount(), 5);
    QStringList first;
    for (int row = 0; row < 5; ++row) first << Cell(row, 1);
    EXPECT_EQ(first[0], Loc("38.08459"));
    SetRange("20", "1500", "1777");
    Apply();
    WaitForCurve();
    ASSERT_GE(RW()->resonanceTable->rowCount(), 5);
    for (int row = 0; row < 5; ++row) EXPECT_EQ(Cell(row, 1), first[row]) << row;
}

TEST_F(ResonanceWindowTest, StartRecomputesTheCurveAndPressureMovesTheLowestResonanceDown) {
    OpenWithF5();
    SetRange("20", "60", "81");
    QTest::mouseClick(RW()->rangeRow->bApply, Qt::LeftButton);
    WaitForCurve();
    const double at100 = LowestResonance();
    EXPECT_NEAR(at100, 38.1, 0.5);

    ww->eT->setText("3000");
    Start();
    WaitForCurve();
    EXPECT_EQ(RW()->loadSeries->count(), 81);
    EXPECT_LT(LowestResonance(), at100 - 0.5);
}

// Ctrl+C copies the curve wherever the focus is, the range boxes included, unless a box has
// selected text: that one copies its selection.
TEST_F(ResonanceWindowTest, CtrlCCopiesTheCurveEvenFromARangeBox) {
    OpenWithF5();
    struct Case {
        const char* name;
        QWidget* (*focus)(TResonanceWindow*);
    };
    const Case cases[] = {
        {"range box", [](TResonanceWindow* rw) -> QWidget* { return rw->rangeRow->eFrom; }},
        {"chart", [](TResonanceWindow* rw) -> QWidget* { return rw->pane->chartView; }},
        {"resonance table", [](TResonanceWindow* rw) -> QWidget* { return rw->resonanceTable; }},
    };
    for (const Case& c : cases) {
        QGuiApplication::clipboard()->setText("stale");
        QWidget* target = c.focus(RW());
        target->setFocus();
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = CopiedLines();
        ASSERT_EQ(lines.size(), 1001) << c.name;
        EXPECT_EQ(lines[0], "w\tWb_load_abs\tWb_abs_max") << c.name;
    }
    RW()->rangeRow->eTo->setFocus();
    RW()->rangeRow->eTo->selectAll();
    QTest::keyClick(RW()->rangeRow->eTo, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "600");
}

// Every number of the copy carries the window's decimal separator, a comma for a Russian user.
TEST_F(ResonanceWindowTest, TheCopyUsesOneSeparator) {
    for (const std::string separator : {".", ","}) {
        TResonanceWindow window(separator, nullptr);
        window.SetReporter([](QWidget*, const QString&, const QString&) {});
        window.Open(TRingParams{});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.Busy(); }, HangGuardMs(0.5)));
        window.pane->chartView->setFocus();
        QTest::keyClick(window.pane->chartView, Qt::Key_C, Qt::ControlModifier);
        const QStringList lines = CopiedLines();
        ASSERT_EQ(lines.size(), 1001);
        const QChar other = separator == "." ? ',' : '.';
        for (int i = 1; i < lines.size(); ++i) {
            const QStringList fields = lines[i].split('\t');
            ASSERT_EQ(fields.size(), 3) << lines[i].toStdString();
            EXPECT_FALSE(lines[i].contains(other)) << lines[i].toStdString();
            for (const QString& field : fields) EXPECT_NO_THROW(ParseNumber(field.toStdString(), separator));
        }
        const TSweepPoint& p = window.Points()[500];
        const QStringList row = lines[501].split('\t');
        EXPECT_NEAR(ParseNumber(row[0].toStdString(), separator), p.w, 1e-14 * p.w);
        EXPECT_NEAR(ParseNumber(row[1].toStdString(), separator), CAbs(p.loadDisp), 1e-14 * CAbs(p.loadDisp));
        window.close();
    }
}

TEST_F(ResonanceWindowTest, AClickPicksTheFrequencyThePointerLineShows) {
    OpenWithF5();
    const QPoint at = RW()->pane->chartView->PositionOf(QPointF(204.8078, 1e-3));
    // A pointer move over the plot area, as the window system delivers it.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), RW()->pane->chartView->viewport()->mapToGlobal(QPointF(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(RW()->pane->chartView->viewport(), &move);
    const QString line = RW()->pane->hoverLabel->text().replace(QChar::Nbsp, ' ');
    ASSERT_TRUE(line.startsWith("w = ")) << line.toStdString();
    const QString shown = line.mid(4, line.indexOf(' ', 4) - 4);
    EXPECT_EQ(shown.size() - shown.indexOf(QString::fromStdString(ww->Calc().separator)), 3) << shown.toStdString();

    QTest::mouseClick(RW()->pane->chartView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const double w = ParseNumber(ww->Ew->text().toStdString(), ww->Calc().separator);
    EXPECT_EQ(w, ParseNumber(shown.toStdString(), ww->Calc().separator));
    EXPECT_NEAR(w, 204.81, 1.5);
    EXPECT_LE(ww->Ew->text().size(), 6) << ww->Ew->text().toStdString(); // "204.81", no tail of digits
    EXPECT_EQ(ww->Calc().params.w, w);                                   // the run has happened
    WaitForCurve();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(RW()->pane->hoverLabel->text().startsWith(QString::fromUtf8("Щелчок"))); // the new curve cleared it
}

// A double click on a resonance runs the main window there, so that its diagrams show the mode.
TEST_F(ResonanceWindowTest, DoubleClickOnAResonanceRunsAtIt) {
    OpenWithF5();
    const int row = 2;
    const double resonance = RW()->Resonances()[row].w;
    const QRect cell = RW()->resonanceTable->visualItemRect(RW()->resonanceTable->item(row, 1));
    DoubleClick(RW()->resonanceTable->viewport(), cell.center());
    EXPECT_EQ(ww->Ew->text(), Cell(row, 1));
    EXPECT_EQ(ww->Calc().params.w, resonance);
    WaitForCurve();
    EXPECT_TRUE(messages.isEmpty());
}

// At a resonance the real parts show almost nothing of the mode: a double click on its row shows the
// picture at the peak phase, the loaded node at the table's |Wb|; a click on the curve keeps the phase
// as it is.
TEST_F(ResonanceWindowTest, DoubleClickOnAResonanceShowsItsMode) {
    OpenWithF5();
    const int row = 1; // n = 3
    ASSERT_EQ(Cell(row, 0), "3");
    const TResonance resonance = RW()->Resonances()[row];
    const QRect cell = RW()->resonanceTable->visualItemRect(RW()->resonanceTable->item(row, 1));
    DoubleClick(RW()->resonanceTable->viewport(), cell.center());
    EXPECT_EQ(ww->eF->currentText(), QString::fromUtf8("по максимуму"));
    EXPECT_TRUE(ww->Calc().phase.peak);
    const double Wb = ww->Calc().maxima[0];
    EXPECT_GE(Wb, resonance.amplitude * (1 - 1e-12));
    EXPECT_LE(Wb, 1.05 * resonance.amplitude);
    EXPECT_TRUE(ww->cR0->text().endsWith(Cell(row, 2))) << ww->cR0->text().toStdString();
    EXPECT_TRUE(ww->LFp->text().startsWith(QString::fromUtf8("θ = "))) << ww->LFp->text().toStdString();
    WaitForCurve();

    ww->eF->setCurrentText("0");
    Start();
    EXPECT_TRUE(ww->LFp->text().isEmpty());
    const QPoint at = RW()->pane->chartView->PositionOf(QPointF(resonance.w, 1e-3));
    QTest::mouseClick(RW()->pane->chartView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(ww->eF->currentText(), "0");
    EXPECT_FALSE(ww->Calc().phase.peak);
    EXPECT_EQ(ww->Calc().maxima[0], Calculate(ww->Calc().params).maxima[0]); // the real parts
    WaitForCurve();
    EXPECT_TRUE(messages.isEmpty());
}

// A bad range is the resonance window's own message, once; later runs of the main window draw with
// the last good range and say so in the status line until the boxes are mended.
TEST_F(ResonanceWindowTest, BadRangesAreReportedOnceByTheResonanceWindow) {
    OpenWithF5();
    const std::vector<TSweepPoint> before = RW()->Points();
    struct Case {
        const char *from, *to, *count, *mention;
        QLineEdit* box; // where the focus goes after the message, with the text selected
    };
    TRangeRow* row = RW()->rangeRow;
    const Case cases[] = {
        {"300", "200", "100", "меньше", row->eTo},       {"200", "200", "100", "меньше", row->eTo},
        {"1", "600", "1", "от 2 до 20000", row->eCount}, {"1", "600", "20001", "20000", row->eCount},
        {"1", "600", "2.5", "целым", row->eCount},       {"abc", "600", "100", "«abc»", row->eFrom},
        {"1", "", "100", "«до» не число", row->eTo},
    };
    for (const Case& c : cases) {
        rwMessages.clear();
        SetRange(c.from, c.to, c.count);
        Apply();
        ASSERT_EQ(rwMessages.size(), 1u) << c.from << " " << c.to << " " << c.count;
        EXPECT_EQ(QApplication::focusWidget(), c.box) << c.from << " " << c.to << " " << c.count;
        EXPECT_EQ(c.box->selectedText(), c.box->text()) << c.from << " " << c.to << " " << c.count;
        EXPECT_EQ(rwMessages[0].parent, RW());
        EXPECT_TRUE(rwMessages[0].text.contains(QString::fromUtf8(c.mention))) << rwMessages[0].text.toStdString();
        EXPECT_FALSE(RW()->Busy());
        EXPECT_EQ(RW()->Points().size(), before.size());
        EXPECT_EQ(RW()->loadSeries->count(), 1000);
        EXPECT_TRUE(RW()->pane->statusLabel->isVisibleTo(RW()));
    }
    EXPECT_TRUE(messages.isEmpty()); // nothing went to the main window

    rwMessages.clear();
    ww->eT->setText("200");
    Start();
    WaitForCurve();
    QTest::keyClick(ww->bS, Qt::Key_F5);
    WaitForCurve();
    EXPECT_TRUE(rwMessages.empty());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(ww->Calc().params.P, 200);
    EXPECT_EQ(RW()->loadSeries->count(), 1000); // the last good range, with the new pressure
    EXPECT_NE(RW()->Points()[500].maxDisp, before[500].maxDisp);
    EXPECT_TRUE(RW()->pane->statusLabel->isVisibleTo(RW()));
    EXPECT_TRUE(RW()->pane->statusLabel->text().contains(QString::fromUtf8("от 1 до 600")))
        << RW()->pane->statusLabel->text().toStdString();

    SetRange("1", "300", "50");
    Start();
    WaitForCurve();
    EXPECT_FALSE(RW()->pane->statusLabel->isVisibleTo(RW()));
    EXPECT_EQ(RW()->loadSeries->count(), 50);
}

TEST_F(ResonanceWindowTest, AFaultLeavesAMessageInsteadOfACurve) {
    OpenWithF5();
    ww->e1->setText(Loc("1e300"));
    ww->e3->setText(Loc("1e300"));
    Start();
    WaitForCurve();
    ASSERT_EQ(messages.size(), 1); // the run's own report
    EXPECT_TRUE(RW()->pane->messageLabel->isVisible());
    EXPECT_FALSE(RW()->pane->chartView->isVisible());
    EXPECT_EQ(RW()->loadSeries->count(), 0);

    ww->e1->setText(Loc("6.00e-03"));
    ww->e3->setText(Loc("2.10e+11"));
    Start();
    WaitForCurve();
    EXPECT_FALSE(RW()->pane->messageLabel->isVisible());
    EXPECT_EQ(RW()->loadSeries->count(), 1000);
}

// A newer request replaces an unfinished one; only the last one's curve is shown.
TEST_F(ResonanceWindowTest, NewerRequestReplacesAnUnfinishedOne) {
    OpenWithF5();
    RW()->rangeRow->eCount->setText("20000");
    QTest::mouseClick(RW()->rangeRow->bApply, Qt::LeftButton);
    EXPECT_TRUE(RW()->Busy());
    EXPECT_EQ(RW()->cursor().shape(), Qt::BusyCursor);
    RW()->rangeRow->eCount->setText("50");
    QTest::mouseClick(RW()->rangeRow->bApply, Qt::LeftButton);
    WaitForCurve();
    QApplication::processEvents(); // anything the stopped request had queued
    EXPECT_EQ(RW()->loadSeries->count(), 50);
}

// A long computation shows its progress; cancelling it keeps the curve there was.
TEST_F(ResonanceWindowTest, ALongComputationCanBeCancelled) {
    OpenWithF5();
    RW()->rangeRow->eTo->setText("100000");
    RW()->rangeRow->eCount->setText("20000");
    QTest::mouseClick(RW()->rangeRow->bApply, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return RW()->pane->job->isVisible() || !RW()->Busy(); }, HangGuardMs(0.5)));
    ASSERT_TRUE(RW()->Busy()) << "finished before its progress bar came up";
    QTest::mouseClick(RW()->pane->job->bCancel, Qt::LeftButton);
    EXPECT_FALSE(RW()->Busy());
    EXPECT_FALSE(RW()->pane->job->isVisible());
    EXPECT_EQ(RW()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(RW()->pane->statusLabel->text().contains(QString::fromUtf8("прерван")));
    QApplication::processEvents();
    EXPECT_EQ(RW()->loadSeries->count(), 1000);
}

// The progress row keeps its place while hidden: the chart is as high while a computation shows its
// progress as before and after it, on both tabs.
TEST_F(ResonanceWindowTest, TheChartKeepsItsHeightWhenTheProgressRowAppears) {
    OpenWithF5();
    // Room for the chart above its least height, which would otherwise grow the window instead.
    RW()->resize(RW()->width(), RW()->height() + 200);
    QApplication::processEvents();
    TChartPane* pane = RW()->pane;
    ASSERT_FALSE(pane->job->isVisible());
    const int before = pane->chartView->height();
    ASSERT_GT(before, 260);
    RW()->rangeRow->eTo->setText("100000");
    RW()->rangeRow->eCount->setText("20000");
    QTest::mouseClick(RW()->rangeRow->bApply, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return pane->job->isVisible() || !RW()->Busy(); }, HangGuardMs(0.5)));
    ASSERT_TRUE(RW()->Busy()) << "finished before its progress row came up";
    QApplication::processEvents();
    EXPECT_EQ(pane->chartView->height(), before) << "with the progress row shown";
    QTest::mouseClick(pane->job->bCancel, Qt::LeftButton);
    // The status line the cancel writes takes its own line; without it the chart is as before.
    pane->SetStatus({});
    QApplication::processEvents();
    EXPECT_FALSE(pane->job->isVisible());
    EXPECT_EQ(pane->chartView->height(), before) << "with the progress row hidden again";

    // The pressure tab's pane is built alike.
    RW()->findChild<QTabWidget*>("tabs")->setCurrentWidget(RW()->pressureChart);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !RW()->pressureChart->Busy(); }, HangGuardMs(0.5)));
    QApplication::processEvents();
    TChartPane* pressure = RW()->pressureChart->pane;
    ASSERT_FALSE(pressure->job->isVisible());
    const int hidden = pressure->chartView->height();
    pressure->job->show();
    QApplication::processEvents();
    EXPECT_EQ(pressure->chartView->height(), hidden) << "the pressure tab with the progress row shown";
    pressure->job->hide();
}

// A long computation shows its preview first; a cancel then brings back the last complete curve with
// its table, not the preview.
TEST_F(ResonanceWindowTest, ACancelAfterThePreviewBringsBackTheLastCompleteCurve) {
    OpenWithF5();
    const std::vector<TResonance> before = RW()->Resonances();
    ASSERT_EQ(RW()->resonanceTable->rowCount(), 5);
    RW()->rangeRow->eTo->setText("100000");
    RW()->rangeRow->eCount->setText("20000");
    QTest::mouseClick(RW()->rangeRow->bApply, Qt::LeftButton);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return RW()->Stage() == TCurveStage::Preview || !RW()->Busy(); }, HangGuardMs(0.5)));
    ASSERT_TRUE(RW()->Busy()) << "finished before the preview could be seen";
    EXPECT_EQ(RW()->loadSeries->count(), static_cast<int>(PreviewIndices(20000).size()));
    EXPECT_EQ(RW()->resonanceTable->rowCount(), 0); // the old resonances belong to the old curve

    QTest::mouseClick(RW()->pane->job->bCancel, Qt::LeftButton);
    EXPECT_FALSE(RW()->Busy());
    EXPECT_EQ(RW()->Stage(), TCurveStage::Complete);
    EXPECT_EQ(RW()->loadSeries->count(), 1000);
    ASSERT_EQ(RW()->Resonances().size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(RW()->Resonances()[i].w, before[i].w) << i;
    ASSERT_EQ(RW()->resonanceTable->rowCount(), 5);
    EXPECT_EQ(Cell(0, 1), Loc("38.08459"));
    EXPECT_NE(Cell(0, 3), QString::fromUtf8("…")); // the comparison at P = 0 is back as well
}

// A computation that ends in an exception (as the job reports it) gives one message in this window's
// name; the last complete curve stays, and the status line says so.
TEST_F(ResonanceWindowTest, AFailedComputationIsReportedAndKeepsTheLastCurve) {
    OpenWithF5();
    emit RW()->pane->job->failed("std::bad_alloc");
    ASSERT_EQ(rwMessages.size(), 1u);
    EXPECT_EQ(rwMessages[0].parent, RW());
    EXPECT_EQ(rwMessages[0].text.toStdString(), "Кривая не рассчитана: std::bad_alloc.");
    EXPECT_TRUE(RW()->pane->statusLabel->isVisibleTo(RW()));
    EXPECT_EQ(RW()->pane->statusLabel->text().toStdString(), "Расчёт не удался: показана прежняя кривая.");
    EXPECT_EQ(RW()->loadSeries->count(), 1000);
    EXPECT_EQ(RW()->resonanceTable->rowCount(), 5);
    EXPECT_TRUE(messages.isEmpty());
}

// Over a wide range the low modes crowd together: only every k-th line is labelled, and no two
// labels come closer than a label is wide.
TEST_F(ResonanceWindowTest, LabelsThinOutOnAWideRange) {
    OpenWithF5();
    RW()->resize(900, 640); // the test screen leaves the window little room beside the main window
    RW()->grab();
    QApplication::processEvents();
    EXPECT_EQ(RW()->LabelledModes(), RW()->MarkedModes()); // 1..600: room for every label
    SetRange("1", "100000", "400");
    Apply();
    WaitForCurve();
    RW()->grab(); // lays the chart out
    QApplication::processEvents();
    const std::vector<int>& marked = RW()->MarkedModes();
    const std::vector<int>& labelled = RW()->LabelledModes();
    ASSERT_GT(marked.size(), 50u);
    ASSERT_GE(labelled.size(), 3u);
    EXPECT_LT(labelled.size(), marked.size() / 4);
    EXPECT_EQ(labelled.front(), 2);
    const QFontMetrics metrics(RW()->pane->chartView->font());
    const int width = metrics.horizontalAdvance(QString("n=%1").arg(marked.back()));
    const int step = labelled[1] - labelled[0];
    for (std::size_t i = 1; i < labelled.size(); ++i) {
        EXPECT_EQ(labelled[i] - labelled[i - 1], step);
        const auto x = [&](int n) {
            return RW()->pane->chartView->PositionOf(QPointF(ThinRingFrequency(ww->Calc().params, n), 1)).x();
        };
        EXPECT_GE(x(labelled[i]) - x(labelled[i - 1]), width) << labelled[i];
    }
}

// The step keys, F4 and F5 of the main window work while the resonance window is active; what
// types into a range box stays there.
TEST_F(ResonanceWindowTest, MainWindowKeysWorkInTheResonanceWindow) {
    OpenWithF5();
    QApplication::setActiveWindow(RW());
    RW()->pane->chartView->setFocus();
    QTest::keyClick(RW()->pane->chartView, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(ww->Ew->text(), "355");
    EXPECT_EQ(ww->Calc().params.w, 355);
    WaitForCurve();

    RW()->rangeRow->eFrom->setFocus();
    RW()->rangeRow->eFrom->setText("1e");
    RW()->rangeRow->eFrom->end(false);
    QTest::keyClick(RW()->rangeRow->eFrom, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(RW()->rangeRow->eFrom->text(), "1e+");
    EXPECT_EQ(ww->eT->text(), "100");
    QTest::keyClick(RW()->rangeRow->eFrom, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(ww->Ew->text(), "354");
    WaitForCurve();

    QTest::keyClick(RW()->resonanceTable, Qt::Key_F4);
    EXPECT_TRUE(ww->ResultWindow()->isVisible());
    EXPECT_TRUE(messages.isEmpty());
}

// The keys of the main window work from the result list and the help as well: the list, the help,
// the curve, the moving ring and the steps.
TEST_F(ResonanceWindowTest, MainWindowKeysWorkInTheResultListAndTheHelp) {
    QTest::keyClick(ww->bS, Qt::Key_F4);
    QListWidget* list = ww->ResultWindow()->LB;
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_F1);
    EXPECT_TRUE(ww->HelpWindow()->isVisible());
    QTest::keyClick(list, Qt::Key_F5);
    EXPECT_TRUE(RW()->isVisible());
    WaitForCurve();
    QTest::keyClick(list, Qt::Key_Equal, Qt::ShiftModifier);
    EXPECT_EQ(ww->Calc().params.P, 200);
    WaitForCurve();

    QTextBrowser* help = ww->HelpWindow()->Text;
    QTest::keyClick(help, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(ww->Calc().params.w, 355);
    WaitForCurve();
    QTest::keyClick(help, Qt::Key_Minus, Qt::ShiftModifier);
    EXPECT_EQ(ww->Calc().params.P, 100);
    WaitForCurve();
    QTest::keyClick(help, Qt::Key_F6);
    EXPECT_TRUE(ww->Animation().On());
    QTest::keyClick(help, Qt::Key_F6);
    EXPECT_FALSE(ww->Animation().On());
    ww->ResultWindow()->close();
    QTest::keyClick(help, Qt::Key_F4);
    EXPECT_TRUE(ww->ResultWindow()->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(rwMessages.empty());
}

// The keypad's decimal key types the locale's separator in every number box, whatever the keyboard
// layout gives ("." on a US layout, "," on a Russian one); in a file name it stays what it is.
TEST_F(ResonanceWindowTest, TheKeypadDecimalKeyTypesTheLocalesSeparator) {
    OpenWithF5();
    const QString separator = QString::fromStdString(ww->Calc().separator);
    for (QLineEdit* box : {ww->e1, ww->Ew, ww->eT, RW()->rangeRow->eTo, RW()->pressureChart->rangeRow->eFrom}) {
        for (const char* typed : {".", ","}) {
            box->setText("1");
            box->setFocus();
            box->end(false);
            QTest::keyClick(box, typed[0] == '.' ? Qt::Key_Period : Qt::Key_Comma, Qt::KeypadModifier);
            QTest::keyClick(box, Qt::Key_5, Qt::KeypadModifier);
            EXPECT_EQ(box->text(), "1" + separator + "5") << box->objectName().toStdString() << " " << typed;
        }
    }
    // The main keyboard's "." stays "." (a box refuses it under a "," locale with a message).
    ww->Ew->setText("1");
    ww->Ew->end(false);
    QTest::keyClick(ww->Ew, Qt::Key_Period);
    EXPECT_EQ(ww->Ew->text(), "1.");
    QLineEdit elsewhere;
    elsewhere.show();
    QTest::keyClick(&elsewhere, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(elsewhere.text(), ".");
    ww->Ew->setText("354");
    ww->e1->setText(Loc("6.00e-03"));
    ww->eT->setText("100");
}

// The second tab: the bending resonances of the curve's frequency range followed over the pressure.
// A force across the plane: the curve of W n at the load node, its resonances those of the
// out-of-plane family named so in the table, and both families in the list of natural frequencies.
TEST_F(ResonanceWindowTest, AForceAcrossThePlaneShowsTheOutOfPlaneFamilyAndTheListBoth) {
    ww->ModelWindow()->ChoiceBox(TChoiceId::Force)->setCurrentIndex(static_cast<int>(TForceDirection::Normal));
    Start();
    ASSERT_EQ(ww->Calc().params.Force, TForceDirection::Normal);
    OpenWithF5();
    EXPECT_TRUE(rwMessages.empty());
    EXPECT_TRUE(RW()->loadSeries->name().contains("|Wn|")) << RW()->loadSeries->name().toStdString();
    ASSERT_EQ(RW()->resonanceTable->rowCount(), 5);
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(RW()->Comparisons()[row].family, TModeFamily::OutOfPlane);
        EXPECT_EQ(Cell(row, 6), QString::fromUtf8("из плоскости n = %1").arg(row + 2));
    }
    // Both families, in increasing frequency: the in-plane oval mode lies just below the out-of-plane one.
    ASSERT_EQ(RW()->naturalTable->rowCount(), 10);
    EXPECT_EQ(RW()->naturalTable->item(0, 0)->text(), QString::fromUtf8("в плоскости n = 2"));
    EXPECT_EQ(RW()->naturalTable->item(1, 0)->text(), QString::fromUtf8("из плоскости n = 2"));

    // A tangential force's in-plane modes are those antisymmetric about the load point.
    TModeComparison mode;
    mode.n = 3;
    EXPECT_EQ(FamilyModeText(mode, TForceDirection::Tangential),
              QString::fromUtf8("в плоскости n = 3, антисимметричная"));
    EXPECT_EQ(FamilyModeText(mode, TForceDirection::Radial), QString::fromUtf8("в плоскости n = 3"));
    mode.family = TModeFamily::OutOfPlane;
    EXPECT_EQ(FamilyModeText(mode, TForceDirection::Tangential), QString::fromUtf8("из плоскости n = 3"));
}

class PressureChartTest : public ResonanceWindowTest {
protected:
    TPressureChart* PC() { return RW()->pressureChart; }
    // The resonance curve from 1 to 150 rad/s (modes 2 and 3), then the pressure tab with `steps`; the
    // ring held in its plane (its in-plane family alone) unless it is to be free.
    void OpenPressureTab(const char* steps, TSupport support = TSupport::InPlane) {
        ww->ModelWindow()->ChoiceBox(TChoiceId::Support)->setCurrentIndex(static_cast<int>(support));
        Start();
        OpenWithF5();
        SetRange("1", "150", "300");
        Apply();
        WaitForCurve();
        PC()->rangeRow->eCount->setText(steps);
        RW()->findChild<QTabWidget*>("tabs")->setCurrentWidget(PC());
        WaitForTrace();
    }
    void WaitForTrace() {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !PC()->Busy(); }, HangGuardMs(1)));
    }
    void Enter(QLineEdit* box, const char* text) {
        box->setText(Loc(text));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(PressureChartTest, TheTabTracesTheCurvesModesFromMinusP2ToNearlyP2) {
    OpenPressureTab("10");
    EXPECT_TRUE(rwMessages.empty());
    EXPECT_EQ(PC()->rangeRow->eFrom->text(), "-37800"); // -P2 = -4 E Jn / R^3
    EXPECT_EQ(PC()->rangeRow->eTo->text(), "35910");    // 0.95 P2
    EXPECT_TRUE(PC()->criticalLabel->text().contains("37800")) << PC()->criticalLabel->text().toStdString();
    EXPECT_TRUE(PC()->criticalLabel->text().contains("28350")); // the follower pressure 3 E Jn / R^3
    const TPressureTrace& trace = PC()->Trace();
    ASSERT_EQ(trace.modes.size(), 2u);
    ASSERT_EQ(PC()->TracedSeries().size(), 2u);
    ASSERT_EQ(PC()->TheorySeries().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const TTracedMode& mode = trace.modes[i];
        EXPECT_EQ(mode.n, static_cast<int>(i) + 2);
        EXPECT_EQ(mode.stop, TTraceStop::Complete);
        ASSERT_EQ(PC()->TracedSeries()[i]->count(), 11);
        EXPECT_EQ(PC()->TracedSeries()[i]->at(10), QPointF(35910, mode.points.back().w));
        EXPECT_EQ(PC()->TheorySeries()[i]->pen().style(), Qt::DashLine);
        // The theory curve ends beside the computed one.
        const QPointF last = PC()->TheorySeries()[i]->at(PC()->TheorySeries()[i]->count() - 1);
        EXPECT_NEAR(last.y(), mode.points.back().w, 0.01 * mode.points.back().w);
    }
    EXPECT_FALSE(PC()->notesLabel->isVisible());

    // A new w moves the line and the crossings without a new trace.
    ww->Ew->setText("100");
    Start();
    EXPECT_FALSE(PC()->Busy());
    ASSERT_EQ(PC()->CrossingsAtW().size(), 1u);
    EXPECT_EQ(PC()->CrossingsAtW()[0].n, 3);
    EXPECT_EQ(PC()->crossingTable->rowCount(), 1);
    EXPECT_EQ(PC()->crossingTable->item(0, 1)->text(), "3");
}

// A free ring: both families traced, the out-of-plane curves dash-dotted, the default range and the
// critical line at the governing pressure, out of the plane for a pressure of fixed direction.
TEST_F(PressureChartTest, AFreeRingTracesBothFamiliesUpToTheGoverningPressure) {
    OpenPressureTab("10", TSupport::Free);
    EXPECT_TRUE(rwMessages.empty());
    const TCriticalPressure governing = GoverningCriticalPressure(ww->Calc().params);
    ASSERT_EQ(governing.family, TModeFamily::OutOfPlane);
    EXPECT_NEAR(governing.P, 18266, 1);
    const TRange range = GoverningPressureRange(ww->Calc().params);
    EXPECT_EQ(range.from, -18266);
    EXPECT_EQ(range.to, 0.95 * 18266);
    EXPECT_EQ(PC()->rangeRow->eFrom->text(), "-18266");
    // The label names the governing pressure first, the in-plane one beside it.
    const QString label = PC()->criticalLabel->text().replace(QChar::Nbsp, ' ');
    EXPECT_TRUE(label.startsWith(QString::fromUtf8("Свободное кольцо раньше теряет устойчивость из плоскости")))
        << label.toStdString();
    EXPECT_TRUE(label.contains("37800")) << label.toStdString();
    ASSERT_EQ(PC()->Trace().modes.size(), 2u);
    ASSERT_TRUE(PC()->OutOfPlaneTrace());
    ASSERT_EQ(PC()->OutOfPlaneTrace()->modes.size(), 2u);
    ASSERT_EQ(PC()->OutOfPlaneSeries().size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(PC()->OutOfPlaneTrace()->modes[i].n, static_cast<int>(i) + 2);
        EXPECT_EQ(PC()->OutOfPlaneSeries()[i]->pen().style(), Qt::DashDotLine);
        EXPECT_EQ(PC()->OutOfPlaneSeries()[i]->count(), 11);
    }
    // The out-of-plane oval mode lies above the in-plane one at P = 0 and falls faster under the pressure.
    const auto& in = PC()->Trace().modes[0].points;
    const auto& out = PC()->OutOfPlaneTrace()->modes[0].points;
    EXPECT_LT(out.back().w / out.front().w, in.back().w / in.front().w);

    // At w = 30 the out-of-plane oval mode crosses first (near 7700 N/m), the in-plane one after it
    // (near 14300): the table lists both by pressure, the out-of-plane row marked as such.
    ww->Ew->setText("30");
    Start();
    EXPECT_FALSE(PC()->Busy());
    const std::vector<TPressureCrossing>& crossings = PC()->CrossingsAtW();
    ASSERT_EQ(crossings.size(), 2u);
    const std::vector<TPressureCrossing> outCrossings = Crossings(*PC()->OutOfPlaneTrace(), 30);
    ASSERT_EQ(outCrossings.size(), 1u);
    EXPECT_EQ(crossings[0].P, outCrossings[0].P);
    EXPECT_NEAR(crossings[0].P, 7700, 300);
    EXPECT_TRUE(crossings[0].outOfPlane);
    EXPECT_NEAR(crossings[1].P, 14300, 300);
    EXPECT_FALSE(crossings[1].outOfPlane);
    ASSERT_EQ(PC()->crossingTable->rowCount(), 2);
    EXPECT_EQ(PC()->crossingTable->item(0, 1)->text(), QString::fromUtf8("2 из плоскости"));
    EXPECT_EQ(PC()->crossingTable->item(1, 1)->text(), "2");
}

// The kind chosen in the main window: the tab traces again for it, states its critical pressure with
// the other kinds' beside it, and draws the thin ring of that kind up to where the ring stands it.
TEST_F(PressureChartTest, TheTabFollowsTheKindOfPressure) {
    OpenPressureTab("4");
    const TPressureTrace fixed = PC()->Trace();
    const struct {
        const char* windowText;
        TPressureLoad kind;
        const char* critical; // as the label states it
        const char* others[2];
        double from; // of the default range
        double P2;
    } kinds[] = {
        {"следящее (жидкость)", TPressureLoad::Follower, "P₂ = 3·E·Jn/R³ = 28350", {"37800", "42525"}, -28350, 28350},
        {"к центру", TPressureLoad::Central, "P₂ = 4.5·E·Jn/R³ = 42525", {"37800", "28350"}, 0, 42525},
    };
    for (const auto& k : kinds) {
        ww->cP->setCurrentIndex(ww->cP->findText(QString::fromUtf8(k.windowText)));
        Start();
        WaitForTrace();
        const QString label = PC()->criticalLabel->text().replace(QChar::Nbsp, ' ');
        EXPECT_TRUE(label.contains(Loc(k.critical))) << label.toStdString();
        // The other kinds follow in the label's text, which shows two lines of it and all of it in
        // its tooltip.
        const QString full = QString(PC()->criticalLabel->FullText()).replace(QChar::Nbsp, ' ');
        EXPECT_EQ(PC()->criticalLabel->toolTip().replace(QChar::Nbsp, ' '), full);
        EXPECT_LE(label.count('\n'), 1);
        for (const char* other : k.others) EXPECT_TRUE(full.contains(other)) << full.toStdString();
        // The range typed (four steps from -37800) stays; the default one follows the kind.
        EXPECT_EQ(PC()->rangeRow->eFrom->text(), "-37800");
        EXPECT_EQ(DefaultPressureRange(ww->Calc().params).from, k.from);
        const TPressureTrace& trace = PC()->Trace();
        EXPECT_EQ(trace.criticalPressure, k.P2);
        ASSERT_EQ(trace.modes.size(), 2u);
        EXPECT_NE(trace.modes[0].points.back().w, fixed.modes[0].points.back().w) << k.windowText;
        for (QLineSeries* theory : PC()->TheorySeries()) {
            ASSERT_GT(theory->count(), 0);
            EXPECT_LE(theory->at(theory->count() - 1).x(), k.P2);
            // A central load holds the ring only while it pushes inwards.
            EXPECT_GE(theory->at(0).x(), k.kind == TPressureLoad::Central ? 0 : -37800);
        }
    }
}

TEST_F(PressureChartTest, AClickSetsThePressureOfTheMainWindowAndRuns) {
    OpenPressureTab("4");
    const QPoint at = PC()->pane->chartView->PositionOf(QPointF(20000, 75));
    QTest::mouseClick(PC()->pane->chartView->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    const double P = ParseNumber(ww->eT->text().toStdString(), ww->Calc().separator);
    EXPECT_NEAR(P, 20000, 300);
    EXPECT_EQ(P, std::round(P / 10) * 10); // four digits of the range's width
    EXPECT_EQ(ww->Calc().params.P, P);     // the run has happened
    EXPECT_TRUE(messages.isEmpty());

    // A crossing row runs at its pressure.
    ww->Ew->setText("100");
    Start();
    ASSERT_EQ(PC()->crossingTable->rowCount(), 1);
    const QRect cell = PC()->crossingTable->visualItemRect(PC()->crossingTable->item(0, 0));
    EXPECT_EQ(ww->eF->currentText(), "0"); // a click on the chart keeps the phase
    DoubleClick(PC()->crossingTable->viewport(), cell.center());
    const double shown = ParseNumber(PC()->crossingTable->item(0, 0)->text().toStdString(), ww->Calc().separator);
    EXPECT_EQ(ww->Calc().params.P, shown);
    EXPECT_NEAR(shown, PC()->CrossingsAtW()[0].P, 0.005);
    // There w is a resonance: its mode is shown.
    EXPECT_EQ(ww->eF->currentText(), QString::fromUtf8("по максимуму"));
    EXPECT_TRUE(ww->Calc().phase.peak);
}

TEST_F(PressureChartTest, ARangeBeyondTheCriticalPressureStopsTheCurvesWithANote) {
    OpenPressureTab("4");
    PC()->rangeRow->eFrom->setText("0");
    Enter(PC()->rangeRow->eTo, "40000");
    WaitForTrace();
    const TTracedMode& two = PC()->Trace().modes.at(0);
    EXPECT_EQ(two.stop, TTraceStop::Critical);
    EXPECT_EQ(two.points.size(), 4u); // 0, 10000, 20000, 30000
    EXPECT_TRUE(PC()->notesLabel->isVisible());
    // Nothing beyond P2 is a point of a stable ring: n = 3 stops there too, in the same note.
    EXPECT_TRUE(PC()->notesLabel->FullText().startsWith(
        QString::fromUtf8("n=2, n=3: кривые обрываются при P = 40000 Н/м — давление достигло критического P₂")))
        << PC()->notesLabel->FullText().toStdString();
}

// However many curves stop, their notes take one line (all of it in the tooltip), and the chart keeps
// its least height, in a window made as small as it goes and with the status line shown.
TEST_F(PressureChartTest, NotesTakeOneLineAndTheChartKeepsItsHeight) {
    OpenPressureTab("4");
    PC()->rangeRow->eFrom->setText("0");
    PC()->rangeRow->eCount->setText("100");
    Enter(PC()->rangeRow->eTo, "50000");
    WaitForTrace();
    ASSERT_EQ(PC()->Trace().modes.size(), 2u);
    for (const TTracedMode& mode : PC()->Trace().modes) EXPECT_EQ(mode.stop, TTraceStop::Critical) << mode.n;
    ASSERT_TRUE(PC()->notesLabel->isVisible());
    // Both stop at the same pressure for the same reason: one note names both.
    EXPECT_TRUE(PC()->notesLabel->FullText().startsWith(QString::fromUtf8("n=2, n=3: кривые обрываются при P = ")))
        << PC()->notesLabel->FullText().toStdString();
    EXPECT_EQ(PC()->notesLabel->toolTip(), PC()->notesLabel->FullText());

    PC()->pane->SetStatus(QString::fromUtf8("Расчёт прерван: показаны прежние кривые.")); // as after a cancel
    RW()->resize(200, 200);
    QApplication::processEvents();
    const int line = PC()->notesLabel->fontMetrics().height();
    EXPECT_LE(PC()->notesLabel->height(), line + 4);
    EXPECT_LT(PC()->notesLabel->fontMetrics().horizontalAdvance(PC()->notesLabel->text()),
              PC()->notesLabel->width() + 1);
    EXPECT_TRUE(PC()->notesLabel->text().endsWith(QString::fromUtf8("…"))) << PC()->notesLabel->text().toStdString();
    EXPECT_GE(PC()->pane->chartView->height(), 260);
}

// A failed trace is the tab's own message; the curves there were stay, and the next showing of the
// tab traces again.
TEST_F(PressureChartTest, AFailedTraceIsReportedAndTracedAgainWhenShown) {
    OpenPressureTab("4");
    const std::vector<double> before = PC()->Trace().pressures;
    emit PC()->pane->job->failed("std::bad_alloc");
    ASSERT_EQ(rwMessages.size(), 1u);
    EXPECT_EQ(rwMessages[0].parent, PC());
    EXPECT_EQ(rwMessages[0].text.toStdString(), "Кривые не рассчитаны: std::bad_alloc.");
    EXPECT_EQ(PC()->pane->statusLabel->text().toStdString(), "Расчёт не удался: показаны прежние кривые.");
    EXPECT_EQ(PC()->Trace().pressures, before);
    EXPECT_EQ(PC()->TracedSeries().size(), 2u);
    auto* tabs = RW()->findChild<QTabWidget*>("tabs");
    tabs->setCurrentIndex(0);
    tabs->setCurrentWidget(PC());
    EXPECT_TRUE(PC()->Busy());
    WaitForTrace();
    EXPECT_EQ(PC()->Trace().pressures, before);
}

TEST_F(PressureChartTest, BadRangesGetTheWindowsMessages) {
    OpenPressureTab("4");
    const TPressureTrace before = PC()->Trace();
    struct TCase {
        const char *from, *to, *steps, *message;
        int box; // of the fault, in the row's order: from, to, steps
    };
    const TCase cases[] = {
        {"abc", "100", "4", "В поле «от» не число: «abc».", 0},
        {"100", "100", "4", "Начало диапазона «от» должно быть меньше конца «до».", 1},
        {"0", "100", "0", "Число шагов должно быть целым, от 1 до 1000.", 2},
        {"0", "100", "2.5", "Число шагов должно быть целым, от 1 до 1000.", 2},
        {"0", "100", "1001", "Число шагов должно быть целым, от 1 до 1000.", 2},
    };
    for (const TCase& c : cases) {
        rwMessages.clear();
        PC()->rangeRow->eFrom->setText(Loc(c.from));
        PC()->rangeRow->eTo->setText(Loc(c.to));
        Enter(PC()->rangeRow->eCount, c.steps);
        EXPECT_FALSE(PC()->Busy()) << c.from;
        ASSERT_EQ(rwMessages.size(), 1u) << c.from;
        EXPECT_EQ(rwMessages[0].text.toStdString(), QString::fromUtf8(c.message).toStdString());
        EXPECT_EQ(rwMessages[0].parent, PC());
        // The focus in the box of the fault, its text selected to be typed over.
        QLineEdit* box = PC()->rangeRow->Boxes()[c.box];
        EXPECT_EQ(QApplication::focusWidget(), box) << c.from;
        EXPECT_EQ(box->selectedText(), box->text()) << c.from;
    }
    EXPECT_EQ(PC()->Trace().pressures, before.pressures);
}

} // namespace

// A run the main window refuses or that stops at a fault leaves both tabs without curves or tables,
// says why in one line naming the main window's message, computes nothing on its own ("Пересчитать",
// F5, the tab shown again) and writes no non-number into a box; the next good run brings it all back.
TEST_F(PressureChartTest, ARefusedRunLeavesBothTabsEmptyUntilARunSucceeds) {
    struct TCase {
        int box; // in the order of the input table
        const char* text;
    } cases[] = {
        {5, "0"},   // R = 0: a floating-point fault of the run
        {2, "abc"}, // E: no number
        {0, "-1"},  // So: a negative cross-section
    };
    OpenPressureTab("4");
    auto* tabs = RW()->findChild<QTabWidget*>("tabs");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        QLineEdit* box = std::array{ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6}[c.box];
        const QString good = box->text();
        box->setText(Loc(c.text));
        messages.clear();
        Start();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_FALSE(RW()->Busy());
        EXPECT_FALSE(PC()->Busy());
        EXPECT_TRUE(RW()->Refused());
        const QString line = messages[0].section('\n', 0, 0).trimmed();
        for (TChartPane* pane : {RW()->pane, PC()->pane}) {
            EXPECT_FALSE(pane->chartView->isVisibleTo(pane));
            EXPECT_TRUE(pane->messageLabel->isVisibleTo(pane));
            EXPECT_TRUE(pane->messageLabel->text().startsWith("Нет результатов: расчёт в главном окне остановлен"));
            EXPECT_TRUE(pane->messageLabel->text().endsWith(line)) << pane->messageLabel->text().toStdString();
        }
        EXPECT_EQ(RW()->loadSeries->count(), 0);
        EXPECT_EQ(RW()->maxSeries->count(), 0);
        EXPECT_EQ(RW()->resonanceTable->rowCount(), 0);
        EXPECT_TRUE(RW()->MarkedModes().empty());
        EXPECT_TRUE(PC()->TracedSeries().empty());
        EXPECT_EQ(PC()->crossingTable->rowCount(), 0);
        EXPECT_TRUE(PC()->criticalLabel->text().isEmpty());
        EXPECT_FALSE(PC()->notesLabel->isVisibleTo(PC()));
        // Nothing is computed on the refused inputs, whatever asks for it.
        Apply();
        tabs->setCurrentIndex(0);
        tabs->setCurrentWidget(PC());
        ww->bS->setFocus();
        QTest::keyClick(ww->bS, Qt::Key_F5);
        EXPECT_FALSE(RW()->Busy());
        EXPECT_FALSE(PC()->Busy());
        EXPECT_EQ(RW()->loadSeries->count(), 0);
        EXPECT_TRUE(rwMessages.empty());
        for (QLineEdit* range : {RW()->rangeRow->eFrom, RW()->rangeRow->eTo, PC()->rangeRow->eFrom, PC()->rangeRow->eTo,
                                 PC()->rangeRow->eCount})
            EXPECT_FALSE(range->text().contains("inf", Qt::CaseInsensitive)) << range->text().toStdString();

        box->setText(good);
        Start();
        WaitForCurve();
        WaitForTrace();
        EXPECT_FALSE(RW()->Refused());
        EXPECT_TRUE(RW()->pane->chartView->isVisibleTo(RW()->pane));
        EXPECT_EQ(RW()->loadSeries->count(), 300);
        EXPECT_GT(RW()->resonanceTable->rowCount(), 0);
        EXPECT_TRUE(PC()->pane->chartView->isVisibleTo(PC()->pane));
        EXPECT_EQ(PC()->TracedSeries().size(), 2u);
        EXPECT_FALSE(PC()->criticalLabel->text().isEmpty());
    }
}

// A failed run while the resonance window is closed: F5 opens it with the note and computes nothing.
TEST_F(ResonanceWindowTest, F5AfterAFailedRunShowsTheNoteAndComputesNothing) {
    ww->e3->setText(Loc("abc"));
    Start();
    ww->bS->setFocus();
    QTest::keyClick(ww->bS, Qt::Key_F5);
    EXPECT_TRUE(RW()->isVisible());
    EXPECT_FALSE(RW()->Busy());
    EXPECT_TRUE(RW()->pane->messageLabel->text().contains("E"));
    EXPECT_EQ(RW()->loadSeries->count(), 0);
    ww->e3->setText(Loc("2.10e+11"));
    Start();
    WaitForCurve();
    EXPECT_EQ(RW()->loadSeries->count(), 1000);
}

// Many modes (R = 2, E = 1e11: 14 of them up to 600 rad/s): every curve carries its mode number at its
// end in its own colour, twelve of them distinct, and the notes above the chart keep to two lines.
TEST_F(PressureChartTest, ManyModesAreEachNamedAtTheirEndAndTheNotesKeepTwoLines) {
    OpenWithF5();
    ww->e6->setText(Loc("2"));
    ww->e3->setText(Loc("1e11"));
    Start();
    WaitForCurve();
    RW()->findChild<QTabWidget*>("tabs")->setCurrentWidget(PC());
    WaitForTrace();
    const std::vector<TTracedMode>& modes = PC()->Trace().modes;
    ASSERT_GE(modes.size(), 12u);
    ASSERT_EQ(PC()->EndLabels().size(), modes.size());
    std::vector<QColor> colours;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        auto* label = static_cast<QScatterSeries*>(PC()->EndLabels()[i]);
        EXPECT_EQ(label->pointLabelsFormat(), QString("n=%1").arg(modes[i].n));
        EXPECT_TRUE(label->pointLabelsVisible());
        ASSERT_EQ(label->count(), 1);
        EXPECT_EQ(label->at(0), PC()->TracedSeries()[i]->at(PC()->TracedSeries()[i]->count() - 1));
        colours.push_back(PC()->TracedSeries()[i]->pen().color());
    }
    for (std::size_t i = 0; i < 12; ++i)
        for (std::size_t j = i + 1; j < 12; ++j) EXPECT_NE(colours[i], colours[j]) << modes[i].n << " " << modes[j].n;
    EXPECT_LE(PC()->criticalLabel->text().count('\n'), 1);
    EXPECT_TRUE(PC()->criticalLabel->text().endsWith(QString::fromUtf8("…")));
    EXPECT_TRUE(PC()->criticalLabel->toolTip().contains(QString("n=%1").arg(modes.back().n)));
}
