#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <cstring>
#include <sstream>

#include "cli/Cli.h"
#include "tests/NodeCompare.h"
#include "tests/WindowFixture.h"
#include "ui/Unit1.h"
#include "view/NumberFormat.h"
#include "view/ResultList.h"

namespace {

class MainWindowTest : public TWindowTest {
protected:
    TCalcRun& Calc() { return ww->Calc(); }
    const std::vector<TNodeRec>& Nodes() { return ww->Calc().solver.Nodes; }
    void Type(QLineEdit* box, const QString& text) { box->setText(text); }
    // A key as the keyboard delivers it: to the widget that has the focus.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : ww.get();
        QTest::keyClick(target, key, modifiers);
    }
    bool AllResultsZero() {
        for (const TNodeRec& n : Nodes()) {
            for (int q = 0; q < 6; ++q) {
                if (n.Force[q].re != 0 || n.Force[q].im != 0 || n.Disp[q].re != 0 || n.Disp[q].im != 0) return false;
            }
        }
        return true;
    }
};

TEST_F(MainWindowTest, StartShowsTheDefaultsAndTheFirstRunsResults) {
    EXPECT_EQ(ww->windowTitle(), QString::fromUtf8("Вынужденные колебания кольца под давлением"));
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {ww->e1, "6.00e-03"}, {ww->e2, "4.50e-08"}, {ww->e3, "2.10e+11"}, {ww->e4, "1.60e+11"}, {ww->e5, "7.80e+03"},
        {ww->e6, "1.00"},     {ww->e7, "999.00"},   {ww->Ew, "354"},      {ww->eT, "100"},
    };
    for (auto [box, text] : boxes) EXPECT_EQ(box->text(), Loc(text)) << text;
    EXPECT_TRUE(ww->cR->isVisible());
    for (QCheckBox* box : ww->DiagramBoxes) EXPECT_TRUE(box->text().contains("  - ")) << box->text().toStdString();
    EXPECT_TRUE(ww->cR0->isChecked());
    EXPECT_FALSE(ww->ResultWindow()->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    // The first run already carries the pre-stress of the pressure in the box.
    EXPECT_EQ(Calc().staticSolveCount, 1);
    EXPECT_NEAR(Nodes()[40].AxialForce0, -99.98, 0.005);
    EXPECT_NE(Nodes()[80].Disp[2].re, 0.0);
}

TEST_F(MainWindowTest, LayoutFollowsTheClientArea) {
    EXPECT_EQ(ww->size(), QSize(876, 517));
    const std::pair<QWidget*, QRect> places[] = {
        {ww->bS, QRect(731, 448, 75, 24)}, {ww->Ew, QRect(756, 368, 65, 21)}, {ww->eT, QRect(756, 408, 68, 21)},
        {ww->GB, QRect(647, 0, 229, 343)}, {ww->Pa, QRect(0, 0, 646, 517)},   {ww->cR, QRect(1, 435, 176, 81)},
    };
    for (auto [widget, rect] : places) EXPECT_EQ(widget->geometry(), rect) << widget->objectName().toStdString();
    EXPECT_EQ(ww->L2->pos(), QPoint(666, 371));
    EXPECT_EQ(ww->L3->pos(), QPoint(666, 411));
    EXPECT_EQ(ww->L4->pos(), QPoint(826, 371));
    EXPECT_EQ(ww->L5->pos(), QPoint(826, 411));
    EXPECT_EQ(ww->L6->pos(), QPoint(753, 390));
    EXPECT_EQ(ww->L7->pos(), QPoint(753, 430));
    EXPECT_EQ(ww->L1->y(), 497);
    EXPECT_EQ(ww->L1->x() + ww->L1->width(), 866);
    EXPECT_EQ(ww->L1->text(), QString::fromUtf8("F4 - Числовой вывод результатов"));
    EXPECT_EQ(ww->e3->geometry(), QRect(64, 67 + 64, 89, 21));
}

TEST_F(MainWindowTest, ParametersAreRoundedToTheirDisplayFormats) {
    Type(ww->e2, Loc("4.567e-8"));
    Start();
    EXPECT_EQ(Calc().params.Jn, 4.567e-8);
    EXPECT_EQ(ww->e2->text(), Loc("4.57e-08"));
    Start();
    EXPECT_EQ(Calc().params.Jn, 4.57e-8);
}

TEST_F(MainWindowTest, StaticPreSolveRunsWhenTheStaticModelChangesAndOnlyThen) {
    const std::vector<TNodeRec> first = Nodes();
    ASSERT_EQ(Calc().staticSolveCount, 1);

    Type(ww->eT, Loc("200"));
    Start();
    EXPECT_EQ(Calc().staticSolveCount, 2);
    EXPECT_NEAR(Nodes()[40].AxialForce0, -2 * 99.98, 0.01);
    Start();
    EXPECT_EQ(Calc().staticSolveCount, 2);

    Type(ww->e6, Loc("2.00"));
    Start();
    EXPECT_EQ(Calc().staticSolveCount, 3);
    EXPECT_NEAR(Nodes()[40].AxialForce0, -2 * 2 * 99.98, 0.05); // hoop force -P*R
    Start();
    EXPECT_EQ(Calc().staticSolveCount, 3);

    // Back to the inputs of the start: the same results, whatever happened in between.
    Type(ww->e6, Loc("1.00"));
    Type(ww->eT, Loc("100"));
    Start();
    EXPECT_EQ(Calc().staticSolveCount, 4);
    EXPECT_EQ(NodeTableDifference(first, Nodes()), "");
}

TEST_F(MainWindowTest, FrequencyThresholdOfTheSolve) {
    Type(ww->Ew, Loc("0.99"));
    Start();
    EXPECT_TRUE(AllResultsZero());
    for (QCheckBox* box : ww->DiagramBoxes)
        EXPECT_TRUE(box->text().endsWith(Loc("0.00e+00"))) << box->text().toStdString();
    Type(ww->Ew, "1");
    Start();
    EXPECT_FALSE(AllResultsZero());
    Type(ww->Ew, "-5");
    Start();
    EXPECT_TRUE(AllResultsZero());
    EXPECT_TRUE(Nodes()[1].HasLoad); // the builder placed the pressure loads instead
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainWindowTest, CtrlStepsTheFrequency) {
    ww->e3->setFocus();
    Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(ww->Ew->text(), "355");
    EXPECT_EQ(Calc().params.w, 355);
    EXPECT_TRUE(ww->bS->hasFocus());

    Type(ww->Ew, Loc("1.5"));
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(ww->Ew->text(), "1");
    Type(ww->e1, Loc("0.006"));
    Key(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(ww->Ew->text(), "1");
    EXPECT_EQ(ww->e1->text(), Loc("6.00e-03")); // the run was repeated
    EXPECT_EQ(Calc().staticSolveCount, 1);
}

TEST_F(MainWindowTest, ShiftStepsThePressureFromAnyFocusedBox) {
    // A line edit would type "_" or "+": the window must see the physical key first.
    ww->eT->setFocus();
    Key(Qt::Key_Underscore, Qt::ShiftModifier);
    EXPECT_EQ(ww->eT->text(), "0");
    EXPECT_EQ(Calc().params.P, 0);
    EXPECT_EQ(Calc().staticSolveCount, 2);
    ww->e4->setFocus();
    const QString e4 = ww->e4->text();
    Key(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(ww->eT->text(), "100");
    EXPECT_EQ(ww->e4->text(), e4);
    EXPECT_EQ(Calc().staticSolveCount, 3);
    Key(Qt::Key_Underscore, Qt::ShiftModifier);
    Key(Qt::Key_Underscore, Qt::ShiftModifier);
    EXPECT_EQ(ww->eT->text(), "-100");
}

TEST_F(MainWindowTest, OtherModifierSetsAndTheKeypadDoNothing) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {
        {"Ctrl+Shift+=", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier},
        {"Ctrl+Alt+=", Qt::Key_Equal, Qt::ControlModifier | Qt::AltModifier},
        {"Ctrl+keypad +", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier},
        {"Shift+keypad -", Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier},
        {"plain =", Qt::Key_Equal, Qt::NoModifier},
    };
    for (const Case& c : cases) {
        ww->bS->setFocus();
        Key(c.key, c.modifiers);
        EXPECT_EQ(ww->Ew->text(), "354") << c.name;
        EXPECT_EQ(ww->eT->text(), "100") << c.name;
        EXPECT_EQ(Calc().staticSolveCount, 1) << c.name;
    }
}

TEST_F(MainWindowTest, EnterRunsOnlyInTheFrequencyAndPressureBoxes) {
    Type(ww->e1, Loc("0.0071"));
    ww->e1->setFocus();
    Key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(ww->e1->text(), Loc("0.0071"));
    EXPECT_TRUE(ww->e1->hasFocus());

    ww->Ew->setFocus();
    Key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(ww->e1->text(), Loc("7.10e-03"));
    EXPECT_TRUE(ww->bS->hasFocus());

    Type(ww->eT, Loc("150"));
    ww->eT->setFocus();
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Calc().params.P, 150);
    EXPECT_TRUE(ww->bS->hasFocus());
}

TEST_F(MainWindowTest, F4ShowsTheRefreshedListAndEscHidesIt) {
    TSSS* list = ww->ResultWindow();
    ww->e5->setFocus();
    Key(Qt::Key_F4, Qt::NoModifier);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), "Result");
    EXPECT_EQ(list->LB->count(), 163);
    EXPECT_EQ(list->width(), 675);

    // The list is a snapshot: a run does not touch it, F4 refreshes it.
    Type(ww->Ew, Loc("0.5"));
    Start();
    EXPECT_NE(list->LB->item(2 + 80)->text().toStdString(), ResultLine(80, Nodes()[80], Calc().separator));
    Key(Qt::Key_F4, Qt::NoModifier);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->LB->count(), 163);
    EXPECT_EQ(list->LB->item(2 + 80)->text().toStdString(), ResultLine(80, Nodes()[80], Calc().separator));

    QTest::keyClick(list->LB, Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    Key(Qt::Key_F4, Qt::NoModifier);
    EXPECT_TRUE(list->isVisible());
    list->close(); // the title-bar button hides it too
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->LB->count(), 163);
}

TEST_F(MainWindowTest, ResultListLines) {
    Key(Qt::Key_F4, Qt::NoModifier);
    QListWidget* LB = ww->ResultWindow()->LB;
    EXPECT_EQ(LB->item(0)->text(),
              "     n      x             Nb             Mn             Vn             Wb             Nk");
    EXPECT_EQ(LB->item(1)->text(), "");
    const QString node0 = LB->item(2)->text();
    EXPECT_TRUE(node0.startsWith("     0    " + Loc("0.000"))) << node0.toStdString();
    EXPECT_EQ(node0.size(), 90);
    // "Wb" is the displacement along b with its sign reversed.
    const QString wb = LB->item(2 + 80)->text().mid(60, 15).trimmed();
    EXPECT_EQ(wb.toStdString(), FormatNumber(-Nodes()[80].Disp[2].re, TNumberFormat::Exponent2, Calc().separator));
    EXPECT_TRUE(wb.startsWith('-') != (Nodes()[80].Disp[2].re < 0));

    QTest::keyClick(LB, Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(copied.size(), 162); // the empty line is the only one skipped here
    EXPECT_EQ(copied[1], node0);

    Type(ww->Ew, Loc("0.99"));
    Start();
    Key(Qt::Key_F4, Qt::NoModifier);
    for (int i = 2; i < LB->count(); ++i) {
        const QString line = LB->item(i)->text();
        for (int field = 0; field < 5; ++field)
            EXPECT_EQ(line.mid(15 + 15 * field, 15), "       " + Loc("0.00e+00")) << i;
    }
}

// ringvib-cli prints the lines of the list window for the same inputs (with "." as separator).
TEST_F(MainWindowTest, CommandLineListEqualsTheListWindow) {
    Type(ww->Ew, Loc("107.5"));
    Type(ww->eT, "-250");
    Start();
    Key(Qt::Key_F4, Qt::NoModifier);
    std::ostringstream out, err;
    ASSERT_EQ(RunCli({"--w", "107.5", "--P", "-250"}, out, err), 0) << err.str();
    const QStringList cli = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
    QListWidget* LB = ww->ResultWindow()->LB;
    ASSERT_EQ(LB->count(), 163);
    ASSERT_EQ(cli.size(), 162); // the empty line is skipped here
    for (int i = 2; i < LB->count(); ++i) EXPECT_EQ(LB->item(i)->text(), Loc(cli[i - 1].toUtf8().constData())) << i;
}

TEST_F(MainWindowTest, BadTextStopsTheRunAtItsBox) {
    Start();
    const QImage before = ww->Im->image.copy();
    const double E = Calc().params.E;
    Type(ww->e1, Loc("0.007"));
    Type(ww->e2, Loc("5e-8"));
    Type(ww->e3, "abc");
    Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("'abc'")) << messages[0].toStdString();
    EXPECT_EQ(Calc().params.So, 0.007);
    EXPECT_EQ(Calc().params.Jn, 5e-8);
    EXPECT_EQ(Calc().params.E, E);
    EXPECT_EQ(ww->e1->text(), Loc("0.007")); // not rewritten
    EXPECT_EQ(ww->e3->text(), "abc");
    EXPECT_EQ(ww->Im->image, before);

    Type(ww->e3, Loc("2.1e11"));
    Start();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(ww->e1->text(), Loc("7.00e-03"));
}

TEST_F(MainWindowTest, FloatingPointFaultIsReportedAndTheProgramGoesOn) {
    Type(ww->e6, "0");
    Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], "Floating point division by zero");
    // The picture was cleared, then the scheme stopped before its first line.
    for (int y = 0; y < ww->Im->image.height(); y += 7) {
        for (int x = 0; x < ww->Im->image.width(); x += 7) ASSERT_EQ(ww->Im->image.pixelColor(x, y), QColor(Qt::black));
    }
    Type(ww->e6, Loc("1.00"));
    Start();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(AllResultsZero());
}

TEST_F(MainWindowTest, BadTextInAStepKeepsTheBox) {
    Type(ww->Ew, "fast");
    Key(Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("'fast'"));
    EXPECT_EQ(ww->Ew->text(), "fast");
}

} // namespace
