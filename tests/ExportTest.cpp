// Results and cases leaving the main window: case files, the picture in three formats, the CLI on a
// case saved by the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <bit>
#include <cfenv>
#include <charconv>
#include <sstream>

#include "cli/Cli.h"
#include "tests/HangGuard.h"
#include "tests/InputCases.h"
#include "tests/NodeCompare.h"
#include "tests/WindowFixture.h"
#include "ui/PictureMenu.h"
#include "ui/WindowTexts.h"
#include "view/CaseFile.h"
#include "view/Csv.h"
#include "view/NumberFormat.h"

namespace {

class ExportTest : public TWindowTest {
protected:
    QTemporaryDir dir;
    // A folder and a file name with blanks, Cyrillic letters and quotes.
    QString PathOf(const char* name) {
        const QString folder = dir.filePath(QString::fromUtf8("расчёты \"кольцо\" 1"));
        QDir().mkpath(folder);
        return folder + "/" + QString::fromUtf8(name);
    }
    // A file of the given bytes in that folder.
    QString FileWith(const std::string& name, const QByteArray& bytes) {
        const QString path = PathOf(name.c_str());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write(bytes);
        return path;
    }
    std::array<QString, 9> BoxTexts() {
        const QLineEdit* boxes[9] = {ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6, ww->e7, ww->Ew, ww->eT};
        std::array<QString, 9> texts;
        for (int i = 0; i < 9; ++i) texts[i] = boxes[i]->text();
        return texts;
    }
    void TypeAll(const TInputValues& values) {
        QLineEdit* boxes[9] = {ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6, ww->e7, ww->Ew, ww->eT};
        for (int i = 0; i < 9; ++i) boxes[i]->setText(Loc(ExactNumber(values[i]).c_str()));
    }
    TInputValues Used() {
        const TRingParams& p = ww->Calc().params;
        return {p.So, p.Jn, p.E, p.G, p.d, p.R, p.Q, p.w, p.P};
    }
    void Reset() {
        const std::array<QString, InputCount> defaults = DefaultBoxTexts(ww->Calc().separator);
        QLineEdit* boxes[9] = {ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6, ww->e7, ww->Ew, ww->eT};
        for (int i = 0; i < 9; ++i) boxes[i]->setText(defaults[i]);
        Start();
    }
};

// A case of the nine numbers of the first version, every later input at its default.
TCase CaseOfValues(const TInputValues& values) {
    TCase c;
    SetInputValues(c.params, values);
    return c;
}

void ExpectSameBits(const TInputValues& a, const TInputValues& b, const char* name) {
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(std::bit_cast<std::uint64_t>(a[i]), std::bit_cast<std::uint64_t>(b[i]))
            << name << ": " << Inputs[i].caseKey;
}

TEST_F(ExportTest, CaseRoundTripGivesTheSameRunToTheBit) {
    const double max = 1.7976931348623157e308;
    const struct {
        const char* name;
        TInputValues values;
    } rows[] = {
        {"full precision",
         {0.0061234567890123, 4.5678901234567e-08, 2.0987654321e11, 1.6e11, 7812.345678901234, 1.2345678901234567,
          -987.65432109876543, 354.12345678901234, -123.45678901234567}},
        {"extremes", {1e-300, max, 2.1e11, 1.6e11, 7800, 1e-300, -max, 1.7976931348623157e308, -1e-300}},
        {"negatives and zeros", {0.006, 4.5e-08, 2.1e11, 1.6e11, 7800, 1, -0.0, 0.5, -1e300}},
    };
    for (const auto& row : rows) {
        TypeAll(row.values);
        messages.clear();
        Start();
        const TInputValues typed = Used();
        const std::vector<TNodeRec> nodes = ww->Calc().solver.Nodes;
        const QStringList reports = messages;
        ExpectSameBits(typed, row.values, row.name);

        // The boxes as the run left them still give the typed values when saved: only e1..e7 were
        // rounded, so type them again.
        TypeAll(row.values);
        const QString path = PathOf("случай 'а'.json");
        ASSERT_TRUE(ww->SaveCase(path)) << row.name << messages.join("\n").toStdString();
        Reset();
        messages.clear();
        ASSERT_TRUE(ww->OpenCase(path)) << row.name;
        ExpectSameBits(Used(), row.values, row.name);
        EXPECT_EQ(NodeTableDifference(ww->Calc().solver.Nodes, nodes), "") << row.name;
        EXPECT_EQ(messages, reports) << row.name;
    }
}

TEST_F(ExportTest, OpeningShowsTheDisplayFormatsAfterTheRun) {
    const QString path = PathOf("a.json");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(
        WriteCase(CaseOfValues({1.234567e-3, 4.5e-08, 2.1e11, 1.6e11, 7800, 1, 999, 354.25, 100}))));
    file.close();
    ASSERT_TRUE(ww->OpenCase(path));
    EXPECT_EQ(ww->e1->text(), Loc("1.23e-03"));
    EXPECT_EQ(ww->Calc().params.So, 1.234567e-3); // this run used the exact value
    EXPECT_EQ(ww->Ew->text(), Loc("354.25"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

TEST_F(ExportTest, TheCaseCarriesTheReportsTitleBlock) {
    // Saving writes the session's title block; a case without one is written as before.
    const QString plain = PathOf("plain.json");
    ASSERT_TRUE(ww->SaveCase(plain));
    ww->SetReportFields({"Насос 12", "", "Петров"});
    const QString titled = PathOf("titled.json");
    ASSERT_TRUE(ww->SaveCase(titled));
    const TCase saved = ReadCaseFile(QFile::encodeName(titled).toStdString());
    EXPECT_EQ(saved.report.project, "Насос 12");
    EXPECT_EQ(saved.report.author, "");
    EXPECT_EQ(saved.report.checker, "Петров");
    EXPECT_TRUE(ReadCaseFile(QFile::encodeName(plain).toStdString()).report.project.empty());

    // Opening sets the case's, and a case without one empties them.
    ww->SetReportFields({});
    ASSERT_TRUE(ww->OpenCase(titled));
    EXPECT_EQ(ww->ReportFields().project, "Насос 12");
    EXPECT_EQ(ww->ReportFields().checker, "Петров");
    ASSERT_TRUE(ww->OpenCase(plain));
    EXPECT_EQ(ww->ReportFields().project, "");
    EXPECT_EQ(ww->ReportFields().checker, "");
    // A title block that is not a text is refused like any bad field, and the fields stay.
    ww->SetReportFields({"P", "A", "C"});
    std::string bad = CaseText({});
    bad.insert(bad.rfind('}'), ", \"author\": 7");
    EXPECT_FALSE(ww->OpenCase(FileWith("bad.json", QByteArray::fromStdString(bad))));
    EXPECT_EQ(ww->ReportFields().author, "A");
    EXPECT_TRUE(messages.join("\n").contains("author")) << messages.join("\n").toStdString();
}

TEST_F(ExportTest, BadCaseFileChangesNothing) {
    const std::string good = WriteCase(CaseOfValues({0.007, 4.5e-08, 2.1e11, 1.6e11, 7800, 1, 999, 300, 200}));
    std::string missing = good;
    missing.erase(missing.find("  \"Q_N\""),
                  missing.find('\n', missing.find("\"Q_N\"")) + 1 - missing.find("  \"Q_N\""));
    std::string newer = good;
    newer.replace(newer.find("\"version\": 2"), 12, "\"version\": " + std::to_string(CaseFormatVersion + 1));
    // Both versions named.
    const std::string newerSays = "версия формата " + std::to_string(CaseFormatVersion + 1) +
                                  " новее той, что читает программа (" + std::to_string(CaseFormatVersion) + ")";
    std::string badPhase = good;
    badPhase.replace(badPhase.find("\n}"), 2, ",\n  \"phase_deg\": \"max\"\n}");
    std::string infinite = good;
    infinite.replace(infinite.find("200"), 3, "1e999");
    std::string other = good;
    other.replace(other.find("ringvib-case"), 12, "ringvib-plot");
    const struct {
        const char* name;
        QByteArray bytes;
        const char* says;
    } rows[] = {
        {"not json", "So=0.007", "не JSON"},
        {"missing field", QByteArray::fromStdString(missing), "Q_N"},
        {"not finite", QByteArray::fromStdString(infinite), "P_N_per_m"},
        {"other format", QByteArray::fromStdString(other), "ringvib-plot"},
        {"newer version", QByteArray::fromStdString(newer), newerSays.c_str()},
        {"bad phase", QByteArray::fromStdString(badPhase), "в поле «phase_deg» допустимо число градусов или «peak»"},
        {"huge", QByteArray(CaseFileMaxBytes + 10, ' '), "1 МБ"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), "не текстовый"},
    };
    Start();
    const std::array<QString, 9> before = BoxTexts();
    const QImage picture = ww->Im->image;
    const TInputValues used = Used();
    for (const auto& row : rows) {
        const QString path = FileWith(std::string(row.name) + " «х».json", row.bytes);
        messages.clear();
        EXPECT_FALSE(ww->OpenCase(path)) << row.name;
        ASSERT_EQ(messages.size(), 1) << row.name;
        EXPECT_TRUE(messages[0].contains(path)) << row.name << ": " << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(row.says))) << row.name << ": " << messages[0].toStdString();
        EXPECT_EQ(BoxTexts(), before) << row.name;
        EXPECT_EQ(ww->Im->image, picture) << row.name;
        ExpectSameBits(Used(), used, row.name);
    }
    messages.clear();
    EXPECT_FALSE(ww->OpenCase(PathOf("нет такого.json")));
    EXPECT_EQ(messages.size(), 1);
}

// The kind of pressure leaves the window in a saved case and comes back with it: the file names the
// kind, and opening it chooses the kind and runs as the window does with that kind chosen. A case
// without the kind (version 1) chooses the fixed direction; a kind the program does not know changes
// nothing.
TEST_F(ExportTest, TheKindOfPressureGoesThroughTheCaseFile) {
    const struct {
        const char* windowText;
        const char* caseName;
        TPressureLoad kind;
    } kinds[] = {
        {"следящее (жидкость)", "follower", TPressureLoad::Follower},
        {"к центру", "central", TPressureLoad::Central},
        {"постоянного направления", "fixed", TPressureLoad::Fixed},
    };
    auto choose = [&](const char* text) { ww->cP->setCurrentIndex(ww->cP->findText(QString::fromUtf8(text))); };
    for (const auto& k : kinds) {
        Reset();
        ww->eT->setText(KindPressure);
        choose(k.windowText);
        const QString path = PathOf((std::string(k.caseName) + ".json").c_str());
        ASSERT_TRUE(ww->SaveCase(path)) << k.caseName;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains(QByteArray("\"pressure_load\": \"") + k.caseName + '"')) << k.caseName;
        // Another kind chosen before opening: the file's kind replaces it.
        Reset();
        choose(k.kind == TPressureLoad::Central ? "постоянного направления" : "к центру");
        messages.clear();
        ASSERT_TRUE(ww->OpenCase(path)) << k.caseName << messages.join("\n").toStdString();
        EXPECT_EQ(ww->cP->currentText(), QString::fromUtf8(k.windowText));
        EXPECT_EQ(ww->Calc().params.PressureLoad, k.kind) << k.caseName;
        EXPECT_EQ(NodeTableDifference(ww->Calc().solver.Nodes, WindowRun(TBox::eT, KindPressure, k.kind).nodes), "")
            << k.caseName;
    }

    choose("следящее (жидкость)");
    ASSERT_TRUE(ww->OpenCase(FileWith("old.json", QByteArray::fromStdString(CaseText({{"P_N_per_m", KindPressure}})))));
    EXPECT_EQ(ww->cP->currentText(), QString::fromUtf8("постоянного направления"));
    EXPECT_EQ(ww->Calc().params.PressureLoad, TPressureLoad::Fixed);

    choose("к центру");
    messages.clear();
    EXPECT_FALSE(ww->OpenCase(FileWith("fluid.json", QByteArray::fromStdString(CaseText({}, "fluid")))));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("поле «pressure_load»"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("\"follower\"")) << messages[0].toStdString();
    EXPECT_EQ(ww->cP->currentText(), QString::fromUtf8("к центру"));
    EXPECT_EQ(ww->Calc().params.PressureLoad, TPressureLoad::Fixed); // no run since
}

// Opening a case with one field changed runs as the window does with that one box changed: each
// field reaches its own box.
TEST_F(ExportTest, EveryCaseFieldReachesItsBox) {
    for (const TInputCase& c : InputCases) {
        const QString path =
            FileWith(std::string(c.caseKey) + ".json", QByteArray::fromStdString(CaseText({{c.caseKey, c.changed}})));
        Reset();
        messages.clear();
        ASSERT_TRUE(ww->OpenCase(path)) << c.caseKey << messages.join("\n").toStdString();
        EXPECT_EQ(ww->Calc().params.*c.member, ParseNumber(c.changed)) << c.caseKey;
        EXPECT_EQ(NodeTableDifference(ww->Calc().solver.Nodes, WindowRun(c.box, c.changed).nodes), "") << c.caseKey;
    }
}

// A case with a negative section, stiffness, density or radius is a bad file like any other: one
// message naming the file and the field, and the boxes, the parameters and the picture stay as they
// were. A negative force, frequency or pressure opens.
TEST_F(ExportTest, CaseWithANegativeConstantChangesNothing) {
    Start();
    const std::array<QString, 9> before = BoxTexts();
    const QImage picture = ww->Im->image;
    const TInputValues used = Used();
    for (const TInputCase& c : InputCases) {
        const QString path =
            FileWith(std::string(c.caseKey) + " «-1».json", QByteArray::fromStdString(CaseText({{c.caseKey, "-1"}})));
        messages.clear();
        if (!c.negativeRefused) {
            EXPECT_TRUE(ww->OpenCase(path)) << c.caseKey << messages.join("\n").toStdString();
            EXPECT_EQ(ww->Calc().params.*c.member, -1) << c.caseKey;
            Reset();
            continue;
        }
        EXPECT_FALSE(ww->OpenCase(path)) << c.caseKey;
        ASSERT_EQ(messages.size(), 1) << c.caseKey;
        EXPECT_TRUE(messages[0].contains(path)) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8("поле «") + c.caseKey + QString::fromUtf8("»")))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8("отрицательное значение «-1» недопустимо")))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(InputText(c.box).quantity))) << messages[0].toStdString();
        EXPECT_EQ(BoxTexts(), before) << c.caseKey;
        EXPECT_EQ(ww->Im->image, picture) << c.caseKey;
        ExpectSameBits(Used(), used, c.caseKey);
    }
}

TEST_F(ExportTest, SavingWhereNothingCanBeWrittenLeavesNoFile) {
    // A file where a folder should be: no one, root included, can create a file below it.
    const QString notFolder = PathOf("файл");
    QFile file(notFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const char* name : {"/case.json", "/picture.png", "/picture.svg", "/picture.pdf"}) {
        messages.clear();
        const QString path = notFolder + name;
        const bool saved = QString(name).endsWith("json") ? ww->SaveCase(path) : ww->SavePicture(path);
        EXPECT_FALSE(saved) << name;
        ASSERT_EQ(messages.size(), 1) << name;
        EXPECT_TRUE(messages[0].contains(path)) << messages[0].toStdString();
    }
    // A text that is not a number is not saved either; the folder stays as it was.
    const QStringList before = QDir(PathOf("")).entryList(QDir::Files);
    ww->e3->setText("abc");
    messages.clear();
    EXPECT_FALSE(ww->SaveCase(PathOf("b.json")));
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files), before);
}

TEST_F(ExportTest, CommandLineRunsTheCaseAsTheWindowDoes) {
    ww->Ew->setText(Loc("123.456789012345678"));
    ww->eT->setText("-250");
    ww->e2->setText(Loc("4.56789e-8"));
    const QString path = PathOf("пакет \"1\".json");
    ASSERT_TRUE(ww->SaveCase(path));
    ASSERT_TRUE(ww->OpenCase(path));
    const std::vector<TNodeRec>& nodes = ww->Calc().solver.Nodes;

    std::ostringstream out, err;
    ASSERT_EQ(RunCli({"--case", QFile::encodeName(path).toStdString(), "--csv"}, out, err), 0) << err.str();
    EXPECT_EQ(CsvDifference(out.str(), nodes), "");

    // Options after the case override it; before it, the case overrides them.
    std::ostringstream after, before, plain, err2;
    ASSERT_EQ(RunCli({"--case", QFile::encodeName(path).toStdString(), "--w", "354", "--legend"}, after, err2), 0);
    ASSERT_EQ(RunCli({"--w", "1", "--case", QFile::encodeName(path).toStdString(), "--legend"}, before, err2), 0);
    ASSERT_EQ(RunCli({"--w", "354", "--P", "-250", "--Jn", "4.56789e-8", "--legend"}, plain, err2), 0);
    EXPECT_EQ(after.str(), plain.str());
    EXPECT_NE(before.str(), plain.str());

    QFile bad(path);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{}");
    bad.close();
    std::ostringstream none, message;
    EXPECT_EQ(RunCli({"--case", QFile::encodeName(path).toStdString()}, none, message), CliUsageError);
    EXPECT_TRUE(none.str().empty());
    EXPECT_NE(message.str().find("\"format\" is missing"), std::string::npos) << message.str();
}

TEST_F(ExportTest, PictureFilesHoldWhatTheWindowShows) {
    ww->cRn->setChecked(true);
    Start();
    const QImage& shown = ww->Im->image;
    const QRect legend = ww->ShownPicture().legend;
    // The top node of the ring: white in the window and in every file.
    const int cx = qRound(shown.width() / 2.0), cy = qRound(shown.height() / 2.0) - 20;
    const double s = std::min(2 * cx / 3.0, 2 * cy / 3.0);
    const QPoint top(cx, cy - int(s));
    ASSERT_EQ(shown.pixelColor(top), QColor(Qt::white));

    // A flag raised outside the run (the window system does so) must not stop the drawing.
    std::feraiseexcept(FE_INVALID | FE_DIVBYZERO);
    const QString png = PathOf("рисунок 1.png");
    ASSERT_TRUE(ww->SavePicture(png)) << messages.join("\n").toStdString();
    const QImage read(png);
    ASSERT_EQ(read.size(), shown.size());
    // Outside the legend and the parameter lines, every pixel is the window's.
    int differing = 0;
    for (int y = 40; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (legend.contains(x, y)) continue;
            if (read.pixel(x, y) != shown.pixel(x, y)) ++differing;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(read.pixelColor(top), QColor(Qt::white));

    const QString svg = PathOf("рисунок \"2\".svg");
    ASSERT_TRUE(ww->SavePicture(svg));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = svgFile.readAll();
    QXmlStreamReader xml(svgBytes);
    QString texts;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::Characters) texts += xml.text();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    for (QCheckBox* box : {ww->cR0, ww->cRk, ww->cRn, ww->cRb})
        EXPECT_TRUE(texts.contains(box->text())) << box->text().toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Q = 999 Н"))) << texts.toStdString();
    QSvgRenderer renderer(svgBytes);
    ASSERT_TRUE(renderer.isValid());
    QImage rendered(shown.size(), QImage::Format_RGB32);
    rendered.fill(Qt::red);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    EXPECT_EQ(rendered.pixelColor(top), QColor(Qt::white));
    EXPECT_EQ(rendered.pixelColor(shown.width() - 5, 60), QColor(Qt::black));

    EXPECT_GT(svgBytes.count("<polyline") + svgBytes.count("<path"), 100) << "the scheme's lines";

    const QString pdf = PathOf("рисунок 3.PDF");
    ASSERT_TRUE(ww->SavePicture(pdf));
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    const QByteArray pdfBytes = pdfFile.readAll();
    EXPECT_TRUE(pdfBytes.startsWith("%PDF"));
    EXPECT_EQ(pdfBytes.count("/Type /Page\n") + pdfBytes.count("/Type /Page\r") + pdfBytes.count("/Type /Page "), 1)
        << pdfBytes.left(2000).toStdString();
    EXPECT_EQ(pdfBytes.count("/Type /Pages"), 1);

    // Nothing but the files asked for.
    EXPECT_EQ(QDir(PathOf("")).entryList(QDir::Files).size(), 3);
}

// The picture's format is the one its name's ending names, whatever the case of its letters; any
// other ending, or none, is refused with a message that lists the ones there are, and nothing is
// written.
TEST_F(ExportTest, PictureFormatFollowsTheEnding) {
    struct Case {
        const char* name;
        QByteArray start; // how a file of the format begins; empty: refused
    };
    const Case cases[] = {
        {"рисунок.png", "\x89PNG"},      {"рисунок.PNG", "\x89PNG"},
        {"рисунок.jpg", "\xFF\xD8\xFF"}, {"рисунок.JPEG", "\xFF\xD8\xFF"},
        {"рисунок.bmp", "BM"},           {"рисунок.svg", "<?xml"},
        {"рисунок.pdf", "%PDF"},         {"рисунок.gif", ""},
        {"рисунок.png.txt", ""},         {"рисунок", ""},
    };
    for (const Case& c : cases) {
        const QString path = PathOf(c.name);
        messages.clear();
        const bool saved = ww->SavePicture(path);
        QFile file(path);
        if (c.start.isEmpty()) {
            EXPECT_FALSE(saved) << c.name;
            EXPECT_FALSE(file.exists()) << c.name;
            ASSERT_EQ(messages.size(), 1) << c.name;
            for (const char* listed : {"PNG (.png)", "JPEG (.jpg, .jpeg)", "BMP (.bmp)", "SVG (.svg)", "PDF (.pdf)"})
                EXPECT_TRUE(messages[0].contains(listed)) << c.name << ": " << messages[0].toStdString();
            continue;
        }
        ASSERT_TRUE(saved) << c.name << messages.join("\n").toStdString();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.name;
        EXPECT_TRUE(file.readAll().startsWith(c.start)) << c.name;
        if (c.start != "%PDF" && c.start != "<?xml") {
            EXPECT_EQ(QImage(path).size(), ww->Im->image.size()) << c.name;
        }
    }
}

// The picture's menu chooses its colours: by use (paper for PDF and printing, the screen's for the
// rest) at start, or the screen's or paper's for every use.
TEST_F(ExportTest, PictureColoursFollowTheMenu) {
    const TPictureMenuEntry& colours = PictureMenuEntry(TPictureAction::Colours);
    QMenu* menu = nullptr;
    for (QAction* a : ww->Im->actions())
        if (a->text() == QString::fromUtf8(colours.text)) menu = a->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), static_cast<int>(PictureColoursEntries.size()));
    EXPECT_EQ(ww->PictureColours(), TPictureColours::ByUse);

    const QImage& shown = ww->Im->image;
    const int cx = qRound(shown.width() / 2.0), cy = qRound(shown.height() / 2.0) - 20;
    const QPoint top(cx, cy - int(std::min(2 * cx / 3.0, 2 * cy / 3.0))); // the ring's top node
    const QPoint ground(shown.width() - 5, 60);
    struct Case {
        TPictureColours colours;
        bool paperPicture, paperPage; // for the pictures, for PDF and printing
    };
    for (const Case& c : {Case{TPictureColours::Screen, false, false}, Case{TPictureColours::Paper, true, true},
                          Case{TPictureColours::ByUse, false, true}}) {
        const int i = static_cast<int>(c.colours);
        menu->actions()[i]->trigger();
        EXPECT_EQ(ww->PictureColours(), c.colours) << i;
        EXPECT_TRUE(menu->actions()[i]->isChecked()) << i;
        const QString png = PathOf(("colours " + std::to_string(i) + ".png").c_str());
        ASSERT_TRUE(ww->SavePicture(png)) << i;
        const QImage read(png);
        EXPECT_EQ(read.pixelColor(ground), c.paperPicture ? QColor(Qt::white) : QColor(Qt::black)) << i;
        EXPECT_EQ(read.pixelColor(top), c.paperPicture ? QColor(Qt::black) : QColor(Qt::white)) << i;
        EXPECT_EQ(&PicturePalette(c.colours, true), c.paperPage ? &PaperPalette : &ScreenPalette) << i;
    }

    // What a page gets: the vector picture in paper's colours, legend and parameter lines included.
    QSvgRenderer renderer(PictureSvg(ww->ShownPicture(), PaperPalette));
    ASSERT_TRUE(renderer.isValid());
    QImage page(shown.size(), QImage::Format_RGB32);
    page.fill(Qt::red);
    {
        QPainter painter(&page);
        renderer.render(&painter);
    }
    EXPECT_EQ(page.pixelColor(ground), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(top), QColor(Qt::black));
    const QRect legend = ww->ShownPicture().legend;
    int dark = 0;
    for (int y = legend.top(); y <= legend.bottom(); ++y)
        for (int x = legend.left(); x <= legend.right(); ++x) dark += page.pixelColor(x, y) == QColor(Qt::black);
    EXPECT_LT(dark, legend.width() * legend.height() / 10) << "the legend on paper is not a black panel";
}

// Saving a case reads the boxes first: one the next run would refuse is reported, with the focus on
// it and its text selected, before any dialog asks for a file name.
TEST_F(ExportTest, ACaseIsCheckedBeforeTheDialogAsksForAName) {
    int asked = 0;
    const QString path = PathOf("проверка.json");
    ww->SetFileAsker([&](bool, const QString&, const QString&) {
        ++asked;
        return path;
    });
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* said;
    };
    for (const Case& c : {Case{ww->e3, "abc", "не является числом"}, Case{ww->e6, "-1", "недопустимо"},
                          Case{ww->eT, "", "поле пусто"}}) {
        const QString before = c.box->text();
        c.box->setText(Loc(c.text));
        ww->bS->setFocus();
        messages.clear();
        QTest::keyClick(ww->bS, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(asked, 0) << c.text;
        ASSERT_EQ(messages.size(), 1) << c.text;
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.said))) << messages[0].toStdString();
        EXPECT_EQ(QApplication::focusWidget(), c.box) << c.text;
        EXPECT_EQ(c.box->selectedText(), c.box->text()) << c.text;
        c.box->setText(before);
    }
    EXPECT_FALSE(QFile::exists(path));
    messages.clear();
    QTest::keyClick(ww->bS, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(ExportTest, ResultListSavesItsSnapshotAsCsvWithCtrlS) {
    QStringList asked;
    const QString path = PathOf("таблица, узлы.csv");
    ww->SetFileAsker([&](bool save, const QString& title, const QString&) {
        asked << title;
        EXPECT_TRUE(save);
        return path;
    });
    QTest::keyClick(ww.get(), Qt::Key_F4);
    const std::vector<TNodeRec> listed = ww->Calc().solver.Nodes;
    ww->Ew->setText("200");
    Start(); // the list keeps its snapshot
    // The key goes to the list's own window: the main window's Ctrl+S saves the picture.
    QApplication::setActiveWindow(ww->ResultWindow());
    QTest::keyClick(ww->ResultWindow()->LB, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(asked.size(), 1);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().toStdString() == ResultCsv(listed, 160, TPhaseAngle()));
    EXPECT_TRUE(messages.isEmpty());
}

// The phase of the picture is part of what leaves the window: the case (what the next Start would
// show), the picture's line of inputs and the table of the list, shown at it.
TEST_F(ExportTest, ThePhaseTravelsWithTheCasePictureAndTable) {
    ww->Ew->setText(Loc("107.8015"));
    ww->eF->setCurrentText(QString::fromUtf8("по максимуму"));
    Start();
    ASSERT_TRUE(ww->Calc().phase.peak);
    const TDiagramMaxima peak = ww->Calc().maxima;
    const QString caption =
        QString::fromStdString(PhaseCaption(ww->Calc().phase, ww->Calc().phaseAngle, ww->Calc().separator));
    EXPECT_TRUE(caption.startsWith(QString::fromUtf8("θ = по максимуму ("))) << caption.toStdString();
    const QString svg = PathOf("фаза.svg");
    ASSERT_TRUE(ww->SavePicture(svg));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svgFile.readAll());
    EXPECT_TRUE(svgText.contains(caption)) << caption.toStdString();
    EXPECT_TRUE(svgText.contains(ww->cR0->text())) << ww->cR0->text().toStdString();

    const QString path = PathOf("фаза.json");
    ASSERT_TRUE(ww->SaveCase(path));
    QFile caseFile(path);
    ASSERT_TRUE(caseFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(caseFile.readAll().contains("\"phase_deg\": \"peak\""));
    ww->eF->setCurrentText(Loc("22.5"));
    ASSERT_TRUE(ww->SaveCase(path));
    EXPECT_FLOAT_EQ(ReadCaseFile(path.toStdString()).phase.degrees, 22.5);
    ww->eF->setCurrentText("abc");
    EXPECT_FALSE(ww->SaveCase(path));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("θ: «abc»"))) << messages[0].toStdString();
    EXPECT_FALSE(ReadCaseFile(path.toStdString()).phase.peak); // the file as it was

    // Opened, the case sets the control and runs at its phase.
    ww->eF->setCurrentText(QString::fromUtf8("по максимуму"));
    ASSERT_TRUE(ww->SaveCase(path));
    ww->eF->setCurrentText("0");
    Reset();
    ASSERT_TRUE(ww->OpenCase(path));
    EXPECT_EQ(ww->eF->currentText(), QString::fromUtf8("по максимуму"));
    EXPECT_TRUE(ww->Calc().phase.peak);
    for (int i = 0; i < DiagramCount; ++i) EXPECT_EQ(ww->Calc().maxima[i], peak[i]) << i;

    // The table of the list holds the values the list shows, at the phase.
    const QString csv = PathOf("фаза.csv");
    ww->SetFileAsker([&](bool, const QString&, const QString&) { return csv; });
    QTest::keyClick(ww.get(), Qt::Key_F4);
    QApplication::setActiveWindow(ww->ResultWindow());
    QTest::keyClick(ww->ResultWindow()->LB, Qt::Key_S, Qt::ControlModifier);
    QFile table(csv);
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    EXPECT_TRUE(table.readAll().toStdString() == ResultCsv(ww->Calc().solver.Nodes, 160, ww->Calc().phaseAngle));
    EXPECT_TRUE(ww->ResultWindow()->windowTitle().endsWith(caption)) << ww->ResultWindow()->windowTitle().toStdString();
}

TEST_F(ExportTest, ResonanceWindowSavesItsCurveAndChart) {
    QTest::keyClick(ww.get(), Qt::Key_F5);
    TResonanceWindow* rw = ww->ResonanceWindow();
    ASSERT_TRUE(QTest::qWaitFor([rw] { return !rw->Busy(); }, HangGuardMs(0.5)));
    const QString csv = PathOf("кривая.csv");
    ASSERT_TRUE(rw->SaveCurve(csv));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), CurveCsv(rw->Points()));
    for (const char* name : {"кривая.png", "кривая.svg", "кривая.pdf", "кривая.jpg", "кривая.bmp"})
        ASSERT_TRUE(rw->SaveCurve(PathOf(name))) << name;
    EXPECT_TRUE(QImage(PathOf("кривая.jpg")).format() != QImage::Format_Invalid);
    QStringList refused;
    rw->SetReporter([&](QWidget*, const QString&, const QString& message) { refused << message; });
    EXPECT_FALSE(rw->SaveCurve(PathOf("кривая.gif")));
    ASSERT_EQ(refused.size(), 1);
    EXPECT_TRUE(refused[0].contains("CSV (.csv), PNG (.png)")) << refused[0].toStdString();
    EXPECT_FALSE(QFile::exists(PathOf("кривая.gif")));
    const QImage png(PathOf("кривая.png"));
    EXPECT_EQ(png.size(), rw->pane->chartView->viewport()->size());
    QSvgRenderer svg(PathOf("кривая.svg"));
    EXPECT_TRUE(svg.isValid());
    QFile pdf(PathOf("кривая.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

} // namespace
