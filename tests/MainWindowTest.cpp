#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>

#include "cli/Cli.h"
#include "tests/InputCases.h"
#include "tests/NodeCompare.h"
#include "tests/WindowFixture.h"
#include "ui/ModelWindow.h"
#include "ui/PictureMenu.h"
#include "ui/PressureChart.h"
#include "ui/Unit1.h"
#include "ui/WindowKeys.h"
#include "ui/WindowPlacement.h"
#include "ui/WindowTexts.h"
#include "view/Calculation.h"
#include "view/NumberFormat.h"
#include "view/ResultList.h"

namespace {

class MainWindowTest : public TWindowTest {
protected:
    void Type(QLineEdit* box, const QString& text) { box->setText(text); }
    QLineEdit* Widget(TBox box) {
        QLineEdit* boxes[9] = {ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6, ww->e7, ww->Ew, ww->eT};
        return boxes[static_cast<int>(box)];
    }
    TBox BoxOf(const QLineEdit* box) {
        const QLineEdit* boxes[9] = {ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6, ww->e7, ww->Ew, ww->eT};
        return AllBoxes[std::find(boxes, boxes + 9, box) - boxes];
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
    EXPECT_EQ(ww->L4->text(), "rad/s");
    EXPECT_EQ(ww->L5->text(), "N/m");
    EXPECT_EQ(ww->L6->pos(), QPoint(753, 390));
    EXPECT_EQ(ww->L7->pos(), QPoint(753, 430));
    EXPECT_EQ(ww->L1->y(), 497);
    EXPECT_EQ(ww->L1->x() + ww->L1->width(), 866);
    EXPECT_EQ(ww->L1->text(), QString::fromUtf8("F4 - Числовой вывод результатов"));
    EXPECT_EQ(ww->e3->geometry(), QRect(64, 67 + 64, 89, 21));
}

// Row n of the group box: the name, the box and the unit of input n, each at its place; Tab goes
// from "Start" to the frequency, the pressure and then e1..e7.
TEST_F(MainWindowTest, RowsAndTabOrderFollowTheInputTable) {
    QLineEdit* boxes[7] = {ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6, ww->e7};
    // The specified unit labels, the degree sign as the power mark.
    const char* units[7] = {"m°2", "m°4", "N/m°2", "N/m°2", "kg/m°3", "m", "N"};
    for (int i = 0; i < 7; ++i) {
        const std::string row = std::to_string(i + 1);
        QLabel* name = ww->GB->findChild<QLabel*>(QString::fromStdString("eL" + row));
        QLabel* unit = ww->GB->findChild<QLabel*>(QString::fromStdString("mL" + row));
        ASSERT_TRUE(name && unit) << row;
        EXPECT_EQ(name->text(), QString::fromUtf8(Inputs[i].name)) << row;
        EXPECT_EQ(unit->text(), QString::fromUtf8(units[i])) << row;
        EXPECT_EQ(name->pos(), QPoint(24, 72 + 32 * i)) << row;
        EXPECT_EQ(unit->pos(), QPoint(167, 72 + 32 * i)) << row;
        EXPECT_EQ(boxes[i]->objectName().toStdString(), "e" + row);
        EXPECT_EQ(boxes[i]->parentWidget(), ww->GB) << row;
        EXPECT_EQ(boxes[i]->geometry(), QRect(64, 67 + 32 * i, 89, 21)) << row;
    }
    const std::vector<QWidget*> order = {ww->bS, ww->Ew, ww->eT, ww->e1, ww->e2,
                                         ww->e3, ww->e4, ww->e5, ww->e6, ww->e7};
    ww->bS->setFocus();
    for (std::size_t i = 1; i < order.size(); ++i) {
        Key(Qt::Key_Tab, Qt::NoModifier);
        EXPECT_EQ(QApplication::focusWidget(), order[i]) << "Tab " << i << " from Start";
    }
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

TEST_F(MainWindowTest, ShiftStepsThePressure) {
    // A line edit would type "_": the window must see the physical key first.
    ww->eT->setFocus();
    Key(Qt::Key_Underscore, Qt::ShiftModifier);
    EXPECT_EQ(ww->eT->text(), "0");
    EXPECT_EQ(Calc().params.P, 0);
    EXPECT_EQ(Calc().staticSolveCount, 2);
    Key(Qt::Key_Underscore, Qt::ShiftModifier);
    Key(Qt::Key_Underscore, Qt::ShiftModifier);
    EXPECT_EQ(ww->eT->text(), "-200");
    Key(Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(ww->eT->text(), "-100");
    EXPECT_EQ(Calc().staticSolveCount, 5);
}

// What every key does in every box: the focused box's text, the frequency and pressure boxes, and
// whether a run happened (it rewrites a parameter box left in a shape the display format does not
// have).
TEST_F(MainWindowTest, KeysByFocusedBox) {
    enum TEffect { FrequencyUp, FrequencyDown, PressureUp, PressureDown, Run, TypesPlus, Nothing };
    enum TColumn { ParameterBox, FrequencyBox, PressureBox, StartButton };
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TEffect effect[4]; // by TColumn
    };
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, pad = Qt::KeypadModifier;
    // clang-format off
    const Case cases[] = {
        {"Shift+=",       Qt::Key_Plus,       shift,        {TypesPlus, PressureUp, PressureUp, PressureUp}},
        {"Shift+-",       Qt::Key_Underscore, shift,        {PressureDown, PressureDown, PressureDown, PressureDown}},
        {"Ctrl+=",        Qt::Key_Equal,      ctrl,         {FrequencyUp, FrequencyUp, FrequencyUp, FrequencyUp}},
        {"Ctrl+-",        Qt::Key_Minus,      ctrl,         {FrequencyDown, FrequencyDown, FrequencyDown, FrequencyDown}},
        {"Ctrl+keypad +", Qt::Key_Plus,       ctrl | pad,   {FrequencyUp, FrequencyUp, FrequencyUp, FrequencyUp}},
        {"Ctrl+keypad -", Qt::Key_Minus,      ctrl | pad,   {FrequencyDown, FrequencyDown, FrequencyDown, FrequencyDown}},
        {"Shift+keypad +", Qt::Key_Plus,      shift | pad,  {PressureUp, PressureUp, PressureUp, PressureUp}},
        {"Shift+keypad -", Qt::Key_Minus,     shift | pad,  {PressureDown, PressureDown, PressureDown, PressureDown}},
        {"Enter",         Qt::Key_Return,     {},           {Nothing, Run, Run, Run}},
        {"keypad Enter",  Qt::Key_Enter,      pad,          {Nothing, Run, Run, Run}},
        {"keypad +",      Qt::Key_Plus,       pad,          {TypesPlus, TypesPlus, TypesPlus, Nothing}},
        {"Ctrl+Shift+=",  Qt::Key_Plus,       ctrl | shift, {Nothing, Nothing, Nothing, Nothing}},
        {"Ctrl+Shift+keypad +", Qt::Key_Plus, ctrl | shift | pad, {Nothing, Nothing, Nothing, Nothing}},
    };
    // clang-format on
    const std::array<QString, InputCount> defaults = DefaultBoxTexts(Calc().separator);
    QLineEdit* boxes[9] = {ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6, ww->e7, ww->Ew, ww->eT};
    std::vector<std::pair<QWidget*, TColumn>> targets;
    for (int i = 0; i < 7; ++i) targets.push_back({boxes[i], ParameterBox});
    targets.push_back({ww->Ew, FrequencyBox});
    targets.push_back({ww->eT, PressureBox});
    targets.push_back({ww->bS, StartButton});

    for (const Case& c : cases) {
        for (auto [target, column] : targets) {
            const std::string name = std::string(c.name) + " in " + target->objectName().toStdString();
            for (int i = 0; i < 9; ++i) boxes[i]->setText(defaults[i]);
            QLineEdit* witness = target == ww->e7 ? ww->e6 : ww->e7;
            witness->setText("5");
            target->setFocus();
            const QString before = target == ww->bS ? QString() : static_cast<QLineEdit*>(target)->text();

            Key(c.key, c.modifiers);

            const TEffect effect = c.effect[column];
            const bool ran = effect != TypesPlus && effect != Nothing;
            EXPECT_EQ(witness->text(), ran ? Loc("5.00") : "5") << name;
            const char* w = effect == FrequencyUp ? "355" : effect == FrequencyDown ? "353" : "354";
            const char* P = effect == PressureUp ? "200" : effect == PressureDown ? "0" : "100";
            const QString typedInto = effect == TypesPlus ? before + "+" : before;
            EXPECT_EQ(ww->Ew->text(), target == ww->Ew && effect == TypesPlus ? typedInto : QString(w)) << name;
            EXPECT_EQ(ww->eT->text(), target == ww->eT && effect == TypesPlus ? typedInto : QString(P)) << name;
            if (column == ParameterBox) {
                EXPECT_EQ(static_cast<QLineEdit*>(target)->text(), typedInto) << name;
            }
            EXPECT_TRUE(messages.isEmpty()) << name << ": " << messages.join(' ').toStdString();
            EXPECT_TRUE((ran ? ww->bS : target)->hasFocus()) << name;
        }
    }
}

// The window's own format typed key by key into E: the "+" of the exponent is Shift + "=".
TEST_F(MainWindowTest, TheExponentSignIsTypedWithShift) {
    ww->e3->clear();
    ww->e3->setFocus();
    QTest::keyClicks(ww->e3, Loc("2.10e"));
    Key(Qt::Key_Plus, Qt::ShiftModifier);
    QTest::keyClicks(ww->e3, "11");
    EXPECT_EQ(ww->e3->text(), Loc("2.10e+11"));
    EXPECT_EQ(ww->eT->text(), "100");
    Start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();
    EXPECT_EQ(Calc().params.E, 2.1e11);
}

TEST_F(MainWindowTest, EnterOnStartRunsAndStartShowsItsFocusFrame) {
    Type(ww->e7, "5");
    Start();
    EXPECT_EQ(ww->e7->text(), Loc("5.00"));
    ASSERT_TRUE(ww->bS->hasFocus());
    // The style draws the focus frame only while the window marks a keyboard focus change.
    EXPECT_TRUE(ww->testAttribute(Qt::WA_KeyboardFocusChange));
    Type(ww->e7, "6");
    Key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(ww->e7->text(), Loc("6.00"));
    Type(ww->e7, "7");
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(ww->e7->text(), Loc("7.00"));
    Type(ww->e7, "8");
    Key(Qt::Key_Space, Qt::NoModifier);
    EXPECT_EQ(ww->e7->text(), Loc("8.00"));
    EXPECT_TRUE(ww->testAttribute(Qt::WA_KeyboardFocusChange));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(MainWindowTest, FrequencyStepsStopAtOneOnlyGoingDown) {
    struct Case {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    const Case cases[] = {
        {"-5", Qt::Key_Equal, "-4"}, {"0.5", Qt::Key_Equal, "1.5"}, {"0", Qt::Key_Equal, "1"},
        {"-5", Qt::Key_Minus, "1"},  {"1.5", Qt::Key_Minus, "1"},   {"2.5", Qt::Key_Minus, "1.5"},
    };
    for (const Case& c : cases) {
        Type(ww->Ew, Loc(c.from));
        Key(c.key, Qt::ControlModifier);
        EXPECT_EQ(ww->Ew->text(), Loc(c.to)) << c.from << (c.key == Qt::Key_Equal ? " up" : " down");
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
    // Filling the list gives it its width; the placement below may narrow it into the room there is.
    list->FillList(Nodes(), Calc().params.N, Calc().separator);
    EXPECT_EQ(list->width(), 675);
    ww->e5->setFocus();
    Key(Qt::Key_F4, Qt::NoModifier);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->windowTitle(), QString::fromUtf8("Result: x [м], Nb [Н], Mn [Н·м], Vn [рад], Wb [м], Nk [Н]"));
    EXPECT_EQ(list->LB->count(), 163);
    // Its specified place (top right of the screen) lies over the boxes of the main window, which is
    // wider than the offscreen screen: the list goes where it covers neither them nor "Start".
    const QRect boxes = ControlsOf(ww->Im);
    EXPECT_TRUE(boxes.contains(QRect(ww->bS->mapToGlobal(QPoint(0, 0)), ww->bS->size())));
    EXPECT_FALSE(list->frameGeometry().intersects(boxes));

    // The list is a snapshot: a run does not touch it, F4 refreshes it.
    Type(ww->Ew, Loc("0.5"));
    Start();
    EXPECT_NE(list->LB->item(2 + 80)->text().toStdString(),
              ResultLine(80, Nodes()[80], Calc().separator, TPhaseAngle()));
    Key(Qt::Key_F4, Qt::NoModifier);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->LB->count(), 163);
    EXPECT_EQ(list->LB->item(2 + 80)->text().toStdString(),
              ResultLine(80, Nodes()[80], Calc().separator, TPhaseAngle()));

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
    EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("E: «abc» не является числом"))) << messages[0].toStdString();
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
    EXPECT_EQ(messages[0], FloatFaultReport(TFloatFaultKind::DivisionByZero, TRunStage::Scheme));
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("деление на ноль"))) << messages[0].toStdString();
    // The picture was cleared, then the scheme stopped before its first line.
    for (int y = 0; y < ww->Im->image.height(); y += 7) {
        for (int x = 0; x < ww->Im->image.width(); x += 7) ASSERT_EQ(ww->Im->image.pixelColor(x, y), QColor(Qt::black));
    }
    Type(ww->e6, Loc("1.00"));
    Start();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_FALSE(AllResultsZero());
}

// After a run that stopped at a fault nothing looks like its result: the legend has no values, the
// list says there are none and has nothing to copy or save, and the message says what is seen.
TEST_F(MainWindowTest, AFaultLeavesNoResultsToList) {
    std::vector<QString> asked;
    ww->SetFileAsker([&](bool, const QString& title, const QString&) {
        asked.push_back(title);
        return QString();
    });
    Type(ww->e6, "0");
    Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("рисунок очищен"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("в списке результатов (F4) их нет")));
    for (int i = 0; i < DiagramCount; ++i)
        EXPECT_EQ(ww->DiagramBoxes[i]->text(), QString::fromUtf8(ResultQuantities[i].legendHint)) << i;

    Key(Qt::Key_F4, Qt::NoModifier);
    TSSS* list = ww->ResultWindow();
    ASSERT_TRUE(list->isVisible());
    EXPECT_FALSE(list->HasResults());
    EXPECT_EQ(list->AllLines().split('\n', Qt::SkipEmptyParts), NoResultsText().split('\n'));
    QGuiApplication::clipboard()->setText("before");
    QApplication::setActiveWindow(list);
    QTest::keyClick(list->LB, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(list->LB, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_TRUE(asked.empty());

    // The next good run has results again.
    QApplication::setActiveWindow(ww.get());
    Type(ww->e6, Loc("1.00"));
    Start();
    Key(Qt::Key_F4, Qt::NoModifier);
    EXPECT_TRUE(list->HasResults());
    EXPECT_EQ(list->LB->count(), 163);
    EXPECT_EQ(messages.size(), 1);
}

// The phase control: the run reads it after the pressure, Enter there runs, a choice from its list
// runs, and a text that is no phase stops the run at it.
TEST_F(MainWindowTest, ThePhaseControlSetsWhatTheDiagramsAndTheListShow) {
    EXPECT_EQ(ww->eF->currentText(), "0");
    EXPECT_EQ(Calc().phase, TPhase{});
    Type(ww->Ew, Loc("107.8015"));
    Start();
    const TDiagramMaxima real = Calc().maxima;

    ww->eF->setFocus();
    ww->eF->lineEdit()->selectAll();
    QTest::keyClicks(ww->eF->lineEdit(), Loc("-90"));
    Key(Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(ww->bS->hasFocus());
    EXPECT_EQ(Calc().phase, (TPhase{false, -90}));
    const TCalculation expected = Calculate(Calc().params, TPhase{false, -90});
    for (int i = 0; i < DiagramCount; ++i) {
        EXPECT_EQ(Calc().maxima[i], expected.maxima[i]) << i;
        EXPECT_NE(Calc().maxima[i], real[i]) << i;
    }
    Key(Qt::Key_F4, Qt::NoModifier);
    TSSS* list = ww->ResultWindow();
    EXPECT_TRUE(list->windowTitle().endsWith(QString::fromUtf8("θ = -90°"))) << list->windowTitle().toStdString();
    EXPECT_EQ(list->LB->item(2 + 80)->text().toStdString(),
              ResultLine(80, Nodes()[80], Calc().separator, TPhaseAngle::Degrees(-90)));
    list->close();

    // "по максимуму" from the list.
    QApplication::setActiveWindow(ww.get());
    ww->eF->setFocus();
    const int peak = ww->eF->findText(QString::fromUtf8("по максимуму"));
    ASSERT_GE(peak, 0);
    ww->eF->setCurrentIndex(peak);
    emit ww->eF->activated(peak);
    EXPECT_TRUE(Calc().phase.peak);
    EXPECT_EQ(Calc().maxima[0], Calculate(Calc().params, TPhase{true, 0}).maxima[0]);

    const QImage before = ww->Im->image.copy();
    ww->eF->setCurrentText("90 deg");
    Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], PhaseConvertErrorMessage("90 deg", Calc().separator));
    EXPECT_TRUE(ww->eF->lineEdit()->hasFocus());
    EXPECT_EQ(ww->eF->lineEdit()->selectedText(), "90 deg");
    EXPECT_EQ(ww->Im->image, before);
    EXPECT_TRUE(Calc().phase.peak);
}

// The stage a fault stopped in, in the user's words.
TEST_F(MainWindowTest, FloatingPointFaultNamesItsStage) {
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* stage;
    };
    const Case cases[] = {
        {ww->e6, "1e200", "при статическом расчёте преднапряжения от давления"},
        {ww->e6, "0", "при рисовании схемы нагружения"},
        {ww->Ew, "1e200", "при динамическом расчёте вынужденных колебаний"},
    };
    const std::array<QString, InputCount> defaults = DefaultBoxTexts(Calc().separator);
    for (const Case& c : cases) {
        messages.clear();
        c.box->setText(Loc(c.text));
        Start();
        ASSERT_EQ(messages.size(), 1) << c.text;
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.stage))) << messages[0].toStdString();
        EXPECT_TRUE(ww->bS->hasFocus()) << c.text;
        ww->e6->setText(defaults[5]);
        ww->Ew->setText(defaults[7]);
    }
}

TEST_F(MainWindowTest, BadTextInAStepKeepsTheBox) {
    Type(ww->Ew, "fast");
    Key(Qt::Key_Equal, Qt::ControlModifier);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8("w: «fast» не является числом"))) << messages[0].toStdString();
    EXPECT_EQ(ww->Ew->text(), "fast");
    EXPECT_TRUE(ww->Ew->hasFocus());
    EXPECT_EQ(ww->Ew->selectedText(), "fast");
}

// A negative mass or length is refused before anything changes; the sign of Q is the direction of
// its force, and zero keeps its meaning.
TEST_F(MainWindowTest, NegativeConstantsAreRefusedAtTheirBox) {
    const std::vector<TNodeRec> first = Nodes();
    const QImage picture = ww->Im->image.copy();
    for (const TInputCase& c : InputCases) {
        if (!c.negativeRefused) continue;
        QLineEdit* box = Widget(c.box);
        const QString good = box->text();
        for (const char* text : {"-1", "-1e-300"}) {
            messages.clear();
            Type(ww->e7, "5");
            box->setText(Loc(text));
            for (bool byKey : {false, true}) {
                const std::string name = std::string(c.name) + " " + text + (byKey ? " (step key)" : "");
                if (byKey) {
                    Key(Qt::Key_Equal, Qt::ControlModifier);
                } else {
                    Start();
                }
                ASSERT_EQ(messages.size(), byKey ? 2 : 1) << name;
                EXPECT_TRUE(messages.last().startsWith(QString(c.name) +
                                                       QString::fromUtf8(": отрицательное значение «") + Loc(text) +
                                                       QString::fromUtf8("» недопустимо")))
                    << name << ": " << messages.last().toStdString();
                EXPECT_EQ(box->text(), Loc(text)) << name;
                EXPECT_EQ(ww->e7->text(), "5") << name; // no run rewrote it
                EXPECT_EQ(ww->Ew->text(), "354") << name;
                EXPECT_TRUE(box->hasFocus()) << name;
                EXPECT_EQ(box->selectedText(), Loc(text)) << name;
            }
        }
        box->setText(good);
    }
    EXPECT_EQ(NodeTableDifference(first, Nodes()), "");
    EXPECT_EQ(ww->Im->image, picture);

    messages.clear();
    Type(ww->e7, Loc("-999"));
    Start();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(Calc().params.Q, -999);
    EXPECT_DOUBLE_EQ(Nodes()[80].Disp[2].re, -first[80].Disp[2].re); // the force reversed, the answer with it
    Type(ww->e3, "0");
    Type(ww->e5, "0");
    Start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(' ').toStdString();

    // The force, the frequency and the pressure take negative values: no refusal, the run uses them.
    for (const TInputCase& c : InputCases) {
        if (c.negativeRefused) continue;
        Type(Widget(c.box), "-1");
        Start();
        EXPECT_TRUE(messages.isEmpty()) << c.name << ": " << messages.join(' ').toStdString();
        EXPECT_EQ(Calc().params.*c.member, -1) << c.name;
    }
}

// Conversion messages name the quantity and its box, in the window's language, and the focus goes
// to that box with its text selected.
TEST_F(MainWindowTest, ConversionMessageNamesTheBoxAndFocusesIt) {
    struct Case {
        QLineEdit* box;
        const char* text;
        const char* start;
    };
    const Case cases[] = {
        {ww->e3, "2.10e", "E: «2.10e» не является числом."},
        {ww->e1, "6,00e-03;", "So: «6,00e-03;» не является числом."},
        {ww->e7, "", "Q: поле пусто."},
        {ww->eT, "сто", "P: «сто» не является числом."},
        {ww->Ew, "354+", "w: «354+» не является числом."},
    };
    for (const Case& c : cases) {
        messages.clear();
        const QString good = c.box->text();
        c.box->setText(QString::fromUtf8(c.text));
        Start();
        ASSERT_EQ(messages.size(), 1) << c.text;
        EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8(c.start))) << messages[0].toStdString();
        // The second line says what the box takes, with its unit.
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(InputText(BoxOf(c.box)).unit))) << messages[0].toStdString();
        EXPECT_TRUE(c.box->hasFocus()) << c.text;
        EXPECT_EQ(c.box->selectedText(), QString::fromUtf8(c.text)) << c.text;
        c.box->setText(good);
    }
}

// Every box's tooltip names its quantity with its unit and its default (or what an empty box means),
// written out here rather than taken from the input table, so that a wrong name, unit or default of a
// row fails: the nine boxes of the main window and those of the model window.
TEST_F(MainWindowTest, EveryInputBoxHasATooltipWithItsQuantityUnitAndDefault) {
    const struct {
        TBox box;
        const char* tip; // its first two lines, "." the window's decimal separator
    } rows[] = {
        {TBox::e1, "So — площадь поперечного сечения, м²\nпо умолчанию 6.00e-03"},
        {TBox::e2, "Jn — момент инерции сечения, м⁴\nпо умолчанию 4.50e-08"},
        {TBox::e3, "E — модуль Юнга, Н/м²\nпо умолчанию 2.10e+11"},
        {TBox::e4, "G — модуль сдвига, Н/м²\nпо умолчанию 1.60e+11"},
        {TBox::e5, "d — плотность материала, кг/м³\nпо умолчанию 7.80e+03"},
        {TBox::e6, "R — радиус осевой линии кольца, м\nпо умолчанию 1.00"},
        {TBox::e7, "Q — амплитуда гармонической сосредоточенной силы, Н\nпо умолчанию 999.00"},
        {TBox::Ew, "w — круговая частота силы, рад/с\nпо умолчанию 354"},
        {TBox::eT, "P — давление (сила на метр осевой линии), Н/м\nпо умолчанию 100"},
        {TBox::Jb, "Jb — момент инерции сечения относительно b: изгиб из плоскости кольца, м⁴\nпусто: = Jn"},
        {TBox::Jk, "Jk — момент инерции сечения при кручении, м⁴\nпусто: = 2·Jn"},
        {TBox::DampC, "c — вязкое демпфирование перемещений узла, Н·с/м\nпо умолчанию 0.05"},
        {TBox::DampCRot, "cφ — вязкое демпфирование поворотов узла, Н·м·с\nпо умолчанию 0.05"},
        {TBox::TauE, "τE — время запаздывания модуля E (материал Кельвина–Фойгта), с\nпо умолчанию 5e-06"},
        {TBox::TauG, "τG — время запаздывания модуля G (материал Кельвина–Фойгта), с\nпо умолчанию 5e-06"},
        {TBox::Eta, "η — коэффициент потерь материала: модули X·(1 + iη) на любой частоте вместо времён "
                    "запаздывания, —\nпусто: по временам запаздывания τ"},
        {TBox::SafetyFactor, "nB — требуемый запас устойчивости по давлению, —\nпо умолчанию 3"},
        {TBox::Allowable, "[σ] — допускаемое напряжение, Н/м²\nпусто: без оценки"},
        {TBox::Separation, "Δw — требуемая отстройка частоты от резонансов (доля), —\nпо умолчанию 0.15"},
        {TBox::FoundationKr, "kr — радиальная жёсткость упругого основания на метр кольца (вдоль b), Н/м²\nпусто: нет"},
        {TBox::FoundationKt,
         "kt — касательная жёсткость упругого основания на метр кольца (вдоль k), Н/м²\nпусто: нет"},
        {TBox::FoundationKn,
         "kn — жёсткость упругого основания поперёк плоскости на метр кольца (вдоль n), Н/м²\nпусто: нет"},
    };
    QLineEdit* const mainBoxes[] = {ww->e1, ww->e2, ww->e3, ww->e4, ww->e5, ww->e6, ww->e7, ww->Ew, ww->eT};
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(InputCount));
    for (const auto& row : rows) {
        const int i = static_cast<int>(row.box);
        QLineEdit* box = i < MainWindowInputCount ? mainBoxes[i] : ww->ModelWindow()->Box(row.box);
        ASSERT_NE(box, nullptr) << row.tip;
        const QStringList lines = box->toolTip().split('\n');
        ASSERT_GE(lines.size(), 2) << row.tip;
        EXPECT_EQ(lines[0] + "\n" + lines[1], Loc(row.tip)) << box->toolTip().toStdString();
    }
}

TEST_F(MainWindowTest, F1OpensTheHelp) {
    THelpWindow* help = ww->HelpWindow();
    ASSERT_FALSE(help->isVisible());
    ww->e2->setFocus();
    Key(Qt::Key_F1, Qt::NoModifier);
    ASSERT_TRUE(help->isVisible());
    // Beside the main window, never over its boxes or "Start".
    EXPECT_FALSE(help->frameGeometry().intersects(ControlsOf(ww->Im)));
    const QString text = help->Text->toPlainText();
    const std::array<QString, InputCount> defaults = DefaultBoxTexts(Calc().separator);
    for (TBox box : AllBoxes) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(InputText(box).quantity))) << InputText(box).name;
        EXPECT_TRUE(text.contains(defaults[static_cast<int>(box)])) << InputText(box).name;
    }
    for (const char* part : {"Клавиши", "Рисунок и легенда", "Правила знаков", "О программе", "Лицензия MIT",
                             "версия " RINGVIB_TEST_VERSION})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    QTest::keyClick(help->Text, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
}

// The window's names of the three kinds, written out so that a wrong row of the table fails.
const char* const kKindTexts[] = {"постоянного направления", "следящее (жидкость)", "к центру"};

void Choose(QComboBox* choice, const char* text) { choice->setCurrentIndex(choice->findText(QString::fromUtf8(text))); }

// The kind of pressure sits under the rows of the group box, fixed direction at start, and reaches
// the run like a box: the next run computes with the kind chosen, as the window's run without a
// window does with that kind; the picture's list of inputs names it beside P.
TEST_F(MainWindowTest, TheKindOfPressureIsChosenUnderTheRowsAndReachesTheRun) {
    ASSERT_EQ(ww->cP->count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ww->cP->itemText(i), QString::fromUtf8(kKindTexts[i])) << i;
    EXPECT_EQ(ww->cP->currentText(), QString::fromUtf8(kKindTexts[0]));
    EXPECT_EQ(Calc().params.PressureLoad, TPressureLoad::Fixed);
    EXPECT_EQ(ww->L10->text(), QString::fromUtf8("Давление Р:"));
    for (QWidget* w : {static_cast<QWidget*>(ww->cP), static_cast<QWidget*>(ww->L10)}) {
        EXPECT_EQ(w->parentWidget(), ww->GB);
        EXPECT_TRUE(ww->GB->contentsRect().contains(w->geometry())) << w->objectName().toStdString();
        for (QWidget* other : ww->GB->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (other == w || !other->isVisible()) continue;
            EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                << w->objectName().toStdString() << " " << other->objectName().toStdString();
        }
    }
    EXPECT_GT(ww->cP->y(), ww->e7->y() + ww->e7->height());
    ww->e7->setFocus();
    Key(Qt::Key_Tab, Qt::NoModifier);
    EXPECT_EQ(QApplication::focusWidget(), ww->cP);

    const TPressureLoad kinds[] = {TPressureLoad::Fixed, TPressureLoad::Follower, TPressureLoad::Central};
    Type(ww->eT, Loc(KindPressure));
    TPressureLoad previous = TPressureLoad::Fixed;
    for (int i : {1, 2, 0}) {
        Choose(ww->cP, kKindTexts[i]);
        // A choice takes effect with the next run, as a typed value does.
        EXPECT_EQ(Calc().params.PressureLoad, previous) << kKindTexts[i];
        previous = kinds[i];
        Start();
        EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
        EXPECT_EQ(Calc().params.PressureLoad, kinds[i]) << kKindTexts[i];
        EXPECT_EQ(NodeTableDifference(Nodes(), WindowRun(TBox::eT, KindPressure, kinds[i]).nodes), "") << kKindTexts[i];
        EXPECT_EQ(ww->cP->currentText(), QString::fromUtf8(kKindTexts[i])); // the run keeps the choice
        const QString listed = PictureParameterText(Calc().params, Calc().separator);
        EXPECT_TRUE(listed.endsWith(QString::fromUtf8(" (%1)").arg(QString::fromUtf8(kKindTexts[i]))))
            << listed.toStdString();
    }
}

// The help covers every key, menu entry, mouse action and window, made from the tables the windows
// act by, so that none can be missing from it.
TEST_F(MainWindowTest, TheHelpCoversEveryKeyMenuMouseActionAndWindow) {
    const QString text = ww->HelpWindow()->Text->toPlainText();
    auto has = [&](const QString& part, const std::string& what) {
        EXPECT_TRUE(text.contains(part)) << what << ": " << part.toStdString();
    };
    // Each function key in the row of what it does.
    const QString html = HelpHtml(Calc().separator);
    for (const TFunctionKey& key : FunctionKeys) {
        const QString row = "<td>" + QKeySequence(key.key).toString() + "</td><td>" + QString::fromUtf8(key.help);
        EXPECT_TRUE(html.contains(row)) << row.toStdString();
    }
    for (const TStepKeyText& step : StepKeyTexts) has(QString::fromUtf8(step.keys), step.keys);
    has(QString::fromUtf8("на 1 рад/с выше"), "frequency step");
    has(QString::fromUtf8("на 100 Н/м больше"), "pressure step");
    for (const TPictureMenuEntry& entry : PictureMenu) {
        has(QString::fromUtf8(entry.text), entry.text);
        has(QString::fromUtf8(entry.help), entry.text);
        if (entry.keys != QKeyCombination())
            has(QKeySequence(entry.keys).toString(QKeySequence::NativeText), entry.text);
    }
    for (const TPictureColoursEntry& colours : PictureColoursEntries)
        has(QString::fromUtf8(colours.text), colours.text);
    for (const char* keys : {"Ctrl+S", "Ctrl+Shift+C", "Ctrl+P", "Ctrl+Shift+S", "Ctrl+O"}) has(keys, keys);
    for (TBox box : AllBoxes) has(QString::fromUtf8(InputOf(box).caseKey), InputOf(box).caseKey);
    for (const TColumnText& column : ResonanceColumns) {
        has(QString::fromUtf8(column.text), column.text);
        has(QString::fromUtf8(column.tip), column.text);
    }
    for (const char* title : {CurveTabText, PressureTabText, CurveRange.fromCaption, PressureRange.fromCaption})
        has(QString::fromUtf8(title), title);
    for (const char* part :
         {"перетащ", "правой кнопкой", "следующего расчёта", "двойной щелчок", "Ctrl + C", "Esc", "цифровой клавиатуры",
          "Список результатов (F4)", "Резонансная кривая (F5)", "Файлы расчёта", "PNG (.png)", "PDF (.pdf)"})
        has(QString::fromUtf8(part), part);
}

// The help's table of the case file names the report's title block, each key beside its caption and
// its version (the keys written out here, so that a wrong row of the program's table fails).
TEST_F(MainWindowTest, TheHelpsCaseTableNamesTheReportsTitleBlock) {
    const QString html = HelpHtml(Calc().separator);
    const char* const rows[][2] = {{"project", "Проект"}, {"author", "Выполнил"}, {"checker", "Проверил"}};
    for (const auto& [key, caption] : rows) {
        const QString row =
            QString::fromUtf8("<tr><td><code>%1</code></td><td>%2</td>").arg(key, QString::fromUtf8(caption));
        const qsizetype at = html.indexOf(row);
        ASSERT_GE(at, 0) << key;
        EXPECT_TRUE(html.mid(at, html.indexOf("</tr>", at) - at).endsWith("<td>3</td>")) << key;
    }
}

// The hint for F6 sits beside "Start", clear of every other control and of the picture.
TEST_F(MainWindowTest, TheF6HintOverlapsNothing) {
    EXPECT_TRUE(ww->L9->isVisible());
    EXPECT_TRUE(ww->L9->text().startsWith("F6"));
    const QRect hint = ww->L9->geometry();
    EXPECT_GE(hint.height(), ww->L9->heightForWidth(hint.width()));
    for (QWidget* other : ww->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == ww->L9 || !other->isVisible()) continue;
        EXPECT_FALSE(hint.intersects(other->geometry())) << other->objectName().toStdString();
    }
}

} // namespace

// The open list is a snapshot until F4, and says so: after any run its title names an earlier run
// (and, after a failed run, that the last one gave no results); F4 fills it again and the mark goes.
TEST_F(MainWindowTest, TheOpenListSaysItShowsAnEarlierRun) {
    TSSS* list = ww->ResultWindow();
    Key(Qt::Key_F4, Qt::NoModifier);
    const QString filled = list->windowTitle();
    const QString line = list->LB->item(2 + 80)->text();
    EXPECT_FALSE(filled.contains("прежн"));

    const double w = Calc().params.w;
    ww->Ew->setFocus();
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Calc().params.w, w + 3);
    EXPECT_EQ(list->windowTitle(), filled + "  —  показан прежний расчёт (F4 — обновить)");
    EXPECT_EQ(list->LB->item(2 + 80)->text(), line);
    Key(Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(list->windowTitle(), filled);
    EXPECT_NE(list->LB->item(2 + 80)->text(), line);

    Type(ww->e6, Loc("0"));
    Start();
    EXPECT_EQ(list->windowTitle(),
              filled + "  —  последний расчёт результатов не дал; показан прежний (F4 — обновить)");
    Key(Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(list->windowTitle(), ResultListTitle());
    EXPECT_EQ(list->LB->item(0)->text(), NoResultsText().split('\n')[0]);
}

// The list is as wide as its lines: the designed 675 pixels while the font fits them, wider only for a
// font that would cut the last column.
TEST_F(MainWindowTest, TheListIsWideEnoughForEveryColumn) {
    TSSS* list = ww->ResultWindow();
    list->FillList(Nodes(), Calc().params.N, Calc().separator);
    EXPECT_EQ(list->width(), 675);
    QFont wide = list->LB->font();
    wide.setPixelSize(16);
    list->LB->setFont(wide);
    list->FillList(Nodes(), Calc().params.N, Calc().separator);
    const int widest = QFontMetrics(wide).horizontalAdvance(list->LB->item(0)->text());
    EXPECT_GT(widest, 675);
    EXPECT_GE(list->width(), widest + list->LB->verticalScrollBar()->sizeHint().width());
}

// Choosing a kind of pressure runs at once, as choosing a phase does.
TEST_F(MainWindowTest, ChoosingAKindOfPressureRuns) {
    const int central = ww->cP->findData(static_cast<int>(TPressureLoad::Central));
    ASSERT_GE(central, 0);
    ww->cP->setCurrentIndex(central);
    EXPECT_EQ(Calc().params.PressureLoad, TPressureLoad::Fixed); // not yet run
    emit ww->cP->activated(central);
    EXPECT_EQ(Calc().params.PressureLoad, TPressureLoad::Central);
    EXPECT_TRUE(Calc().hasResults);
}

// The model window's boxes and choices are read by every run as the main window's are: a value typed
// and Enter pressed there runs with it, each into its own member; F8 shows the window.
TEST_F(MainWindowTest, TheModelWindowsInputsReachTheRun) {
    QTest::keyClick(ww.get(), Qt::Key_F8);
    QApplication::processEvents();
    TModelWindow* model = ww->ModelWindow();
    ASSERT_TRUE(model->isVisible());
    struct TTyped {
        TBox box;
        const char* text;
        std::function<std::optional<double>(const TRingParams&)> value;
        double expected;
    };
    const std::vector<TTyped> typed{
        {TBox::Jb, "3e-8", [](const TRingParams& p) { return p.Jb; }, 3e-8},
        {TBox::Jk, "7e-8", [](const TRingParams& p) { return p.Jk; }, 7e-8},
        {TBox::DampC, "0.5", [](const TRingParams& p) -> std::optional<double> { return p.NodeDamp; }, 0.5},
        {TBox::DampCRot, "0.25", [](const TRingParams& p) -> std::optional<double> { return p.NodeRotDamp; }, 0.25},
        {TBox::TauE, "2e-5", [](const TRingParams& p) -> std::optional<double> { return p.TauE; }, 2e-5},
        {TBox::TauG, "3e-5", [](const TRingParams& p) -> std::optional<double> { return p.TauG; }, 3e-5},
        {TBox::Eta, "0.02", [](const TRingParams& p) { return p.Eta; }, 0.02},
    };
    for (const TTyped& t : typed) {
        SCOPED_TRACE(Inputs[static_cast<int>(t.box)].name);
        QLineEdit* box = model->Box(t.box);
        ASSERT_NE(box, nullptr);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, Loc(t.text));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(t.value(Calc().params), t.expected);
    }
    // The loss factor typed, the τ/η choice follows it; the retardation times stay open to typing.
    EXPECT_EQ(model->materialDamping->currentIndex(), 1);
    EXPECT_TRUE(model->Box(TBox::TauE)->isEnabled());
    // A choice made runs with it.
    QComboBox* force = model->ChoiceBox(TChoiceId::Force);
    ASSERT_NE(force, nullptr);
    force->setFocus();
    QTest::keyClick(force, Qt::Key_Down); // from radial to the next, tangential, as a user chooses
    QApplication::processEvents();
    ASSERT_EQ(force->currentIndex(), static_cast<int>(TForceDirection::Tangential));
    EXPECT_EQ(Calc().params.Force, TForceDirection::Tangential);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
}

// F7: the picture in a window of its own, drawn by the same code for the window's size, following
// every run, the phase and the moving ring; the main window keeps its fixed size.
TEST_F(MainWindowTest, F7ShowsThePictureAtTheSizeOfItsOwnWindow) {
    TPictureWindow* pw = ww->PictureWindow();
    ASSERT_FALSE(pw->isVisible());
    const QSize mainSize = ww->size();
    Key(Qt::Key_F7, Qt::NoModifier);
    ASSERT_TRUE(pw->isVisible());
    EXPECT_FALSE(pw->frameGeometry().intersects(ControlsOf(ww->Im)));
    pw->resize(1000, 760);
    QApplication::processEvents();
    EXPECT_EQ(pw->Content().width, 1000);
    EXPECT_EQ(pw->Content().height, 760);
    EXPECT_EQ(pw->Image(), PictureImage(ResizedPicture(ww->ShownPicture(), QSize(1000, 760))));
    // At the main window's size it is the main window's picture, legend and all.
    pw->resize(ww->ShownPicture().width, ww->ShownPicture().height);
    QApplication::processEvents();
    EXPECT_EQ(pw->Image(), PictureImage(ww->ShownPicture()));
    EXPECT_EQ(ww->size(), mainSize);

    pw->resize(1000, 760);
    ww->Ew->setFocus();
    Key(Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(pw->Content().params.w, Calc().params.w);
    EXPECT_EQ(pw->Image(), PictureImage(ResizedPicture(ww->ShownPicture(), QSize(1000, 760))));
    ww->eF->setCurrentText(QString::fromUtf8("по максимуму"));
    Start();
    EXPECT_TRUE(pw->Content().phase.peak);

    ww->Animation().Toggle();
    EXPECT_TRUE(pw->FrameShown());
    ww->Animation().Toggle();
    EXPECT_FALSE(pw->FrameShown());
}

// The main window's keys work in the picture window too: a step of the frequency there runs, and the
// picture follows.
TEST_F(MainWindowTest, StepKeysWorkInThePictureWindow) {
    TPictureWindow* pw = ww->PictureWindow();
    Key(Qt::Key_F7, Qt::NoModifier);
    ASSERT_TRUE(pw->isVisible());
    const double w = Calc().params.w;
    QTest::keyClick(pw, Qt::Key_Equal, Qt::ControlModifier);
    EXPECT_EQ(Calc().params.w, w + 1);
    EXPECT_EQ(pw->Content().params.w, w + 1);
}
