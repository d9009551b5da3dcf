/*
 * Checks a table widget that is refilled with a whole set of rows at a time and reports a
 * double-clicked row by its index through a signal. The second test shows the table first, since
 * its clicks are aimed at cell rectangles on screen.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "tests/DoubleClick.h"
#include "ui/PickTable.h"

namespace {

TEST(PickTableTest, RowsReplaceThoseThereWereRightAlignedAndReadOnly) {
    TPickTable table({"P, Н/м", "n"}, QString::fromUtf8("Двойной щелчок"), 130, nullptr);
    EXPECT_EQ(table.columnCount(), 2);
    EXPECT_EQ(table.horizontalHeaderItem(0)->text().toStdString(), "P, Н/м");
    EXPECT_EQ(table.horizontalHeaderItem(1)->text(), "n");
    EXPECT_EQ(table.toolTip().toStdString(), "Двойной щелчок");
    EXPECT_EQ(table.maximumHeight(), 130);
    EXPECT_EQ(table.editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(table.selectionBehavior(), QAbstractItemView::SelectRows);

    table.SetRows({{"100.00", "2"}, {"-5.50", "3"}, {"7.00", "4"}});
    ASSERT_EQ(table.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 2; ++column) {
            // A missing item ends the test here, before the next line would dereference null.
            ASSERT_NE(table.item(row, column), nullptr) << row << "," << column;
            EXPECT_EQ(table.item(row, column)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
        }
    }
    EXPECT_EQ(table.item(1, 0)->text(), "-5.50");
    EXPECT_EQ(table.item(2, 1)->text(), "4");

    // Shrinking from three rows to one, then none, would expose appended or leftover rows.
    table.SetRows({{"1.00", "5"}});
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.item(0, 0)->text(), "1.00");
    EXPECT_EQ(table.item(0, 1)->text(), "5");
    table.SetRows({});
    EXPECT_EQ(table.rowCount(), 0);
}

TEST(PickTableTest, ADoubleClickPicksItsRow) {
    TPickTable table({"a", "b"}, "", 300, nullptr);
    table.resize(300, 300);
    table.show();
    table.SetRows({{"1", "2"}, {"3", "4"}, {"5", "6"}});
    // The spy records only what is emitted after its construction, so it precedes the clicks.
    QSignalSpy picked(&table, &TPickTable::picked);
    // visualItemRect gives viewport coordinates, hence the target. Cells (2, 1) and (1, 0) must
    // yield 2, then 1, which neither column numbers nor a click count would give.
    DoubleClick(table.viewport(), table.visualItemRect(table.item(2, 1)).center());
    DoubleClick(table.viewport(), table.visualItemRect(table.item(1, 0)).center());
    ASSERT_EQ(picked.count(), 2);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 2);
    EXPECT_EQ(picked.at(1).at(0).toInt(), 1);
}

} // namespace
