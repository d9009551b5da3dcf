/*
 * Shows the node results of a calculation as a list of text lines in a separate window, and copies
 * or saves them. FillList keeps its own copy of the numbers beside the lines shown, so a later
 * save writes the snapshot on view and not a newer calculation. Keys arrive by two routes, the
 * list's event filter and the window's handler, and both end in FormKeyDown.
 */
#include "ui/LB_Result.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Tr.h"
#include "ui/WindowTexts.h"
#include "view/Csv.h"
#include "view/NodeItems.h"
#include "view/ResultList.h"

namespace {
constexpr int kDesignedWidth = 841;
constexpr int kDesignedHeight = 371;
constexpr int kFilledWidth = 675;
} // namespace

TSSS::TSSS(QWidget* parent) : QWidget(parent, Qt::Window) {
    // The header line names the columns; the title adds their units.
    setWindowTitle(ResultListTitle());
    // Closing the list only hides it; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(kDesignedWidth, kDesignedHeight);

    LB = new QListWidget(this);
    LB->setObjectName("LB");
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    LB->setFont(font);
    // Lets the view measure one row and use its size for the others, which holds because the rows
    // share one font and a fixed height.
    LB->setUniformItemSizes(true);
    LB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LB->setStyleSheet("QListWidget { background: black; color: white; } QListWidget::item { height: 15px; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(LB);
    // Key preview: the window sees the list's keys first.
    LB->installEventFilter(this);

    FormCreate();
}

// Places the window 10 pixels from the top and right edges: a screen 1920 wide gives x = 1920 -
// 841 - 10 = 1069. With no screen the assumed width of 861 gives x = 10.
void TSSS::FormCreate() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->geometry().width() : kDesignedWidth + 20;
    move(screenWidth - kDesignedWidth - 10, 10);
}

// The displayed lines use items and the given separator, while csvItems is kept for SaveCsv, so
// the two outputs can word the same items differently.
void TSSS::FillList(const std::vector<TNodeRec>& Nodes, int n, const std::string& separator, const TPhaseAngle& phase,
                    const QString& phaseCaption, TQuantityTable table, const std::vector<TNodeStress>& stresses,
                    double staticStress, const std::vector<std::string>& items,
                    const std::vector<std::string>& csvItems) {
    LB->clear();
    nodes_ = Nodes;
    n_ = n;
    phase_ = phase;
    table_ = table;
    stresses_ = stresses;
    staticStress_ = staticStress;
    items_ = csvItems;
    const QString title = ResultListTitle(table);
    filledTitle_ = phaseCaption.isEmpty() ? title : title + ";  " + phaseCaption;
    setWindowTitle(filledTitle_);
    std::vector<std::string> lines = ResultListLines(Nodes, n, separator, phase, table);
    // Stresses are appended before items, the same order in which SaveCsv nests its calls, so the
    // list and the file agree on their columns.
    AppendStressColumns(lines, stresses, separator);
    AppendItemColumn(lines, items, Tr("ringvib", "в узле").toStdString());
    for (const std::string& line : lines) LB->addItem(QString::fromStdString(line));
    // Must follow the adding of the lines, because FilledWidth measures the rows in the list.
    resize(FilledWidth(), height());
}

int TSSS::FilledWidth() const {
    // The widest line, the list's frame and its scroll bar: a font wider than the designed one would
    // cut the last column off at the designed width.
    const QFontMetrics metrics(LB->font());
    int widest = 0;
    for (int i = 0; i < LB->count(); ++i) widest = std::max(widest, metrics.horizontalAdvance(LB->item(i)->text()));
    // Both side frames count, plus 8 spare pixels. A widest line of 700 with a frame of 1 and a
    // bar of 16 needs 726; a need below 675 is raised to that width.
    const int needed = widest + 2 * LB->frameWidth() + LB->verticalScrollBar()->sizeHint().width() + 8;
    return std::max(kFilledWidth, needed);
}

void TSSS::FillNoResults() {
    LB->clear();
    // Drops the former snapshot, so that its nodes do not outlive the lines that showed them.
    nodes_.clear();
    stresses_.clear();
    items_.clear();
    n_ = -1;
    filledTitle_ = ResultListTitle();
    setWindowTitle(filledTitle_);
    for (const QString& line : NoResultsText().split('\n')) LB->addItem(line);
    resize(FilledWidth(), height());
}

void TSSS::MarkEarlier(bool noResults) {
    if (filledTitle_.isEmpty()) return; // never filled: nothing shown to be stale
    // Starts from the title stored at filling, so repeated calls replace the note and do not pile
    // up notes.
    setWindowTitle(filledTitle_ + "  —  " +
                   (noResults ? Tr("ringvib", "последний расчёт результатов не дал; показан прежний (F4 — обновить)")
                              : Tr("ringvib", "показан прежний расчёт (F4 — обновить)")));
}

QString TSSS::AllLines() const {
    QStringList lines;
    for (int i = 0; i < LB->count(); ++i) lines << LB->item(i)->text();
    return lines.join('\n') + '\n';
}

// Returns true when the key has been dealt with, which tells both callers not to pass it on.
bool TSSS::FormKeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    // A list without results has nothing to copy or save: the keys do nothing there.
    if (event->matches(QKeySequence::Copy)) {
        // Copies the whole list, whatever rows are selected.
        if (HasResults()) QGuiApplication::clipboard()->setText(AllLines());
        return true;
    }
    if (event->matches(QKeySequence::Save)) {
        if (!HasResults()) return true;
        const QString name = AskFileName(this, fileAsker_, true, Tr("ringvib", "Сохранить таблицу"),
                                         Tr("ringvib", "Таблица CSV (*.csv)"));
        // An empty name means there is no file to write, and the key still counts as handled.
        if (!name.isEmpty()) SaveCsv(name);
        return true;
    }
    return false;
}

// Returns true once the file is written. On failure the reason goes to reporter_ if one is set,
// otherwise to a modal message box, and the result is false.
bool TSSS::SaveCsv(const QString& fileName) {
    QString reason;
    if (WriteWholeFile(fileName,
                       QByteArray::fromStdString(AppendItemCsv(
                           AppendStressCsv(ResultCsv(nodes_, n_, phase_, table_), stresses_, staticStress_), items_)),
                       reason))
        return true;
    const QString message = SaveErrorMessage(fileName, reason);
    if (reporter_)
        reporter_(windowTitle(), message);
    else
        QMessageBox::critical(this, windowTitle(), message);
    return false;
}

bool TSSS::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LB && event->type() == QEvent::KeyPress && FormKeyDown(static_cast<QKeyEvent*>(event))) return true;
    return QWidget::eventFilter(watched, event);
}

void TSSS::keyPressEvent(QKeyEvent* event) {
    if (!FormKeyDown(event)) QWidget::keyPressEvent(event);
}
