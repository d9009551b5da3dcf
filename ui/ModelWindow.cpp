/*
 * Builds the controls of the model's inputs from the input tables and carries their values to and
 * from a run. The constructor walks the groups, makes their boxes, choices and list tables, and
 * keeps them in arrays indexed by enum value, which the accessors read. List rows travel as text
 * cells: ListCells gives them out and SetListCells puts them back, both in the column order
 * AddListTable sets up. Enter, a choice, a removed row or a chosen section ends in a signal, while
 * SetSection, SetListCells and ShowCheck emit none. The text of the η box decides the material's
 * damping, and the choice box follows it.
 */
#include "ui/ModelWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "ui/SectionDialog.h"
#include "ui/Tr.h"
#include "ui/WindowTexts.h"
#include "view/SectionInput.h"

namespace {

QLabel* BoldLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A choice as wide as its column, not as its longest entry: the window must fit beside the main
// window on a 1600-pixel screen; the open list shows each entry whole.
void NarrowCombo(QComboBox* combo) {
    // With this policy the width comes from the minimum contents length, 16 characters, so a long
    // translated entry cannot widen the column.
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(16);
}

} // namespace

// The tables must keep the section and check groups, and the rows of TauG and Eta, among this
// window's groups: sectionButton, checkPanel, materialDamping and the η box are made only while
// those are walked, and are used later without a null test.
TModelWindow::TModelWindow(const std::string& separator, QWidget* parent)
    : QWidget(parent, Qt::Window), separator_(separator) {
    setObjectName("MW");
    setWindowTitle(Tr("ringvib", "Модель"));
    // The inputs of the model in one column; the design check, with its lines, in a second beside them.
    auto* columns = new QHBoxLayout(this);
    auto* layout = new QVBoxLayout;
    auto* checkColumn = new QVBoxLayout;
    columns->addLayout(layout);
    columns->addLayout(checkColumn);
    for (TInputGroup group : ModelWindowGroups) {
        auto* box = new QGroupBox(Tr("ringvib", InputGroupTitle(group)), this);
        groups_[static_cast<int>(group)] = box;
        auto* grid = new QGridLayout(box);
        grid->setColumnStretch(1, 1);
        int row = 0;
        // The whole table is scanned for each group, so the rows of a group stand in table order.
        // The counter row is shared by the inputs, choices, lists and button below, which
        // therefore follow one another in the grid.
        for (const TInput& input : Inputs) {
            if (input.group != group) continue;
            auto* edit = new QLineEdit(box);
            edit->setObjectName(QString("box_") + input.option);
            edit->setMinimumWidth(90);
            if (input.optional) edit->setPlaceholderText(Tr("ringvib", input.emptyText));
            edit->setToolTip(BoxToolTip(input.box, separator_));
            // Sends the box's keys through eventFilter, where Enter asks for a run and Esc hides
            // the window.
            edit->installEventFilter(this);
            boxes_[static_cast<int>(input.box)] = edit;
            auto* name = BoldLabel(Tr("ringvib", input.name), box);
            name->setBuddy(edit);
            name->setToolTip(edit->toolTip());
            grid->addWidget(name, row, 0);
            grid->addWidget(edit, row, 1);
            grid->addWidget(new QLabel(U(SIUnit(input.physical).text), box), row, 2);
            ++row;
            // The extra row goes in right after the TauG row, so its place depends on the order of
            // Inputs: with TauG in row 3 the choice takes row 4 and the next input row 5.
            if (input.box == TBox::TauG) {
                // The choice between the retardation times and the loss factor, above the loss factor.
                materialDamping = new QComboBox(box);
                materialDamping->setObjectName("materialDamping");
                materialDamping->addItem(Tr("ringvib", "τ — времена запаздывания (Кельвин–Фойгт)"));
                materialDamping->addItem(Tr("ringvib", "η — коэффициент потерь"));
                materialDamping->setToolTip(
                    Tr("ringvib", "Демпфирование материала: по временам запаздывания τE и τG, модуль X·(1 + i·w·τ), "
                                  "или по коэффициенту потерь η, модуль X·(1 + i·η) на любой частоте.\n"
                                  "Выбор η вписывает η = 0,01, если поле пусто; выбор τ очищает поле η."));
                grid->addWidget(BoldLabel(Tr("ringvib", "материал"), box), row, 0);
                NarrowCombo(materialDamping);
                grid->addWidget(materialDamping, row, 1, 1, 2);
                ++row;
            }
        }
        for (const TChoice& choice : Choices) {
            if (choice.group != group) continue;
            auto* combo = new QComboBox(box);
            combo->setObjectName(QString("choice_") + choice.option);
            for (std::size_t i = 0; i < choice.count; ++i)
                combo->addItem(Tr("ringvib", choice.text(i).windowText), static_cast<int>(i));
            combo->setToolTip(Tr("ringvib", choice.tip));
            choices_[static_cast<int>(choice.id)] = combo;
            // activated comes from the user's choice only, not from setCurrentIndex, so code that
            // sets a choice starts no run.
            connect(combo, &QComboBox::activated, this, [this] { emit runRequested(); });
            grid->addWidget(BoldLabel(Tr("ringvib", choice.label), box), row, 0);
            NarrowCombo(combo);
            grid->addWidget(combo, row, 1, 1, 2);
            ++row;
        }
        for (const TListRow& list : ListRows) {
            if (list.group == group) AddListTable(list, box, grid, row);
        }
        if (group == TInputGroup::Section) {
            sectionButton = new QPushButton(Tr("ringvib", SectionRow.label), box);
            sectionButton->setObjectName("sectionButton");
            sectionButton->setToolTip(Tr("ringvib", SectionRow.quantity));
            // A cancelled dialog leaves the section and the button as they were. The new section
            // is stored before sectionChosen is emitted, so a receiver calling Section() already
            // gets it.
            connect(sectionButton, &QPushButton::clicked, this, [this] {
                TSectionDialog dialog(section_, separator_, this);
                if (dialog.exec() != QDialog::Accepted) return;
                section_ = *dialog.Chosen();
                SetSection(section_);
                emit sectionChosen();
            });
            grid->addWidget(sectionButton, row++, 0, 1, 3);
        }
        if (group == TInputGroup::Check) {
            checkPanel = new QLabel(box);
            checkPanel->setObjectName("checkPanel");
            checkPanel->setTextInteractionFlags(Qt::TextSelectableByMouse);
            checkPanel->setWordWrap(true);
            checkPanel->setMinimumWidth(260);
            grid->addWidget(checkPanel, row++, 0, 1, 3);
        }
        (InSecondColumn(group) ? checkColumn : layout)->addWidget(box);
    }
    layout->addStretch(1);
    checkColumn->addStretch(1);

    // Wired after the loop because both the η box and materialDamping must exist by then; the call
    // at the end of the constructor sets the first state.
    QLineEdit* eta = Box(TBox::Eta);
    connect(eta, &QLineEdit::textChanged, this, [this] { FollowLossFactor(); });
    // The η text is the one state behind this choice. Choosing τ empties the box; choosing η fills
    // an empty one with 0.01 in the window's separator and selects it for overtyping, while a
    // value already typed stays. The run is asked for last, when box and choice agree.
    connect(materialDamping, &QComboBox::activated, this, [this, eta](int index) {
        if (index == 0) {
            eta->clear();
        } else if (eta->text().trimmed().isEmpty()) {
            eta->setText(QString::fromStdString(FormatNumber(0.01, TNumberFormat::General, separator_)));
            eta->setFocus();
            eta->selectAll();
        }
        FollowLossFactor();
        emit runRequested();
    });
    FollowLossFactor();
}

// Takes three grid rows, for the title, the table and the buttons, and moves the caller's counter
// past them: entered with row 4, it returns with row 7.
void TModelWindow::AddListTable(const TListRow& list, QGroupBox* box, QGridLayout* grid, int& row) {
    const int id = static_cast<int>(list.id);
    auto* title = BoldLabel(Tr("ringvib", list.label), box);
    title->setToolTip(Tr("ringvib", list.quantity));
    grid->addWidget(title, row++, 0, 1, 3);
    auto* table = new QTableWidget(0, 0, box);
    table->setObjectName(QString("table_") + list.option);
    table->setToolTip(Tr("ringvib", list.quantity) + "\n" +
                      Tr("ringvib", "Узел — номер от 0 до 159 или угол @градусы от узла 0 по нумерации (берётся "
                                    "ближайший узел); пустая клетка — 0. Действует со следующего расчёта (Start)."));
    // headers and tips grow in step, one entry per column, since the loop below pairs them by
    // index. Column 0 is the node, and the rest follow the key table's order, which is also the
    // order of the cells in ListCells and SetListCells.
    QStringList headers{Tr("ringvib", "узел")};
    std::vector<QString> tips{Tr("ringvib", "узел: от 0 до 159 или @градусы")};
    if (list.id == TListId::Attachments) {
        for (const TAttachmentKey& k : AttachmentKeys) {
            headers << QString::fromUtf8(k.key);
            tips.push_back(Tr("ringvib", k.quantity) + ", " + Tr("ringvib", k.quantityUnit));
        }
    } else {
        for (const TForceFieldRow& f : ForceFields) {
            headers << (f.field == TForceField::Direction ? Tr("ringvib", f.quantity) : QString::fromUtf8(f.key));
            // An empty unit text, its first character being the terminator, leaves out the comma
            // and the unit.
            tips.push_back(*f.quantityUnit ? Tr("ringvib", f.quantity) + ", " + Tr("ringvib", f.quantityUnit)
                                           : Tr("ringvib", f.quantity));
        }
    }
    table->setColumnCount(static_cast<int>(headers.size()));
    table->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < table->columnCount(); ++c) table->horizontalHeaderItem(c)->setToolTip(tips[c]);
    // The numbers share the width; the node and the direction take what they need.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Column 1 of the forces' table holds the direction's combo box; in the attachments' table it
    // is an ordinary number and stays stretched.
    if (list.id == TListId::Forces) table->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Row height follows the font: a font height of 16 gives rows of 24 pixels, and the three rows
    // in view take 72 besides the header and the frame.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 8);
    // Three rows in view; more scroll.
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() +
                            3 * table->verticalHeader()->defaultSectionSize() + 2 * table->frameWidth());
    // Equal minimum and maximum fix the height, so added rows scroll instead of stretching the
    // window.
    table->setMaximumHeight(table->minimumHeight());
    // Wide enough for a number such as "1e+06" in each column, and the window still beside the main
    // window on a 1600-pixel screen.
    table->setMinimumWidth(290);
    table->installEventFilter(this);
    tables_[id] = table;
    grid->addWidget(table, row++, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    addButtons_[id] = new QPushButton(Tr("ringvib", "Добавить"), box);
    addButtons_[id]->setObjectName(QString("add_") + list.option);
    removeButtons_[id] = new QPushButton(Tr("ringvib", "Удалить"), box);
    removeButtons_[id]->setObjectName(QString("remove_") + list.option);
    removeButtons_[id]->setToolTip(Tr("ringvib", "Удалить выбранную строку; расчёт выполняется сразу"));
    buttons->addWidget(addButtons_[id]);
    buttons->addWidget(removeButtons_[id]);
    buttons->addStretch(1);
    grid->addLayout(buttons, row++, 0, 1, 3);
    // Copied so that the lambdas hold the id by value and do not depend on the reference parameter
    // after this call.
    const TListId listId = list.id;
    connect(addButtons_[id], &QPushButton::clicked, this, [this, listId] { AddListRow(listId); });
    connect(removeButtons_[id], &QPushButton::clicked, this, [this, listId] { RemoveListRow(listId); });
}

// Null when the row has no combo box in column 1. Rows made by AppendListRow for the forces have
// one.
QComboBox* TModelWindow::DirectionCell(int row) const {
    return qobject_cast<QComboBox*>(ListTable(TListId::Forces)->cellWidget(row, 1));
}

void TModelWindow::AddListRow(TListId id) {
    QTableWidget* table = ListTable(id);
    AppendListRow(id);
    // The first cell for typing a number: column 1 for an attachment, but 2 for a force, whose
    // column 1 is the direction. No run is asked for here, as the new row has no values yet.
    table->setCurrentCell(table->rowCount() - 1, id == TListId::Forces ? 2 : 1);
    table->setFocus();
}

void TModelWindow::AppendListRow(TListId id) {
    QTableWidget* table = ListTable(id);
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem("0"));
    // Every cell gets an item, even the one beneath a force's combo box, because SetListCells uses
    // the items without a null test.
    for (int c = 1; c < table->columnCount(); ++c) table->setItem(row, c, new QTableWidgetItem());
    if (id == TListId::Forces) {
        auto* combo = new QComboBox(table);
        // The shown text is translated, while the item's data keeps the untranslated name that
        // ListCells returns and SetListCells looks up. The two arrays are matched by index, so
        // their order must agree. The first direction is chosen in a new row.
        for (std::size_t i = 0; i < ForceDirectionNames.size(); ++i)
            combo->addItem(Tr("ringvib", ForceDirectionCellTexts[i]), QString::fromUtf8(ForceDirectionNames[i].name));
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(9);
        table->setCellWidget(row, 1, combo);
    }
}

void TModelWindow::RemoveListRow(TListId id) {
    QTableWidget* table = ListTable(id);
    const int row = table->currentRow();
    // No current cell, as in an empty table, gives -1: nothing is removed and no run starts.
    if (row < 0) return;
    table->removeRow(row);
    emit runRequested();
}

// Each row comes out with one string per column, unparsed and untrimmed; a missing item or combo
// box gives an empty string, so positions never shift.
TListCells TModelWindow::ListCells(TListId id) const {
    const QTableWidget* table = ListTable(id);
    TListCells rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < table->columnCount(); ++c) {
            if (id == TListId::Forces && c == 1) {
                const QComboBox* combo = DirectionCell(r);
                row.push_back(combo ? combo->currentData().toString().toStdString() : std::string());
                continue;
            }
            const QTableWidgetItem* item = table->item(r, c);
            row.push_back(item ? item->text().toStdString() : std::string());
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

void TModelWindow::SetListCells(TListId id, const TListCells& rows) {
    // Row by row in place, each cell only where its text changes: a run that writes back its nodes
    // leaves the chosen cell and the scroll as they were.
    QTableWidget* table = ListTable(id);
    // Surplus rows go from the end and lacking ones are appended, so rows already there keep their
    // place: from 5 rows to 3, rows 3 and 4 are removed and 0 to 2 are compared cell by cell.
    const int count = static_cast<int>(rows.size());
    while (table->rowCount() > count) table->removeRow(table->rowCount() - 1);
    while (table->rowCount() < count) AppendListRow(id);
    for (int r = 0; r < count; ++r) {
        const std::vector<std::string>& cells = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < table->columnCount(); ++c) {
            // A row shorter than the table is filled up with empty text; cells beyond the last
            // column are ignored.
            const QString text = c < static_cast<int>(cells.size()) ? QString::fromStdString(cells[c]) : QString();
            if (id == TListId::Forces && c == 1) {
                QComboBox* combo = DirectionCell(r);
                // An unknown direction gives findData's -1, which leaves the combo box with
                // nothing chosen; ListCells then reads it back as an empty string.
                combo->setCurrentIndex(combo->findData(text));
            } else if (table->item(r, c)->text() != text) {
                table->item(r, c)->setText(text);
            }
        }
    }
}

void TModelWindow::FollowLossFactor() {
    // Spaces alone count as empty, the same test the choice's handler uses. Setting the index does
    // not emit activated, so this cannot call that handler back or start a run.
    const bool lossFactor = !Box(TBox::Eta)->text().trimmed().isEmpty();
    materialDamping->setCurrentIndex(lossFactor ? 1 : 0);
    // The retardation times keep their values, read and checked by every run as the command line and
    // a case file check them, though the loss factor takes their place in the model: they stay open
    // to typing, so that a refused value can be mended.
}

// Changes the stored section and the button's caption only. The constants' boxes are left to
// whoever receives sectionChosen, which the dialog's handler emits and this does not.
void TModelWindow::SetSection(const TSection& section) {
    section_ = section;
    const QString name = Tr("ringvib", SectionRow.label);
    sectionButton->setText(
        section.shape == TSectionShape::Typed ? name : name + "  " + QString::fromStdString(SectionText(section)));
}

void TModelWindow::ShowCheck(const QString& lines) {
    checkPanel->setText(lines);
    // The lines differ in length from run to run: the window follows them rather than cutting them off.
    if (isVisible()) adjustSize();
}

void TModelWindow::Open() {
    // A hidden window is fitted here to check lines that ShowCheck set without resizing; one
    // already shown keeps its size.
    if (!isVisible()) adjustSize();
    show();
    raise();
    activateWindow();
}

// Sees the keys of the input boxes and the list tables, where it is installed. Returning true
// consumes the key; other keys go on to the widget.
bool TModelWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // In a table Enter in a cell's editor comes on to the table before the editor hands its text
        // over (that is queued): only Enter on the table itself, no cell being edited, runs, as from a
        // box; the editor's Enter only ends the typing.
        const auto* table = qobject_cast<const QTableWidget*>(watched);
        // Tested before both keys, so while a cell's editor or a direction's combo box has the
        // focus, neither Esc nor Enter reaching the table hides the window or starts a run.
        if (table && table->window()->focusWidget() != table) return QWidget::eventFilter(watched, event);
        if (key->key() == Qt::Key_Escape) {
            hide();
            return true;
        }
        // Key_Return is the main keyboard's key, Key_Enter the keypad's.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            emit runRequested();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
