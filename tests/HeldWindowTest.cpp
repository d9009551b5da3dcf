// The model window's tables of the attachments and the further forces as a user drives them: a row
// added and typed into by keys, Enter on the table runs, a bad cell stops the run with its message and
// is chosen, an angle is written back as its node, a row removed runs, and a case's items fill the
// tables and come back out of them when it is saved. The foundation's rows stand in the group "Опоры".
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTableWidget>
#include <fstream>
#include <iterator>

#include "tests/InputCases.h"
#include "tests/WindowFixture.h"
#include "ui/LB_Result.h"
#include "ui/ModelWindow.h"
#include "ui/Tr.h"
#include "ui/Unit1.h"
#include "ui/WindowTexts.h"

namespace {

using HeldWindowTest = TWindowTest;

// Types the text into the table's chosen cell as a keyboard does, and ends the typing with Enter; the
// model window is the active one, as the user's click on it makes it.
void TypeIntoCell(QTableWidget* table, int row, int column, const QString& text) {
    QApplication::setActiveWindow(table->window());
    table->setFocus();
    table->setCurrentCell(row, column);
    // The first key opens the cell's editor, which takes the rest.
    QTest::keyClicks(table, text.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, table) << "typing opens the cell's editor";
    QTest::keyClicks(editor, text.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), table) << "Enter ends the typing";
}

TEST_F(HeldWindowTest, ARowAddedAndTypedIntoRunsWithEnterOnTheTable) {
    Start();
    TModelWindow* mw = ww->ModelWindow();
    mw->Open();
    QTableWidget* forces = mw->ListTable(TListId::Forces);
    ASSERT_EQ(forces->rowCount(), 0);
    QTest::mouseClick(mw->AddButton(TListId::Forces), Qt::LeftButton);
    ASSERT_EQ(forces->rowCount(), 1);
    EXPECT_EQ(forces->item(0, 0)->text(), "0");
    TypeIntoCell(forces, 0, 0, "@90");
    TypeIntoCell(forces, 0, 2, Loc("250.5"));
    TypeIntoCell(forces, 0, 3, "90");
    auto* direction = qobject_cast<QComboBox*>(forces->cellWidget(0, 1));
    ASSERT_NE(direction, nullptr);
    direction->setCurrentIndex(static_cast<int>(TForceDirection::Tangential));
    EXPECT_TRUE(Calc().params.Forces.empty()) << "typing alone runs nothing" << messages.join("|").toStdString();
    QApplication::setActiveWindow(mw);
    forces->setFocus();
    QTest::keyClick(forces, Qt::Key_Return);
    ASSERT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    ASSERT_EQ(Calc().params.Forces.size(), 1u);
    const TNodeForce f = Calc().params.Forces[0];
    EXPECT_EQ(f.node, 40);
    EXPECT_EQ(f.direction, TForceDirection::Tangential);
    EXPECT_EQ(f.Q, 250.5);
    EXPECT_EQ(f.phase, 90);
    EXPECT_EQ(forces->item(0, 0)->text(), "40") << "the angle shows the node it was taken to";
    EXPECT_EQ(Nodes()[40].LoadForce[0].im, 250.5);

    // An attachment beside it, then its row removed: the removal runs.
    QTableWidget* attachments = mw->ListTable(TListId::Attachments);
    QTest::mouseClick(mw->AddButton(TListId::Attachments), Qt::LeftButton);
    TypeIntoCell(attachments, 0, 0, "12");
    TypeIntoCell(attachments, 0, 2, "1e6");
    Start();
    ASSERT_EQ(Calc().params.Attachments.size(), 1u);
    EXPECT_EQ(Calc().params.Attachments[0].kr, 1e6);
    EXPECT_EQ(Nodes()[12].Spring[2], 1e6);
    attachments->setCurrentCell(0, 1);
    QTest::mouseClick(mw->RemoveButton(TListId::Attachments), Qt::LeftButton);
    EXPECT_EQ(attachments->rowCount(), 0);
    EXPECT_TRUE(Calc().params.Attachments.empty());
    EXPECT_EQ(Nodes()[12].Spring[2], 0);
}

TEST_F(HeldWindowTest, ABadCellStopsTheRunWithItsMessageAndIsChosen) {
    Start();
    const TRingParams before = Calc().params;
    TModelWindow* mw = ww->ModelWindow();
    QTableWidget* attachments = mw->ListTable(TListId::Attachments);
    QTest::mouseClick(mw->AddButton(TListId::Attachments), Qt::LeftButton);
    QTest::mouseClick(mw->AddButton(TListId::Attachments), Qt::LeftButton);
    TypeIntoCell(attachments, 1, 0, "5");
    TypeIntoCell(attachments, 1, 4, "-3");
    attachments->setCurrentCell(0, 0);
    Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("Опора 2"))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("не может быть отрицательной"))) << messages[0].toStdString();
    EXPECT_TRUE(SameInputs(Calc().params, before));
    EXPECT_TRUE(Calc().hasResults) << "the last run's results stay";
    EXPECT_EQ(attachments->currentRow(), 1);
    EXPECT_EQ(attachments->currentColumn(), 4) << "the kn cell";
    EXPECT_TRUE(mw->isVisible());
    // Saving the case refuses it alike.
    const TTemporaryFile file("held.json", "");
    EXPECT_FALSE(ww->SaveCase(QString::fromStdString(file.Path())));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_TRUE(messages[1].contains(QString::fromUtf8("Опора 2"))) << messages[1].toStdString();
}

TEST_F(HeldWindowTest, ACasesItemsFillTheTablesAndComeBackWhenSaved) {
    TRingParams params;
    params.FoundationKr = 2e5;
    params.Attachments = {{20, 2.5, 1e6, 0, 0, 0}, {100, 0, 0, 5e5, 0, 100}};
    params.Forces = {{40, TForceDirection::Tangential, 500, 90}, {0, TForceDirection::Radial, -400, 0}};
    const TTemporaryFile file("ring.json", WriteCase(CaseOf(params)));
    ASSERT_TRUE(ww->OpenCase(QString::fromStdString(file.Path())));
    ASSERT_TRUE(messages.isEmpty()) << messages.join("\n").toStdString();
    TModelWindow* mw = ww->ModelWindow();
    EXPECT_EQ(mw->ListTable(TListId::Attachments)->rowCount(), 2);
    EXPECT_EQ(mw->ListTable(TListId::Attachments)->item(1, 3)->text(), "5e+05");
    EXPECT_EQ(mw->ListTable(TListId::Forces)->item(1, 2)->text(), "-400");
    EXPECT_EQ(qobject_cast<QComboBox*>(mw->ListTable(TListId::Forces)->cellWidget(0, 1))->currentIndex(),
              static_cast<int>(TForceDirection::Tangential));
    EXPECT_TRUE(SameItems(Calc().params.Attachments, params.Attachments));
    EXPECT_TRUE(SameItems(Calc().params.Forces, params.Forces));
    // The foundation's box stands in the group of the supports, with the attachments' table.
    EXPECT_EQ(mw->Box(TBox::FoundationKr)->parentWidget(), mw->Group(TInputGroup::Foundation));
    EXPECT_EQ(mw->ListTable(TListId::Attachments)->parentWidget(), mw->Group(TInputGroup::Foundation));
    EXPECT_EQ(mw->ListTable(TListId::Forces)->parentWidget(), mw->Group(TInputGroup::Load));

    const TTemporaryFile saved("saved.json", "");
    ASSERT_TRUE(ww->SaveCase(QString::fromStdString(saved.Path())));
    const TCase back = OpenCase(saved.Path());
    EXPECT_TRUE(SameInputs(back.params, params));

    // The result list names the items at their nodes in the window's words; its CSV in the file's.
    Key(Qt::Key_F4, Qt::NoModifier);
    TSSS* list = ww->ResultWindow();
    ASSERT_EQ(list->LB->count(), 163);
    EXPECT_TRUE(list->LB->item(2 + 20)->text().endsWith(Loc("  mass=2.5 kr=1e+06")))
        << list->LB->item(22)->text().toStdString();
    EXPECT_TRUE(list->LB->item(2 + 40)->text().endsWith("  " + Tr("ringvib", "касательная") + ":500:90"))
        << list->LB->item(42)->text().toStdString();
    EXPECT_TRUE(list->LB->item(2 + 160)->text().endsWith("  " + Tr("ringvib", "радиальная") + ":-400"));
    const TTemporaryFile csv("list.csv", "");
    ASSERT_TRUE(list->SaveCsv(QString::fromStdString(csv.Path())));
    std::ifstream in(csv.Path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(",tangential:500:90\r\n"), std::string::npos) << text.substr(0, 400);
    EXPECT_NE(text.find(",mass=2.5 kr=1e+06\r\n"), std::string::npos);
}

} // namespace
