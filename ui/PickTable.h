// A table of results whose rows the user picks by a double click (a resonance, a crossing): read-only,
// whole rows selected, no row numbers, the cells right-aligned like the numbers they hold.
#pragma once

#include <QList>
#include <QStringList>
#include <QTableWidget>

class TPickTable : public QTableWidget {
    Q_OBJECT

public:
    // headers: the columns' captions; tip: what a double click does; maxHeight: pixels.
    TPickTable(const QStringList& headers, const QString& tip, int maxHeight, QWidget* parent);

    // The rows, each the texts of its cells, in place of those there were.
    void SetRows(const QList<QStringList>& rows);

signals:
    // A double click on a cell of this row.
    void picked(int row);
};
