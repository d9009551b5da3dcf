/*
 * Sets the table up once with fixed columns and no rows, passes double clicks on as picked with
 * the row's number, and refills the cells on SetRows.
 */
#include "ui/PickTable.h"

#include <QHeaderView>

TPickTable::TPickTable(const QStringList& headers, const QString& tip, int maxHeight, QWidget* parent)
    : QTableWidget(0, static_cast<int>(headers.size()), parent) {
    setHorizontalHeaderLabels(headers);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setToolTip(tip);
    setMaximumHeight(maxHeight);
    connect(this, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        if (row >= 0 && row < rowCount()) emit picked(row);
    });
}

void TPickTable::SetRows(const QList<QStringList>& rows) {
    setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < rowCount(); ++row) {
        // Texts beyond the last column are dropped, and a shorter row sets only its first cells.
        for (int column = 0; column < columnCount() && column < rows[row].size(); ++column) {
            auto* item = new QTableWidgetItem(rows[row][column]);
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item.
            setItem(row, column, item);
        }
    }
}
