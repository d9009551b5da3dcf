// The result list window: the node results of the last run as fixed-width text lines, filled and
// shown with F4 in the main window, hidden with Esc or its close button.
#pragma once

#include <QListWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "solver/NodeRec.h"
#include "ui/FileSaving.h"
#include "view/Phase.h"
#include "view/StressList.h"

class TSSS : public QWidget {
    Q_OBJECT

public:
    explicit TSSS(QWidget* parent = nullptr);

    // Rebuilds the list from the node table at the phase: header, empty line, nodes 0..n; the phase's
    // caption, when given, goes into the title. The stresses of a section of dimensions, when given,
    // follow the list's columns.
    void FillList(const std::vector<TNodeRec>& Nodes, int n, const std::string& separator,
                  const TPhaseAngle& phase = {}, const QString& phaseCaption = {},
                  const std::vector<TNodeStress>& stresses = {}, double staticStress = 0);
    // The list after a run that stopped at a fault: one line saying that there are no results, and
    // nothing to copy or save.
    void FillNoResults();
    bool HasResults() const { return n_ >= 0; }
    // Every line of the list as plain text, one per line.
    QString AllLines() const;

    // The listed node results as a CSV table at full precision (Ctrl+S); false after a message.
    bool SaveCsv(const QString& fileName);
    using TReporter = std::function<void(const QString& title, const QString& message)>;
    void SetReporter(TReporter reporter) { reporter_ = std::move(reporter); }
    void SetFileAsker(TFileAsker asker) { fileAsker_ = std::move(asker); }

    QListWidget* LB;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FormCreate();
    // Esc hides the window; Ctrl+C copies the whole list, Ctrl+S saves it. True when the key was used.
    bool FormKeyDown(QKeyEvent* event);

    // The node table the list shows and its phase, kept at full precision for the table file.
    std::vector<TNodeRec> nodes_;
    int n_ = -1;
    TPhaseAngle phase_;
    // The stresses of a section of dimensions, for the saved CSV; empty for a typed one.
    std::vector<TNodeStress> stresses_;
    double staticStress_ = 0;
    TReporter reporter_;
    TFileAsker fileAsker_;
};
