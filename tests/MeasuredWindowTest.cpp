// A measured curve in the resonance window and in the report: opened or dropped, drawn in its own
// colour with the file in the legend, its peaks listed with their zeta, carried by Ctrl+C and the report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QLegendMarker>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "model/FrequencySweep.h"
#include "tests/HangGuard.h"
#include "tests/WindowFixture.h"
#include "ui/Report.h"
#include "ui/ResonanceWindow.h"
#include "ui/Unit1.h"
#include "view/Csv.h"
#include "view/NumberFormat.h"

namespace {

// The "measurement": the curve the resonance window saves for a ring damped by a loss factor of 0.02
// and no node damping, every 0.1 rad/s.
std::string MeasuredCsv() {
    TRingParams params;
    params.Eta = 0.02;
    params.NodeDamp = 0;
    params.NodeRotDamp = 0;
    return CurveCsv(TFrequencyResponse(params).Sweep(EvenFrequencies(20, 520, 5001), 2));
}

class MeasuredWindowTest : public TWindowTest {
protected:
    QTemporaryDir dir;
    std::vector<QString> rwMessages;

    void SetUp() override {
        TWindowTest::SetUp();
        RW()->SetReporter([this](QWidget*, const QString&, const QString& message) { rwMessages.push_back(message); });
        ww->bS->setFocus();
        QTest::keyClick(ww->bS, Qt::Key_F5);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !RW()->Busy(); }, HangGuardMs(0.5)));
    }
    TResonanceWindow* RW() { return ww->ResonanceWindow(); }
    QString File(const char* name, const std::string& text) {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }
    std::string Sep() { return ww->Calc().separator; }
};

TEST_F(MeasuredWindowTest, OpensDrawsListsCopiesAndDropsAMeasurement) {
    const QString path = File("rig 1.csv", MeasuredCsv());
    ASSERT_TRUE(RW()->OpenMeasured(path));
    EXPECT_TRUE(rwMessages.empty());
    ASSERT_TRUE(RW()->Measured());
    EXPECT_TRUE(RW()->dropMeasuredButton->isEnabled());

    // Drawn over the computed curve in its own colour, the legend naming the file.
    QLineSeries* series = RW()->measuredSeries;
    EXPECT_TRUE(series->isVisible());
    EXPECT_EQ(series->count(), 5001);
    EXPECT_EQ(series->pen().color(), QColor(MeasuredColor.r, MeasuredColor.g, MeasuredColor.b));
    EXPECT_NE(series->pen().color(), RW()->loadSeries->pen().color());
    EXPECT_NE(series->pen().color(), RW()->maxSeries->pen().color());
    EXPECT_TRUE(series->name().contains("rig 1.csv"));
    const auto markers = RW()->pane->chartView->chart()->legend()->markers(series);
    ASSERT_EQ(markers.size(), 1);
    EXPECT_TRUE(markers.front()->label().contains("rig 1.csv"));

    // The table's last column: the zeta of each computed resonance, the model's prediction in brackets.
    ASSERT_EQ(RW()->resonanceTable->columnCount(), static_cast<int>(ResonanceColumns.size()));
    for (std::size_t i = 0; i < RW()->Resonances().size(); ++i) {
        const TResonance& r = RW()->Resonances()[i];
        ASSERT_TRUE(r.damping);
        EXPECT_EQ(RW()->resonanceTable->item(static_cast<int>(i), RW()->resonanceTable->columnCount() - 1)->text(),
                  QString::fromStdString(FormatNumber(*r.damping, TNumberFormat::Exponent2, Sep()) + " (" +
                                         FormatNumber(r.modelDamping, TNumberFormat::Exponent2, Sep()) + ")"));
    }

    // Its peaks with their zeta, each where the default ring's resonance lies.
    const std::vector<TMeasuredPeak> peaks = MeasuredPeaks(*RW()->Measured(), 1, 600);
    ASSERT_EQ(peaks.size(), 5u);
    const QString label = RW()->measuredLabel->text();
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        EXPECT_TRUE(label.contains(QString::fromStdString(FormatNumber(peaks[i].w, TNumberFormat::General, Sep()))))
            << label.toStdString();
        EXPECT_TRUE(label.contains(
            QString::fromStdString("ζ = " + FormatNumber(peaks[i].damping, TNumberFormat::Exponent2, Sep()))));
        EXPECT_NEAR(peaks[i].w / RW()->Resonances()[i].w, 1, 1e-3); // the damping moves them a little
    }

    // Ctrl+C: the computed curve, then the measured one.
    RW()->resonanceTable->setFocus();
    QTest::keyClick(RW()->resonanceTable, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    const qsizetype at = copied.indexOf("measured rig 1.csv");
    ASSERT_EQ(at, 1 + 1000); // the curve's header and its 1000 points before it
    EXPECT_EQ(copied[at + 1], "w\tWb_load_abs");
    EXPECT_EQ(copied.size(), at + 2 + 5001);

    // A bad file: one message naming the line and the fault; the measurement shown stays.
    const QString bad = File("bad.csv", "f (Hz),A\n1,1\n2,x\n3,1\n");
    EXPECT_FALSE(RW()->OpenMeasured(bad));
    ASSERT_EQ(rwMessages.size(), 1u);
    EXPECT_TRUE(rwMessages[0].contains("bad.csv")) << rwMessages[0].toStdString();
    EXPECT_TRUE(rwMessages[0].contains(QString::fromUtf8("строка 3: «x» — не число"))) << rwMessages[0].toStdString();
    EXPECT_EQ(RW()->Measured()->name, "rig 1.csv");
    EXPECT_EQ(series->count(), 5001);

    // "Убрать измерение" takes it away.
    QTest::mouseClick(RW()->dropMeasuredButton, Qt::LeftButton);
    EXPECT_FALSE(RW()->Measured());
    EXPECT_FALSE(series->isVisible());
    EXPECT_TRUE(RW()->measuredLabel->text().isEmpty());
    EXPECT_FALSE(RW()->dropMeasuredButton->isEnabled());

    // A file dropped on the window opens as the button does.
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(RW(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(RW(), &drop);
    ASSERT_TRUE(RW()->Measured());
    EXPECT_EQ(series->count(), 5001);
}

// The report of a run with a measurement draws it and lists its peaks with their zeta.
TEST(MeasuredReportTest, TheReportCarriesTheMeasurement) {
    TReportRun run = DefaultReportRun(TRingParams{});
    TReportResults results = CalculateReport(run);
    CompleteReport(run, results);
    results.measured = ReadMeasuredCurve(MeasuredCsv());
    results.measured->name = "rig.csv";
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QString reason;
    ASSERT_TRUE(SaveReportFile(pdf, run, results, QDateTime(QDate(2025, 3, 14), QTime(9, 0), Qt::UTC), reason))
        << reason.toStdString();
    QProcess process;
    process.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    ASSERT_TRUE(process.waitForFinished(HangGuardMs(0.2)));
    const QString text = QString::fromUtf8(process.readAllStandardOutput()).simplified();
    EXPECT_TRUE(text.contains(QString::fromUtf8("измерение «rig.csv» (оранжевая)"))) << text.toStdString();
    const std::vector<TMeasuredPeak> peaks = MeasuredPeaks(*results.measured, 1, 600);
    ASSERT_EQ(peaks.size(), 5u);
    QString listed = QString::fromUtf8("Пики измерения «rig.csv»: ");
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        listed += QString::fromStdString(FormatNumber(peaks[i].w, TNumberFormat::General, ".") + " рад/с, ζ = " +
                                         FormatNumber(peaks[i].damping, TNumberFormat::Exponent2, "."));
        listed += i + 1 < peaks.size() ? "; " : ".";
    }
    EXPECT_TRUE(text.contains(listed)) << listed.toStdString() << "\n" << text.toStdString();
}

} // namespace
