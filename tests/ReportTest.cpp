// The calculation report: its text as pdftotext reads it, its picture page as pdftoppm renders it, the
// report of a run that faults, a failed write, the program's --report entrance and the window's Ctrl+R,
// which must write the same file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <bit>
#include <cstring>
#include <functional>

#include "solver/FloatFlags.h"
#include "tests/HangGuard.h"
#include "tests/WindowFixture.h"
#include "ui/Language.h"
#include "ui/PressureChart.h"
#include "ui/Report.h"
#include "ui/ResonanceWindow.h"
#include "ui/WindowTexts.h"
#include "view/CaseFile.h"
#include "view/NumberFormat.h"
#include "view/SectionInput.h"
#include "view/Verification.h"

namespace {

std::string Separator() { return QLocale().decimalPoint().toStdString(); }

// Blanks of any length as one: pdftotext spaces the columns of a line as it likes.
QString Squeezed(QString text) {
    static const QRegularExpression blanks("[ \\t\\x{00A0}]+");
    return text.replace(blanks, " ");
}

QString PdfText(const QString& pdf) {
    QProcess process;
    process.start("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(process.waitForFinished(HangGuardMs(0.2))) << "pdftotext (Debian package poppler-utils) did not run";
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page `page` at 96 dots per inch: one pixel of the page is one pixel of the picture.
QImage PdfPage(const QString& pdf, int page, const QString& folder) {
    QProcess process;
    const QString prefix = folder + "/page";
    process.start("pdftoppm", {"-r", "96", "-f", QString::number(page), "-l", QString::number(page), "-png",
                               "-singlefile", pdf, prefix});
    EXPECT_TRUE(process.waitForFinished(HangGuardMs(0.2))) << "pdftoppm (Debian package poppler-utils) did not run";
    return QImage(prefix + ".png");
}

struct TReport {
    TReportRun run;
    TReportResults results;
};

TReport Computed(const TRingParams& params) {
    TReport report{DefaultReportRun(params), {}};
    report.run.separator = Separator();
    report.results = CalculateReport(report.run);
    CompleteReport(report.run, report.results);
    return report;
}

const QDateTime kTime = QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC);

class ReportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Write(const TReport& report, const char* name = "report.pdf",
                  const TVerificationStatus& verification = BuildVerification()) {
        const QString path = dir.filePath(name);
        QString reason;
        EXPECT_TRUE(SaveReportFile(path, report.run, report.results, kTime, reason, verification))
            << reason.toStdString();
        return path;
    }
};

// The default ring, computed once for the tests that read its report.
const TReport& DefaultReport() {
    static const TReport report = Computed(TRingParams{});
    return report;
}

TEST_F(ReportTest, DefaultReportStatesInputsLegendResonancesCriticalPressureAndCase) {
    const TReport& report = DefaultReport();
    ASSERT_FALSE(report.results.run.fault);
    const QString text = PdfText(Write(report));
    const QString squeezed = Squeezed(text);
    const QStringList lines = squeezed.split('\n');
    const std::string sep = Separator();

    // Every input of the main window on a line of its own with its value in full and its unit.
    const TInputValues values = InputValues(report.run.params);
    for (int i = 0; i < MainWindowInputCount; ++i) {
        const TQuantityText q = InputText(Inputs[i].box);
        const QString value = QString::fromStdString(ExactNumber(values[i], sep));
        const bool found = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.startsWith(QString::fromUtf8(q.name) + " ") && line.contains(QString::fromUtf8(q.quantity)) &&
                   line.contains(" " + value + " ") && line.endsWith(" " + QString::fromUtf8(q.unit));
        });
        EXPECT_TRUE(found) << q.name << " = " << value.toStdString() << " " << q.unit;
    }
    EXPECT_TRUE(squeezed.contains(QString::fromUtf8("вид давления постоянного направления")));
    // The model's fixed settings.
    EXPECT_TRUE(squeezed.contains(QString::fromUtf8("160 прямыми участками")));
    EXPECT_TRUE(squeezed.contains(QString::fromStdString(FormatNumber(NodeDamping, TNumberFormat::General, sep))));
    EXPECT_TRUE(
        squeezed.contains(QString::fromStdString(FormatNumber(RetardationTime, TNumberFormat::General, sep)) + " с"));

    // The four legend maxima as the legend writes them.
    for (int i = 0; i < DiagramCount; ++i) {
        const QString caption = Squeezed(QString::fromStdString(LegendCaption(i, report.results.run.maxima[i], sep)));
        EXPECT_TRUE(squeezed.contains(caption)) << caption.toStdString();
    }
    // The extremes: the largest |Wb| is the legend's, at the load node at the top.
    const TRingExtreme& wb = report.results.extremes[0];
    EXPECT_EQ(wb.magnitude, report.results.run.maxima[0]);
    EXPECT_EQ(wb.node, 80);
    EXPECT_NEAR(wb.angle, 180, 1e-9);

    // Every resonance as the window's table shows it, 38.08459 first.
    ASSERT_TRUE(report.results.curve);
    const TResponseCurve& curve = *report.results.curve;
    ASSERT_GE(curve.resonances.size(), 5u);
    EXPECT_EQ(ResonanceRow(curve.resonances[0], curve.comparisons[0], true, sep)[1],
              QString::fromStdString("38" + sep + "08459"));
    for (std::size_t i = 0; i < curve.resonances.size(); ++i) {
        const QString row = ResonanceRow(curve.resonances[i], curve.comparisons[i], true, sep).join(' ');
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed() == row; }))
            << row.toStdString();
    }
    // The natural frequencies of both families, each as the window's list shows it.
    ASSERT_EQ(curve.otherResonances.size(), 5u);
    EXPECT_TRUE(squeezed.contains(QString::fromUtf8("Собственные частоты кольца обоих семейств"))) << "the list";
    for (const TCurveResonance& r : AllResonances(curve)) {
        const QString row = NaturalRow(*r.resonance, *r.mode, true, sep, TForceDirection::Radial).join(' ');
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.trimmed() == row; }))
            << row.toStdString();
    }
    // The critical pressure, and every crossing with w.
    EXPECT_TRUE(squeezed.contains(QString::fromUtf8("P₂ = 4·E·Jn/R³ = 37800 Н/м")));
    ASSERT_TRUE(report.results.trace);
    for (const TPressureCrossing& c : Crossings(*report.results.trace, report.run.params.w))
        EXPECT_TRUE(squeezed.contains(CrossingRow(c, sep).join(' '))) << c.P;

    // The case reads back to the same values, bit for bit.
    const qsizetype open = text.indexOf("{\n"), close = text.indexOf("\n}", open);
    ASSERT_GE(open, 0);
    ASSERT_GT(close, open);
    const TCase back = ReadCase(text.mid(open, close + 2 - open).toStdString());
    const TInputValues backValues = InputValues(back.params);
    EXPECT_EQ(std::memcmp(backValues.data(), values.data(), sizeof values), 0);
    EXPECT_EQ(back.params.PressureLoad, report.run.params.PressureLoad);

    EXPECT_TRUE(squeezed.contains(QString::fromUtf8("ringvib, версия " RINGVIB_TEST_VERSION)));
    EXPECT_TRUE(squeezed.contains(QString::fromUtf8("Дата: 14.03.2025 09:26:53 UTC")));
    EXPECT_TRUE(squeezed.contains(QString::fromUtf8("Исходные данные введены в окне программы")));
}

// The report's pressure chart of a free ring traces the out-of-plane family too, from the same solves
// (the in-plane curves those of a ring held in its plane to the bit), and its crossings table lists
// the out-of-plane crossings marked as such; a ring held in its plane has no out-of-plane curve nor
// row. At w = 30 the out-of-plane oval mode crosses near 7700 N/m, the in-plane one near 14300.
TEST_F(ReportTest, TheFreeRingsPressureChartHasBothFamiliesTheHeldRingOnlyItsOwn) {
    TRingParams params;
    params.w = 30;
    const TReport free = Computed(params);
    params.Support = TSupport::InPlane;
    const TReport held = Computed(params);
    const std::string sep = Separator();
    // The pressures as the pressure tab starts with them: up to the governing critical pressure, out
    // of the plane for the free ring, the ring's own plane for the held one.
    EXPECT_EQ(free.run.pressureRange.from, -18266);
    EXPECT_EQ(free.run.pressureRange.to, 0.95 * 18266);
    EXPECT_EQ(held.run.pressureRange.from, DefaultPressureRange(params).from);
    EXPECT_EQ(held.run.pressureRange.to, DefaultPressureRange(params).to);
    ASSERT_TRUE(free.results.trace);
    ASSERT_TRUE(held.results.trace);
    ASSERT_TRUE(free.results.outOfPlaneTrace);
    EXPECT_FALSE(held.results.outOfPlaneTrace);
    // The free ring's in-plane curves are those of the in-plane trace alone, to the bit.
    const TRange& range = free.run.pressureRange;
    const TPressureTrace alone = TracePressure(free.run.params, free.run.curveRange.from, free.run.curveRange.to,
                                               EvenFrequencies(range.from, range.to, range.count));
    ASSERT_EQ(free.results.trace->modes.size(), alone.modes.size());
    for (std::size_t i = 0; i < alone.modes.size(); ++i) {
        const auto& a = free.results.trace->modes[i].points;
        const auto& b = alone.modes[i].points;
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t k = 0; k < a.size(); ++k)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(a[k].w), std::bit_cast<std::uint64_t>(b[k].w));
    }
    const TPressureTrace& out = *free.results.outOfPlaneTrace;
    ASSERT_GE(out.modes.size(), 1u);
    EXPECT_EQ(out.modes[0].n, 2);

    // The section from its heading to the verification's.
    auto section = [](const QString& text) {
        const qsizetype from = text.indexOf(QString::fromUtf8("Частоты от давления"));
        const qsizetype to = text.indexOf(QString::fromUtf8("Проверка программы"), from);
        EXPECT_GE(from, 0);
        EXPECT_GT(to, from);
        return text.mid(from, to - from);
    };
    const QString freeText = section(Squeezed(PdfText(Write(free, "free.pdf"))));
    const std::vector<TPressureCrossing> crossings =
        Crossings(TFamilyTraces{*free.results.trace, free.results.outOfPlaneTrace}, 30);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_TRUE(crossings[0].outOfPlane);
    EXPECT_NEAR(crossings[0].P, 7700, 300);
    EXPECT_FALSE(crossings[1].outOfPlane);
    EXPECT_NEAR(crossings[1].P, 14300, 300);
    const QString outRow = CrossingRow(crossings[0], sep).join(' ');
    EXPECT_TRUE(outRow.endsWith(QString::fromUtf8(" 2 из плоскости"))) << outRow.toStdString();
    for (const TPressureCrossing& c : crossings) EXPECT_TRUE(freeText.contains(CrossingRow(c, sep).join(' '))) << c.P;
    EXPECT_LT(freeText.indexOf(outRow), freeText.indexOf(CrossingRow(crossings[1], sep).join(' ')));

    const QString heldText = section(Squeezed(PdfText(Write(held, "held.pdf"))));
    EXPECT_FALSE(heldText.contains(QString::fromUtf8("из плоскости"))) << heldText.toStdString();
    EXPECT_TRUE(heldText.contains(CrossingRow(crossings[1], sep).join(' ')));
}

TEST_F(ReportTest, CaseTextReadsBackOddValuesToTheBit) {
    TRingParams params;
    params.So = 1.234567e-3;
    params.E = 2.0000000000000004e11;
    params.Q = -0.1;
    params.P = 1e-300;
    params.w = 0.5; // not solved: the curve and the trace are still the ring's
    TReport report{DefaultReportRun(params), {}};
    report.run.separator = Separator();
    report.results = CalculateReport(report.run);
    report.results.curve = TResponseCurve{}; // the values are what is checked here, not the curves
    report.results.trace = TPressureTrace{};
    const QString text = PdfText(Write(report));
    const qsizetype open = text.indexOf("{\n"), close = text.indexOf("\n}", open);
    ASSERT_GE(open, 0);
    const TInputValues back = InputValues(ReadCase(text.mid(open, close + 2 - open).toStdString()).params);
    const TInputValues values = InputValues(params);
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back[i]), std::bit_cast<std::uint64_t>(values[i])) << Inputs[i].name;
}

TEST_F(ReportTest, PicturePageIsWhiteWithTheRingDrawnDark) {
    const QImage page = PdfPage(Write(DefaultReport()), 1, dir.path());
    ASSERT_FALSE(page.isNull());
    ASSERT_EQ(page.width(), 794);
    // Find the ring: in the column 20 pixels right of the page's middle (off the vertical axis) two
    // black crossings as far apart as the drawn ring's chord there.
    const int x = page.width() / 2 + 20;
    auto dark = [&](int px, int py) {
        const QColor c = page.pixelColor(px, py);
        return c.red() < 80 && c.green() < 80 && c.blue() < 80;
    };
    auto white = [&](int px, int py) {
        const QColor c = page.pixelColor(px, py);
        return c.red() > 245 && c.green() > 245 && c.blue() > 245;
    };
    const double radius = 2.0 * 323 / 3 < 2.0 * 238 / 3 ? 2.0 * 323 / 3 : 2.0 * 238 / 3;
    const double chord = 2 * std::sqrt(radius * radius - 20.0 * 20.0);
    int top = -1, bottom = -1;
    for (int y = 0; y < page.height() && top < 0; ++y) {
        if (!dark(x, y)) continue;
        for (int y2 = y + static_cast<int>(chord) - 4; y2 <= y + static_cast<int>(chord) + 4; ++y2) {
            if (y2 < page.height() && dark(x, y2)) {
                top = y;
                bottom = y2;
                break;
            }
        }
    }
    ASSERT_GE(top, 0) << "no dark ring in the picture";
    // White ground inside the ring and beside it, where the screen's picture is black.
    const int middle = (top + bottom) / 2;
    int whites = 0, samples = 0;
    for (int dx = -130; dx <= 130; dx += 10) {
        for (int dy : {-100, -60, 60, 100}) {
            ++samples;
            whites += white(x - 20 + dx + (dx > 0 ? 5 : -5), middle + dy);
        }
    }
    // (The diagram and the pressure arrows cross a few of the samples.)
    EXPECT_GT(whites, samples * 3 / 4);
    for (int px : {x - 20 - 250, x - 20 + 250}) EXPECT_TRUE(white(px, middle)) << px;
}

// A ring without stiffness or without mass computes: its report shows no infinity and no NaN as a result
// (as no output of the command line does).
TEST_F(ReportTest, ReportsOfRingsWithoutStiffnessOrMassPrintNoNonNumbers) {
    static const QRegularExpression notANumber("(^|[^A-Za-z])(inf|nan)([^A-Za-z]|$)",
                                               QRegularExpression::CaseInsensitiveOption);
    for (const char* ring : {"E = 0", "d = 0"}) {
        TRingParams params;
        (ring[0] == 'E' ? params.E : params.d) = 0;
        const TReport report = Computed(params);
        ASSERT_FALSE(report.results.run.fault) << ring;
        const QString text = PdfText(Write(report));
        EXPECT_FALSE(text.isEmpty()) << ring;
        const QRegularExpressionMatch found = notANumber.match(text);
        EXPECT_FALSE(found.hasMatch()) << ring << ": " << found.captured(0).toStdString();
    }
}

TEST_F(ReportTest, ReportOfAFaultingRunSaysSoAndHasNoResults) {
    TRingParams params;
    params.R = 0; // the scheme divides by it
    const TReport report = Computed(params);
    ASSERT_TRUE(report.results.run.fault);
    EXPECT_FALSE(report.results.curve);
    EXPECT_FALSE(report.results.trace);
    const QString text = Squeezed(PdfText(Write(report)));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Расчёт не выполнен")));
    const QString fault =
        Squeezed(FloatFaultReport(report.results.run.fault->kind, report.results.run.fault->stage).split('\n')[0]);
    EXPECT_TRUE(text.contains(fault)) << fault.toStdString();
    for (const char* section : {"Наибольшие значения вдоль кольца", "Резонансы", "Частоты от давления", "Рисунок"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(section))) << section;
    EXPECT_FALSE(text.contains(QString::fromUtf8("W b -")));
    // The inputs and the case are there all the same.
    EXPECT_TRUE(text.contains("\"R_m\": 0"));
}

// The report states the verification of this build: the manual's cases as the build ran them, all
// passing, with the program's version and the day; also beside a faulting run; a failed case is named.
// Making the report solves none of them.
TEST_F(ReportTest, TheReportStatesTheVerificationOfTheBuild) {
    const TVerificationStatus& build = BuildVerification();
    EXPECT_EQ(build.cases, VerificationCases().size());
    EXPECT_TRUE(build.failed.empty());
    const QDate day = QDate::fromString(QString::fromStdString(build.date), Qt::ISODate);
    ASSERT_TRUE(day.isValid()) << build.date;
    const std::string count = std::to_string(VerificationCases().size());
    auto text = [this](const TReport& report, const TVerificationStatus& verification) {
        // One line, and the font's ligature "ﬁ" as its two letters.
        return Squeezed(PdfText(Write(report, "report.pdf", verification)).replace('\n', ' '))
            .replace("- ", "-")
            .replace(QChar(0xFB01), "fi");
    };
    const TReport& report = DefaultReport();
    const QString passed = text(report, build);
    EXPECT_TRUE(passed.contains(QString::fromUtf8("Проверка программы")));
    EXPECT_TRUE(passed.contains(QString::fromUtf8("решены при сборке этой программы (ringvib ") + RINGVIB_TEST_VERSION +
                                ", " + day.toString("dd.MM.yyyy") + ")"))
        << passed.toStdString();
    EXPECT_TRUE(passed.contains(QString::fromUtf8(("все " + count + " контрольных задач выполнены").c_str())))
        << passed.toStdString();
    EXPECT_TRUE(passed.contains("docs/verification.md"));
    EXPECT_TRUE(passed.contains("ringvib-cli --verify"));

    TRingParams broken;
    broken.R = 0;
    const TReport faulted = Computed(broken);
    ASSERT_TRUE(faulted.results.run.fault);
    EXPECT_TRUE(text(faulted, build).contains(QString::fromUtf8(("все " + count + " контрольных задач").c_str())));

    const TVerificationStatus failed{VerificationCases().size(), {"FV6-I2", "HS-2"}, "2025-03-14"};
    const QString failedText = text(report, failed);
    EXPECT_TRUE(failedText.contains(QString::fromUtf8(("не выполнены 2 из " + count + ": FV6-I2, HS-2").c_str())))
        << failedText.toStdString();
    EXPECT_TRUE(failedText.contains("14.03.2025"));
    EXPECT_FALSE(failedText.contains(QString::fromUtf8("контрольных задач выполнены")));

    // The report's work is its curve and its trace alone: complete, it solves nothing more.
    TSweepControl control;
    TReportResults complete = report.results;
    CompleteReport(report.run, complete, &control);
    EXPECT_EQ(control.solved.load(), 0u);
    EXPECT_EQ(ExpectedReportSolves(report.run, complete), 0u);

    const std::unique_ptr<QTranslator> english = EnglishTranslator();
    ASSERT_NE(english, nullptr);
    QApplication::installTranslator(english.get());
    const QString englishText = text(report, build);
    QApplication::removeTranslator(english.get());
    EXPECT_TRUE(englishText.contains(QString::fromStdString("all " + count + " reference cases pass")))
        << englishText.toStdString();
    EXPECT_TRUE(englishText.contains(QString("solved when this program was built (ringvib ") + RINGVIB_TEST_VERSION))
        << englishText.toStdString();
}

TEST_F(ReportTest, FailedWriteLeavesNothingBehind) {
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& target : {dir.filePath("file/report.pdf"), dir.filePath("no folder/report.pdf")}) {
        QString reason;
        EXPECT_FALSE(SaveReportFile(target, DefaultReport().run, DefaultReport().results, kTime, reason))
            << target.toStdString();
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_FALSE(QFile::exists(target));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), before);
}

TEST_F(ReportTest, SameRunAndTimeGiveTheSameFile) {
    const TReport again = Computed(TRingParams{});
    EXPECT_EQ(ReportPdf(DefaultReport().run, DefaultReport().results, kTime),
              ReportPdf(again.run, again.results, kTime));
    // Another time changes the date line.
    EXPECT_NE(ReportPdf(again.run, again.results, kTime.addSecs(3600)), ReportPdf(again.run, again.results, kTime));
}

TEST_F(ReportTest, TheDesignCheckOfASectionOfDimensions) {
    TRingParams params;
    params.Section = ParseSection("flat:0.02:0.03");
    ApplySection(params);
    params.Allowable = 1e6;
    const QString text = Squeezed(PdfText(Write(Computed(params))));
    for (const char* words : {"Проверка", "flat:0.02:0.03", "Устойчивость", "запас", "НЕ ВЫПОЛНЕНО", "Отстройка"})
        EXPECT_TRUE(text.contains(Squeezed(QString::fromUtf8(words)))) << words;
    // A typed section with the check's defaults: the report as it was, without the check.
    EXPECT_FALSE(Squeezed(PdfText(Write(DefaultReport()))).contains(Squeezed(QString::fromUtf8("Устойчивость"))));
}

// The program itself, as a script runs it.
class ReportCommandTest : public ReportTest {
protected:
    int Run(const QStringList& arguments, QString* errors = nullptr) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM"); // the program chooses the offscreen platform itself
        env.remove("DISPLAY");
        env.remove("XDG_RUNTIME_DIR"); // as under cron or in a container: no session
        env.insert("SOURCE_DATE_EPOCH", QString::number(kTime.toSecsSinceEpoch()));
        process.setProcessEnvironment(env);
        process.start(RINGVIB_PROGRAM, arguments);
        EXPECT_TRUE(process.waitForFinished(HangGuardMs(3))); // a report
        if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitCode();
    }
    QString CaseFile(const TCase& c, const char* name = "кольцо.json") {
        const QString path = dir.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(WriteCase(c)));
        return path;
    }
};

TEST_F(ReportCommandTest, WritesTheReportOfACaseWithoutADisplay) {
    const QString out = dir.filePath("out.pdf");
    QString errors;
    ASSERT_EQ(Run({"--report", out, "--case", CaseFile(CaseOf(TRingParams{}))}, &errors), 0);
    // Nothing on the error output of a report written, not even Qt's word on the missing runtime
    // directory.
    EXPECT_EQ(errors, QString());
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file the report of the same run writes in this process, the case file named.
    TReport report = DefaultReport();
    report.run.caseFile = "кольцо.json";
    EXPECT_EQ(file.readAll(), ReportPdf(report.run, report.results, kTime));
    // Without a case: the default inputs.
    const QString plain = dir.filePath("plain.pdf");
    ASSERT_EQ(Run({"--report", plain}), 0);
    EXPECT_TRUE(Squeezed(PdfText(plain)).contains(QString::fromUtf8("Исходные данные введены в окне программы")));
}

// The kind of pressure of a case reaches the report: its row of inputs in the window's words, the
// critical pressure of that kind (the others' only beside it), the picture's list and the case text.
TEST_F(ReportCommandTest, EachKindOfPressureGivesItsOwnCriticalPressure) {
    struct TKindCase {
        TPressureLoad kind;
        double factor;        // of E·Jn/R³ in the oval mode's critical pressure
        const char* critical; // that pressure for the default ring, N/m
    };
    const TKindCase cases[] = {
        {TPressureLoad::Fixed, 4, "37800"},
        {TPressureLoad::Follower, 3, "28350"},
        {TPressureLoad::Central, 4.5, "42525"},
    };
    for (const TKindCase& c : cases) {
        const TPressureLoadName& name = PressureLoadName(c.kind);
        TRingParams params;
        params.PressureLoad = c.kind;
        const QString out = dir.filePath(QString("%1.pdf").arg(name.name));
        ASSERT_EQ(Run({"--report", out, "--case", CaseFile(CaseOf(params), name.name)}), 0) << name.name;
        // Lines joined: pdftotext breaks a paragraph where the page did.
        const QString text = Squeezed(PdfText(out).replace('\n', ' '));
        const QString words = QString::fromUtf8(name.windowText);
        EXPECT_TRUE(text.contains(QString::fromUtf8("вид давления ") + words)) << name.name;
        EXPECT_TRUE(text.contains(QString::fromUtf8("P = 100 Н/м (%1)").arg(words))) << name.name;
        const QString stated =
            QString::fromUtf8("Критическое давление P₂ = %1·E·Jn/R³ = %2 Н/м (давление %3;")
                .arg(QString::fromStdString(FormatNumber(c.factor, TNumberFormat::General, Separator())), c.critical,
                     words);
        EXPECT_TRUE(text.contains(stated)) << name.name << ": " << stated.toStdString();
        EXPECT_TRUE(text.contains(QString("\"pressure_load\": \"%1\"").arg(name.name))) << name.name;
    }
}

TEST_F(ReportCommandTest, RefusesBadArgumentsAndCasesAndSaysWhy) {
    const QString out = dir.filePath("out.pdf");
    TRingParams negative;
    negative.R = -1;
    QFile bad(dir.filePath("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{ not json");
    bad.close();
    QFile newer(dir.filePath("newer.json"));
    ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
    std::string newerText = WriteCase(CaseOf(TRingParams{}));
    newerText.replace(newerText.find("\"version\": 2"), 12, "\"version\": " + std::to_string(CaseFormatVersion + 1));
    newer.write(QByteArray::fromStdString(newerText));
    newer.close();
    const QByteArray newerSays =
        QByteArray::fromStdString("newer.json: version " + std::to_string(CaseFormatVersion + 1) +
                                  " is newer than this program reads (" + std::to_string(CaseFormatVersion) + ")");
    struct TCase {
        const char* name;
        QStringList arguments;
        int status;
        const char* says;
    };
    const TCase cases[] = {
        {"no file name", {"--report"}, 2, "--report"},
        {"unknown option", {"--report", out, "--sweep", "1:2:3"}, 2, "--sweep"},
        {"bad case file", {"--report", out, "--case", bad.fileName()}, 2, "bad.json"},
        {"negative radius", {"--report", out, "--case", CaseFile(CaseOf(negative), "neg.json")}, 2, "R_m"},
        {"newer version", {"--report", out, "--case", newer.fileName()}, 2, newerSays.constData()},
        {"no such folder", {"--report", dir.filePath("none/out.pdf")}, 1, "nothing written"},
    };
    for (const TCase& c : cases) {
        QString errors;
        EXPECT_EQ(Run(c.arguments, &errors), c.status) << c.name;
        EXPECT_TRUE(errors.contains(c.says)) << c.name << ": " << errors.toStdString();
        EXPECT_FALSE(QFile::exists(out)) << c.name;
    }
}

TEST_F(ReportCommandTest, FaultingCaseWritesItsReportWithStatusThree) {
    TRingParams params;
    params.R = 0;
    const QString out = dir.filePath("fault.pdf");
    QString errors;
    EXPECT_EQ(Run({"--report", out, "--case", CaseFile(CaseOf(params), "zero.json")}, &errors), 3);
    EXPECT_TRUE(Squeezed(PdfText(out)).contains(QString::fromUtf8("Расчёт не выполнен")));
    // The message of every output that refuses the same ring (ringvib-cli --R 0 --sweep ...).
    EXPECT_EQ(errors, QString("ringvib: ") + FloatFaultMessage(TFloatFaultKind::DivisionByZero) + "\n");
}

// A program run as a script runs it, in an environment changed by `env`: its exit status, output and
// error output.
struct TProgramRun {
    int status = -1;
    QString out, err;
};
TProgramRun RunProgram(const QString& program, const QStringList& arguments,
                       const std::function<void(QProcessEnvironment&)>& env = {}) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SOURCE_DATE_EPOCH", QString::number(kTime.toSecsSinceEpoch()));
    if (env) env(environment);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(120000)) << program.toStdString();
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// No display at all, and Qt told to use the X server: a program that made its application would stop
// there, so an answer shows that it made none.
void NoDisplay(QProcessEnvironment& env) {
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.insert("QT_QPA_PLATFORM", "xcb");
}

TEST_F(ReportCommandTest, HelpVersionAndARefusalNeedNoDisplay) {
    const TProgramRun help = RunProgram(RINGVIB_PROGRAM, {"--help"}, NoDisplay);
    EXPECT_EQ(help.status, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith("Usage: ringvib\n")) << help.out.toStdString();
    for (const char* option : {"--report FILE", "--curve-range FROM:TO", "--pressure-range FROM:TO", "--measured FILE",
                               "--lang ru|en", "--section SHAPE:DIMS", "--damping-c-rot COEFF"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    EXPECT_EQ(help.err, QString());
    const TProgramRun version = RunProgram(RINGVIB_PROGRAM, {"--version"}, NoDisplay);
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, QString("ringvib %1\n").arg(RINGVIB_TEST_VERSION));
    const TProgramRun typo = RunProgram(RINGVIB_PROGRAM, {"--reprot", dir.filePath("x.pdf")}, NoDisplay);
    EXPECT_EQ(typo.status, 2);
    EXPECT_EQ(typo.out, QString());
    EXPECT_EQ(typo.err, "ringvib: unknown option '--reprot' (see ringvib --help)\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("x.pdf")));
    const TProgramRun bare = RunProgram(RINGVIB_PROGRAM, {"--report"}, NoDisplay);
    EXPECT_EQ(bare.status, 2);
    EXPECT_EQ(bare.err, "ringvib: --report: the name of the PDF file is missing (ringvib --report FILE.pdf)\n");
}

// The options of the command line reach the report: the file is the one this process writes for the
// same inputs, phase, ranges and measured curve, set here by hand.
TEST_F(ReportCommandTest, TheOptionsAndRangesReachTheReport) {
    const QString out = dir.filePath("options.pdf");
    const QString rig = dir.filePath("rig.csv");
    {
        QFile file(rig);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("w (rad/s),amplitude (m)\n20,0.001\n21,0.004\n22,0.001\n");
    }
    const TProgramRun run =
        RunProgram(RINGVIB_PROGRAM, {"--report", out, "--R", "1.5", "--phase", "45", "--lang", "ru", "--curve-range",
                                     "5:500", "--pressure-range", "-1000:1000", "--measured", rig});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(run.err, QString());
    TRingParams params;
    params.R = 1.5;
    TReport report{DefaultReportRun(params), {}};
    report.run.separator = Separator();
    report.run.phase = TPhase{false, 45};
    report.run.curveRange = TRange{5, 500, 1000};
    report.run.pressureRange = TRange{-1000, 1000, 51};
    report.results = CalculateReport(report.run);
    CompleteReport(report.run, report.results);
    report.results.measured =
        TMeasuredCurve{"rig.csv", false, false, {{20, 0.001, {}}, {21, 0.004, {}}, {22, 0.001, {}}}};
    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ReportPdf(report.run, report.results, kTime));
}

// A designed ring from two commands: its case saved by ringvib-cli, its report in English over a
// range of its own; the charts span that range.
TEST_F(ReportCommandTest, ACaseSavedByTheCommandLineGivesAnEnglishReportOverItsRange) {
    const QString saved = dir.filePath("s.json");
    const TProgramRun save =
        RunProgram(RINGVIB_CLI, {"--section", "i:0.1:0.01:0.18:0.008", "--R", "1.5", "--save-case", saved});
    ASSERT_EQ(save.status, 0) << save.err.toStdString();
    const QString out = dir.filePath("r.pdf");
    const TProgramRun report = RunProgram(
        RINGVIB_PROGRAM, {"--report", out, "--case", saved, "--lang", "en", "--curve-range", "1:1000"}, [](auto& env) {
            env.insert("LANG", "ru_RU.UTF-8");
            env.insert("LANGUAGE", "ru");
        });
    ASSERT_EQ(report.status, 0) << report.err.toStdString();
    const QString text = Squeezed(PdfText(out));
    for (const char* words : {"Calculation report", "s.json", "i:0.1:0.01:0.18:0.008",
                              "Resonance curve from 1 to 1000 rad/s, 1000 points", "The resonances between 1 and 1000"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    // The resonance chart's frequency axis ends at 1000 (from 1 to 600 its last labels would be 500 and
    // 600); no Russian word is left.
    EXPECT_TRUE(text.contains(QRegularExpression("\\b800 1000\\b"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QRegularExpression("[А-Яа-яЁё]"))) << text.toStdString();
}

// The error output speaks English under a Russian locale too: the system's reason of a failed write
// is not the locale's words.
TEST_F(ReportCommandTest, AFailedWriteSaysWhyInEnglishUnderARussianLocale) {
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Qt's own words for the first, the C library's for the second.
    const struct {
        QString out;
        const char* reason;
    } cases[] = {
        {dir.filePath("none/r.pdf"), "No such file or directory"},
        {dir.filePath("file/r.pdf"), "Not a directory"},
    };
    for (const auto& c : cases) {
        const TProgramRun run = RunProgram(RINGVIB_PROGRAM, {"--report", c.out}, [](QProcessEnvironment& env) {
            env.insert("LC_ALL", "ru_RU.UTF-8");
            env.insert("LANG", "ru_RU.UTF-8");
        });
        EXPECT_EQ(run.status, 1) << c.reason;
        EXPECT_EQ(run.err, "ringvib: cannot write " + c.out + ": " + c.reason + "; nothing written\n");
    }
}

// The window's Ctrl+R writes what the script writes for the same case.
class ReportWindowTest : public TWindowTest {
protected:
    QTemporaryDir dir;
    void SetUp() override {
        qputenv("SOURCE_DATE_EPOCH", QByteArray::number(kTime.toSecsSinceEpoch()));
        TWindowTest::SetUp();
    }
    void TearDown() override {
        TWindowTest::TearDown();
        qunsetenv("SOURCE_DATE_EPOCH");
    }
    // Ctrl+R with the file dialog answered by `name`; true when the report was written.
    bool KeyReport(const QString& name) {
        ww->SetFileAsker([name](bool save, const QString&, const QString& filter) {
            EXPECT_TRUE(save);
            EXPECT_TRUE(filter.contains("*.pdf"));
            return name;
        });
        QSignalSpy finished(ww.get(), &Tww::reportFinished);
        QTest::keyClick(ww.get(), Qt::Key_R, Qt::ControlModifier);
        if (finished.isEmpty() && !finished.wait(120000)) return false;
        return finished.front().front().toBool();
    }
    // The case of the parameters saved under the name and opened in the window, then Ctrl+R: the
    // report the window wrote (empty when it wrote none).
    QByteArray WindowReportOfCase(const TRingParams& params, const QString& caseName) {
        const QString caseFile = dir.filePath(caseName);
        {
            QFile file(caseFile);
            if (!file.open(QIODevice::WriteOnly)) return {};
            file.write(QByteArray::fromStdString(WriteCase(CaseOf(params))));
        }
        if (!ww->OpenCase(caseFile)) return {};
        const QString name = dir.filePath("window.pdf");
        if (!KeyReport(name)) return {};
        QFile written(name);
        if (!written.open(QIODevice::ReadOnly)) return {};
        return written.readAll();
    }
};

TEST_F(ReportWindowTest, CtrlRWritesTheSameReportAsTheScriptForTheOpenedCase) {
    TRingParams params;
    params.So = 1.234567e-3; // opened in full, shown rounded
    params.P = 250;
    params.PressureLoad = TPressureLoad::Follower; // chosen in the window by the case
    const QByteArray written = WindowReportOfCase(params, "ring.json");
    ASSERT_FALSE(written.isEmpty());
    TReport report = Computed(params);
    report.run.caseFile = "ring.json";
    EXPECT_EQ(written, ReportPdf(report.run, report.results, kTime));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();

    // After a run with other inputs the report no longer names the file.
    ww->eT->setText("300");
    Start();
    ASSERT_TRUE(KeyReport(dir.filePath("typed.pdf")));
    EXPECT_TRUE(Squeezed(PdfText(dir.filePath("typed.pdf")))
                    .contains(QString::fromUtf8("Исходные данные введены в окне программы")));
}

// The case file is named while the run's inputs are the case's, its kind of pressure included.
// A free ring under a pressure of fixed direction buckles out of its plane first: the window's report
// and the script's both trace up to that governing pressure, the same file to the byte.
TEST_F(ReportWindowTest, CtrlRAndTheScriptTraceAFreeRingToTheSameGoverningPressure) {
    TRingParams params;
    params.P = 250;
    const QByteArray written = WindowReportOfCase(params, "free.json");
    ASSERT_FALSE(written.isEmpty());
    TReport report = Computed(params);
    report.run.caseFile = "free.json";
    ASSERT_TRUE(report.results.outOfPlaneTrace);
    EXPECT_EQ(report.run.pressureRange.from, -18266);
    EXPECT_EQ(written, ReportPdf(report.run, report.results, kTime));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ReportWindowTest, TheCaseIsNamedOnlyWhileItsKindOfPressureIsChosen) {
    TRingParams params;
    params.PressureLoad = TPressureLoad::Central;
    const QString caseFile = dir.filePath("central.json");
    {
        QFile file(caseFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(WriteCase(CaseOf(params))));
    }
    ASSERT_TRUE(ww->OpenCase(caseFile));
    const QString named = QString::fromUtf8("Файл расчёта: central.json");
    struct TStep {
        TPressureLoad chosen;
        bool caseNamed;
    };
    for (const TStep& step : {TStep{TPressureLoad::Fixed, false}, TStep{TPressureLoad::Central, true}}) {
        ww->cP->setCurrentIndex(ww->cP->findData(static_cast<int>(step.chosen)));
        Start();
        const QString name = dir.filePath(QString("kind %1.pdf").arg(static_cast<int>(step.chosen)));
        ASSERT_TRUE(KeyReport(name));
        const QString text = Squeezed(PdfText(name));
        EXPECT_EQ(text.contains(named), step.caseNamed) << static_cast<int>(step.chosen);
        EXPECT_TRUE(text.contains(QString::fromUtf8(PressureLoadName(step.chosen).windowText)));
    }
}

TEST_F(ReportWindowTest, TakesTheResonanceWindowsCurveAsShown) {
    // F5 computes the curve; the report then uses it instead of computing it again.
    QTest::keyClick(ww.get(), Qt::Key_F5);
    TResonanceWindow* rw = ww->ResonanceWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!rw->Busy() && rw->Stage() == TCurveStage::Complete, HangGuardMs(0.5));
    const TRingParams& params = ww->Calc().params;
    const TRange range = rw->CurveRangeFor(params);
    ASSERT_TRUE(rw->CompleteCurve(params, range));
    EXPECT_EQ(rw->CompleteCurve(params, range)->resonances.size(), rw->Resonances().size());
    // Another range, or other inputs, is not this curve.
    EXPECT_FALSE(rw->CompleteCurve(params, TRange{range.from, range.to, range.count + 1}));
    TRingParams other = params;
    other.Q = 998;
    EXPECT_FALSE(rw->CompleteCurve(other, range));
    // Ctrl+R is a key of the main window.
    QApplication::setActiveWindow(ww.get());
    ASSERT_TRUE(KeyReport(dir.filePath("shown.pdf")));
    EXPECT_TRUE(
        Squeezed(PdfText(dir.filePath("shown.pdf"))).contains(Squeezed(rw->resonanceTable->item(0, 1)->text())));
}

// Ctrl+R works from the resonance window as F4 and F5 do, and asks once wherever it is pressed.
TEST_F(ReportWindowTest, CtrlRWorksFromTheResonanceWindowToo) {
    QTest::keyClick(ww.get(), Qt::Key_F5);
    TResonanceWindow* rw = ww->ResonanceWindow();
    QTRY_VERIFY_WITH_TIMEOUT(!rw->Busy() && rw->Stage() == TCurveStage::Complete, HangGuardMs(0.5));
    int asked = 0;
    QString name;
    ww->SetFileAsker([&](bool save, const QString&, const QString& filter) {
        ++asked;
        EXPECT_TRUE(save);
        EXPECT_TRUE(filter.contains("*.pdf"));
        return name;
    });
    struct TWhere {
        const char* what;
        QWidget* window;
        QWidget* focus;
    };
    for (const TWhere& where :
         {TWhere{"resonance window", rw, rw->resonanceTable}, TWhere{"main window", ww.get(), ww->bS}}) {
        QApplication::setActiveWindow(where.window);
        where.focus->setFocus();
        asked = 0;
        name = dir.filePath(QString("%1.pdf").arg(where.what));
        QSignalSpy finished(ww.get(), &Tww::reportFinished);
        QTest::keyClick(where.focus, Qt::Key_R, Qt::ControlModifier);
        ASSERT_EQ(asked, 1) << where.what; // the dialog comes at once, the report when computed
        ASSERT_TRUE(!finished.isEmpty() || finished.wait(HangGuardMs(3))) << where.what;
        EXPECT_TRUE(finished.front().front().toBool()) << where.what;
        EXPECT_TRUE(QFile::exists(name)) << where.what;
        QApplication::processEvents(); // no second signal waits in the queue
        EXPECT_EQ(finished.size(), 1) << where.what;
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ReportWindowTest, CancelWritesNothingAndAFailedWriteSaysWhy) {
    ww->SetFileAsker([this](bool, const QString&, const QString&) { return dir.filePath("cancelled.pdf"); });
    QSignalSpy finished(ww.get(), &Tww::reportFinished);
    ASSERT_TRUE(ww->SaveReport(dir.filePath("cancelled.pdf")));
    ww->ReportJob()->Cancel();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.front().front().toBool());
    QApplication::processEvents(); // what the stopped job had queued
    EXPECT_FALSE(QFile::exists(dir.filePath("cancelled.pdf")));

    EXPECT_FALSE(KeyReport(dir.filePath("no folder/report.pdf")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.front().contains(QString::fromUtf8("Файл не записан"))) << messages.front().toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
}

} // namespace

// The report as a document: its pages numbered with their count, the phase in the inputs table and in
// the case text, "the real parts" said only at θ = 0 (otherwise the phase named), and the title block
// of the project, the author and the checker given on the command line.
TEST_F(ReportCommandTest, StatesThePhasePagesAndTitleBlock) {
    TCase peak = CaseOf(TRingParams{});
    peak.phase.peak = true;
    const QString out = dir.filePath("peak.pdf");
    QString errors;
    ASSERT_EQ(Run({"--report", out, "--case", CaseFile(peak), "--report-field", QString::fromUtf8("project=Насос 12"),
                   "--report-field", QString::fromUtf8("author=Иванов"), "--report-field",
                   QString::fromUtf8("checker=Петров")},
                  &errors),
              0)
        << errors.toStdString();
    const QString text = Squeezed(PdfText(out));
    const QStringList lines = text.split('\n');
    EXPECT_TRUE(lines.filter(QString::fromUtf8("Проект: Насос 12")).size() == 1) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Выполнил: Иванов")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Проверил: Петров")));
    // Every page names the total, and the last page is that total: "стр. 1 из N" ... "стр. N из N".
    const QRegularExpression total(QString::fromUtf8("стр\\. 1 из (\\d+)"));
    const QRegularExpressionMatch first = total.match(text);
    ASSERT_TRUE(first.hasMatch()) << text.toStdString();
    const int pages = first.captured(1).toInt();
    EXPECT_GE(pages, 3);
    EXPECT_TRUE(text.contains(QString::fromUtf8("стр. %1 из %1").arg(pages)));
    EXPECT_FALSE(text.contains(QString::fromUtf8("стр. %1").arg(pages + 1)));
    const bool phaseRow = std::any_of(lines.begin(), lines.end(), [](const QString& line) {
        return line.startsWith(QString::fromUtf8("θ фаза рисунка")) &&
               line.contains(QString::fromUtf8("по максимуму ("));
    });
    EXPECT_TRUE(phaseRow);
    EXPECT_TRUE(text.contains("\"phase_deg\": \"peak\""));
    EXPECT_FALSE(text.contains(QString::fromUtf8("действительн"))) << "the real parts at a phase of the peak";
    EXPECT_TRUE(text.contains(QString::fromUtf8("при θ = по максимуму (")));

    // At θ = 0 the real parts, and no title block when nothing is given for it.
    const QString plain = dir.filePath("plain.pdf");
    ASSERT_EQ(Run({"--report", plain}), 0);
    const QString plainText = Squeezed(PdfText(plain));
    EXPECT_TRUE(plainText.contains(QString::fromUtf8("Показаны действительные части комплексных амплитуд.")));
    EXPECT_TRUE(plainText.contains(QString::fromUtf8("x — действительная часть амплитуды со знаком")));
    EXPECT_FALSE(plainText.contains(QString::fromUtf8("Проект:")));
    EXPECT_TRUE(plainText.contains(QString::fromUtf8("θ фаза рисунка, легенды и наибольших значений 0")));

    // A field of another name is refused with the usage.
    ASSERT_EQ(Run({"--report", plain, "--report-field", "client=X"}, &errors), 2);
    EXPECT_TRUE(errors.contains("project, author or checker")) << errors.toStdString();
}

// The case's title block reaches the report; a field given on the command line overrides the case's.
TEST_F(ReportCommandTest, TheCasesTitleBlockWithTheCommandLineOverIt) {
    TCase c = CaseOf(TRingParams{});
    c.report = {"Насос 7", "Сидоров", "Петров"};
    const QString out = dir.filePath("titled.pdf");
    QString errors;
    ASSERT_EQ(
        Run({"--report", out, "--case", CaseFile(c), "--report-field", QString::fromUtf8("author=Иванов")}, &errors), 0)
        << errors.toStdString();
    const QString text = Squeezed(PdfText(out));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Проект: Насос 7"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("Выполнил: Иванов")));
    EXPECT_FALSE(text.contains(QString::fromUtf8("Сидоров")));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Проверил: Петров")));
    // A case field that is not a text: refused, naming it, and nothing written.
    const QString badOut = dir.filePath("bad.pdf");
    const QString badCase = dir.filePath("bad.json");
    QFile file(badCase);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    std::string bad = WriteCase(CaseOf(TRingParams{}));
    bad.insert(bad.rfind("\n}"), ",\n  \"checker\": 1");
    file.write(QByteArray::fromStdString(bad));
    file.close();
    ASSERT_EQ(Run({"--report", badOut, "--case", badCase}, &errors), 2);
    EXPECT_TRUE(errors.contains("the field \"checker\" takes a text")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(badOut));
}

// The model's constants name each damping input by its own value: the node coefficients of the
// translations and of the rotations, and the retardation times of E and of G, each in its place.
TEST_F(ReportTest, TheDampingSentenceNamesEachCoefficientInItsPlace) {
    TRingParams params;
    params.NodeDamp = 0.3;
    params.NodeRotDamp = 0.07;
    params.TauE = 1e-5;
    params.TauG = 3e-5;
    // The paragraph as one line: pdftotext breaks it where the page does.
    const QString text = Squeezed(PdfText(Write(Computed(params)))).replace('\n', ' ');
    const QString sentence = QString::fromUtf8(
        "Демпфирование узлов вязкое: 0.3 Н·с/м на перемещение, 0.07 Н·м·с на поворот; материал по Кельвину — "
        "Фойгту, время запаздывания 0.00001 с для E и 0.00003 с для G");
    EXPECT_TRUE(text.contains(Squeezed(QString(sentence).replace('.', QString::fromStdString(Separator())))))
        << text.toStdString();
}

// The resonance chart's decades as the window writes them ("1e+01", never "1.00e+01").
TEST_F(ReportTest, ChartAxesWriteDecadesAsTheWindowDoes) {
    const QString text = PdfText(Write(DefaultReport()));
    EXPECT_TRUE(text.contains("1e+00")) << text.toStdString();
    EXPECT_FALSE(text.contains("1.00e+00"));
}

// The title block as the window's report dialog left it goes onto the first page.
TEST_F(ReportWindowTest, TheWindowsReportCarriesItsTitleBlock) {
    ww->SetReportFields({"Насос 12", "Иванов", ""});
    const QString name = dir.filePath("titled.pdf");
    ASSERT_TRUE(KeyReport(name));
    const QString text = Squeezed(PdfText(name));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Проект: Насос 12 Выполнил: Иванов"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromUtf8("Проверил:")));
}
