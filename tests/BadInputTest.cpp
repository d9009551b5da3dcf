// The main window under texts that are not numbers, in every box, and under another locale.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QTest>

#include "tests/WindowFixture.h"
#include "ui/Unit1.h"
#include "ui/WindowTexts.h"
#include "view/NumberFormat.h"

namespace {

using BadInputTest = TWindowTest;

TEST_F(BadInputTest, EveryBoxNamesItselfAndTheTextAndKeepsIt) {
    const std::string separator = ww->Calc().separator;
    const std::string other = separator == "," ? "1.2" : "1,2";
    // The boxes keep their SI units: a unit typed after the number ("20mm") is no number there.
    // clang-format off
    const std::vector<std::string> texts = {
        "", "   ", other, "1e999", "-1e999", "nan", "inf", "-", "+", "1e", "0x10", "١٢", "1 2", "20mm",
        std::string(10000, '9'), std::string(5000, 'x')};
    // clang-format on
    QLineEdit* boxes[] = {ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6, ww->e7, ww->Ew, ww->eT};
    for (int b = 0; b < 9; ++b) {
        QLineEdit* box = boxes[b];
        const QString boxName = QString::fromUtf8(InputText(AllBoxes[b]).name);
        const QString good = box->text();
        for (const std::string& text : texts) {
            const QString typed = QString::fromStdString(text);
            std::string name = box->objectName().toStdString();
            name.append(" [").append(text, 0, 20).append("]");
            messages.clear();
            box->setText(typed);
            Start();
            ASSERT_EQ(messages.size(), 1) << name;
            // The box's name, then the text (its beginning, when it is long) or that there is none.
            const QString expected = typed.trimmed().isEmpty() ? boxName + QString::fromUtf8(": поле пусто.")
                                                               : boxName + QString::fromUtf8(": «") + typed.left(30);
            EXPECT_TRUE(messages[0].startsWith(expected)) << name << ": " << messages[0].toStdString();
            EXPECT_LT(messages[0].size(), 300) << name;
            EXPECT_EQ(box->text(), typed) << name;
            EXPECT_TRUE(box->hasFocus()) << name;
            EXPECT_EQ(box->selectedText(), typed) << name;

            // The next good run works.
            box->setText(good);
            Start();
            EXPECT_TRUE(messages.size() == 1) << name << ": " << messages.last().toStdString();
            EXPECT_NE(ww->Calc().solver.Nodes[80].Disp[2].re, 0.0) << name;
        }
    }
}

// The user's locale decides the separator of every text the window writes and reads.
TEST(LocaleTest, RussianLocaleWritesAndReadsDecimalCommas) {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    {
        QStringList messages;
        Tww ww;
        ww.SetReporter([&](const QString&, const QString& message) { messages << message; });
        ww.show();
        QApplication::processEvents();
        EXPECT_EQ(ww.e1->text(), "6,00e-03");
        EXPECT_EQ(ww.e6->text(), "1,00");
        EXPECT_EQ(ww.e7->text(), "999,00");
        EXPECT_TRUE(ww.cR0->text().endsWith("e-04")) << ww.cR0->text().toStdString();
        EXPECT_TRUE(ww.cR0->text().contains(',')) << ww.cR0->text().toStdString();
        ww.e2->setText("4,567e-8");
        ww.Ew->setText("355,5");
        QTest::mouseClick(ww.bS, Qt::LeftButton);
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(ww.Calc().params.Jn, 4.567e-8);
        EXPECT_EQ(ww.Calc().params.w, 355.5);
        EXPECT_EQ(ww.e2->text(), "4,57e-08");
        ww.e2->setText("4.57e-08");
        QTest::mouseClick(ww.bS, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("Jn: «4.57e-08» не является числом")))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8("например 4,50e-08 (десятичный разделитель «,»)")))
            << messages[0].toStdString();
    }
    QLocale::setDefault(saved);
}

} // namespace
