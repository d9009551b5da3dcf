// The result list window: the node results of the last run as fixed-width text lines, filled and
// shown with F4 in the main window, hidden with Esc or its close button.
#pragma once

#include <QListWidget>
#include <QWidget>
#include <string>
#include <vector>

#include "solver/NodeRec.h"

class TSSS : public QWidget {
    Q_OBJECT

public:
    explicit TSSS(QWidget* parent = nullptr);

    // Rebuilds the list from the node table: header, empty line, nodes 0..n.
    void FillList(const std::vector<TNodeRec>& Nodes, int n, const std::string& separator);
    // Every line of the list as plain text, one per line.
    QString AllLines() const;

    QListWidget* LB;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    // Esc hides the window; Ctrl+C copies the whole list. True when the key was used.
    bool FormKeyDown(QKeyEvent* event);
};
