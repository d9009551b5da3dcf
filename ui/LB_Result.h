// The result list window: the node results of the last run as fixed-width text lines, filled and
// shown with F4 in the main window, hidden with Esc or its close button.
#pragma once

#include <QListWidget>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "model/ResultQuantities.h"
#include "solver/NodeRec.h"
#include "ui/FileSaving.h"
#include "view/Phase.h"
#include "view/StressList.h"

class TSSS : public QWidget {
    Q_OBJECT

public:
    explicit TSSS(QWidget* parent = nullptr);

    // Rebuilds the list from the node table at the phase: header, empty line, nodes 0..n, the columns
    // those of the family's table; the phase's caption, when given, goes into the title. The stresses of
    // a section of dimensions, when given, follow the list's columns, and the attachments and forces
    // of each node, when given (NodeItemsTexts: in the window's words, and in the file's for its CSV),
    // after them.
    void FillList(const std::vector<TNodeRec>& Nodes, int n, const std::string& separator,
                  const TPhaseAngle& phase = {}, const QString& phaseCaption = {},
                  TQuantityTable table = ResultQuantities, const std::vector<TNodeStress>& stresses = {},
                  double staticStress = 0, const std::vector<std::string>& items = {},
                  const std::vector<std::string>& csvItems = {});
    // The list after a run that stopped at a fault: one line saying that there are no results, and
    // nothing to copy or save.
    void FillNoResults();
    // A run after the list was filled: the title says that the lines are of an earlier run (and,
    // when noResults, that the last run gave none) until the list is filled again.
    void MarkEarlier(bool noResults);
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
    // The width that shows every column of the lines: the designed 675 pixels unless the font needs more.
    int FilledWidth() const;
    QString filledTitle_; // the title of the lines shown
    // Esc hides the window; Ctrl+C copies the whole list, Ctrl+S saves it. True when the key was used.
    bool FormKeyDown(QKeyEvent* event);

    // The node table the list shows and its phase, kept at full precision for the table file.
    std::vector<TNodeRec> nodes_;
    int n_ = -1;
    TPhaseAngle phase_;
    TQuantityTable table_ = ResultQuantities;
    // The stresses of a section of dimensions, for the saved CSV; empty for a typed one.
    std::vector<TNodeStress> stresses_;
    double staticStress_ = 0;
    // The items at each node, for the saved CSV; empty without items.
    std::vector<std::string> items_;
    TReporter reporter_;
    TFileAsker fileAsker_;
};
