#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <memory>

#include "tests/WindowFixture.h"
#include "ui/HelpWindow.h"
#include "ui/Language.h"
#include "ui/Tr.h"
#include "view/Quantities.h"

namespace {

TEST(LanguageTest, TheFirstUserInterfaceLanguageDecides) {
    const struct {
        QStringList languages;
        TLanguage expected;
    } cases[] = {
        {{"C"}, TLanguage::Russian},
        {{"POSIX"}, TLanguage::Russian},
        {{}, TLanguage::Russian},
        {{"ru-RU", "ru-Cyrl-RU", "ru"}, TLanguage::Russian},
        {{"ru", "en-US"}, TLanguage::Russian},
        {{"en-US", "en-Latn-US", "en"}, TLanguage::English},
        {{"en", "ru"}, TLanguage::English},
        {{"de-DE", "de"}, TLanguage::English},
        {{"uk-UA", "ru-RU"}, TLanguage::English},
        {{"rw-RW"}, TLanguage::English}, // Kinyarwanda starts with "r" but is not Russian
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageFor(c.languages), c.expected) << c.languages.join(",").toStdString();
}

// Every unit of the quantities' table has the English its row gives in the translation.
TEST(LanguageTest, EveryUnitHasTheEnglishOfItsRow) {
    const std::unique_ptr<QTranslator> english = EnglishTranslator();
    ASSERT_NE(english, nullptr);
    QApplication::installTranslator(english.get());
    for (const TPhysicalQuantity& q : PhysicalQuantities) {
        for (const TUnit& unit : q.units)
            EXPECT_EQ(U(unit.text), QString::fromUtf8(unit.english)) << q.name << " " << unit.spelling;
    }
    QApplication::removeTranslator(english.get());
    EXPECT_EQ(U(SIUnit(TPhysical::Area).text), QString::fromUtf8("м²"));
}

// The main window laid out in a language: every caption fits its widget, no two controls overlap.
class WindowLanguageTest : public TWindowTest, public ::testing::WithParamInterface<TLanguage> {
protected:
    std::unique_ptr<QTranslator> translator;

    void SetUp() override {
        if (GetParam() == TLanguage::English) {
            translator = EnglishTranslator();
            ASSERT_NE(translator, nullptr) << "the embedded English translation did not load";
            QApplication::installTranslator(translator.get());
        }
        TWindowTest::SetUp();
    }
    void TearDown() override {
        TWindowTest::TearDown();
        if (translator) QApplication::removeTranslator(translator.get());
    }

    // The window's own controls: labels, buttons, check boxes and input boxes that are shown.
    std::vector<QWidget*> Controls() {
        std::vector<QWidget*> controls;
        for (QWidget* w : ww->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->window() != ww.get()) continue;
            if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w))
                controls.push_back(w);
        }
        return controls;
    }
};

TEST_P(WindowLanguageTest, EveryCaptionFitsAndNoControlsOverlap) {
    const std::vector<QWidget*> controls = Controls();
    ASSERT_GT(controls.size(), 20u);
    for (QWidget* w : controls) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        if (text.isEmpty()) continue;
        const std::string name = w->objectName().toStdString() + " «" + text.toStdString() + "»";
        // A caption is cut when its widget is narrower or lower than its text asks for: a label that
        // wraps its lines by the height its width gives it, a push button by the text itself (its
        // style's least width is no cut), a check box with its indicator.
        auto* label = qobject_cast<QLabel*>(w);
        if (label && label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height()) << name;
            continue;
        }
        if (auto* button = qobject_cast<QPushButton*>(w)) {
            EXPECT_LE(button->fontMetrics().horizontalAdvance(text) + 8, button->width()) << name;
            continue;
        }
        EXPECT_LE(w->sizeHint().width(), w->width()) << name;
        EXPECT_LE(w->sizeHint().height(), w->height()) << name;
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            const QRect a(controls[i]->mapTo(ww.get(), QPoint(0, 0)), controls[i]->size());
            const QRect b(controls[j]->mapTo(ww.get(), QPoint(0, 0)), controls[j]->size());
            if (controls[i]->isAncestorOf(controls[j]) || controls[j]->isAncestorOf(controls[i])) continue;
            EXPECT_FALSE(a.intersects(b))
                << controls[i]->objectName().toStdString() << " overlaps " << controls[j]->objectName().toStdString();
        }
    }
}

// Every text a window shows, its tips and titles included.
QStringList TextsOf(QWidget* window) {
    QStringList texts{window->windowTitle(), window->toolTip()};
    for (QWidget* w : window->findChildren<QWidget*>()) {
        texts << w->toolTip() << w->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
        if (auto* table = qobject_cast<QTableWidget*>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                if (QTableWidgetItem* item = table->horizontalHeaderItem(i)) texts << item->text() << item->toolTip();
        if (auto* browser = qobject_cast<QTextBrowser*>(w)) texts << browser->toPlainText();
        for (QAction* action : w->actions()) {
            texts << action->text();
            if (action->menu())
                for (QAction* sub : action->menu()->actions()) texts << sub->text();
        }
    }
    return texts;
}

// Under English no Russian word is left in any window: a text not marked for translation, or marked
// and not translated, would show here.
TEST_P(WindowLanguageTest, EnglishLeavesNoRussianWordInAnyWindow) {
    if (GetParam() != TLanguage::English) GTEST_SKIP() << "Russian is the source";
    ww->ResonanceWindow()->Open(ww->Calc().params);
    const QRegularExpression cyrillic("[\\x{0400}-\\x{04FF}]");
    for (QWidget* window : std::initializer_list<QWidget*>{ww.get(), ww->ResultWindow(), ww->HelpWindow(),
                                                           ww->ResonanceWindow(), ww->ModelWindow()}) {
        for (const QString& text : TextsOf(window))
            EXPECT_FALSE(text.contains(cyrillic)) << window->objectName().toStdString() << ": " << text.toStdString();
    }
    EXPECT_EQ(ww->windowTitle(), "Forced oscillations of a ring under pressure");
}

// The help's part about the program names the verification manual and the command that solves it
// again, in either language.
TEST_P(WindowLanguageTest, TheHelpNamesTheVerificationManualInItsAboutPart) {
    const bool english = GetParam() == TLanguage::English;
    const QString html = HelpHtml(".");
    const QString heading = english ? "<h2>About</h2>" : QString::fromUtf8("<h2>О программе</h2>");
    const qsizetype at = html.indexOf(heading);
    ASSERT_GE(at, 0) << heading.toStdString();
    const QString about = html.mid(at);
    EXPECT_EQ(about.indexOf("<h2>", 1), -1) << "the part about the program is the last";
    for (const char* part : {"docs/verification.md", "<b>ringvib-cli --verify</b>", "<b>--csv</b>", "NAFEMS FV6"})
        EXPECT_TRUE(about.contains(part)) << part;
    const QString manual = english ? "The verification manual" : QString::fromUtf8("Руководство по проверке");
    EXPECT_TRUE(about.contains(manual)) << manual.toStdString();
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, WindowLanguageTest, ::testing::Values(TLanguage::Russian, TLanguage::English),
                         [](const auto& info) { return info.param == TLanguage::Russian ? "Russian" : "English"; });

} // namespace
