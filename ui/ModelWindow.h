// The model window ("Модель", F8): the inputs beyond the main window's specified boxes, laid out by the
// input tables — one group box per group (the section's other constants, the load, the support, the
// damping, the supports and the design check), one row per input (its name, box and unit), one per
// choice and one table per list (the attachments, the further forces) with its add and remove buttons. Every run reads
// them as it reads the main window's boxes, whether the window is shown or not; Enter in a box or a choice made asks
// for a run.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>
#include <array>
#include <string>

#include "view/Inputs.h"
#include "view/NodeItems.h"

class QGridLayout;

class TModelWindow : public QWidget {
    Q_OBJECT

public:
    explicit TModelWindow(const std::string& separator, QWidget* parent = nullptr);

    // The box of an input of this window; nullptr for one of the main window.
    QLineEdit* Box(TBox box) const { return boxes_[static_cast<int>(box)]; }
    // The control of a choice of this window; nullptr for one of the main window.
    QComboBox* ChoiceBox(TChoiceId id) const { return choices_[static_cast<int>(id)]; }
    // The group box of a group; nullptr for a group of the main window.
    QGroupBox* Group(TInputGroup group) const { return groups_[static_cast<int>(group)]; }
    // The material's damping as the user chooses it: by the retardation times (τ) or by the loss factor
    // (η). It follows the η box: an empty one means τ.
    QComboBox* materialDamping;

    // Shows the window, or brings it to the front when it is shown.
    void Open();

    // The section of dimensions chosen with "Сечение…" (typed until one is), and one set from a case.
    TSection Section() const { return section_; }
    void SetSection(const TSection& section);
    // The table of a list, the attachments' (in the group of the supports) or the further forces' (in
    // the group of the load), with the buttons that add a row and remove the chosen one.
    QTableWidget* ListTable(TListId id) const { return tables_[static_cast<int>(id)]; }
    QPushButton* AddButton(TListId id) const { return addButtons_[static_cast<int>(id)]; }
    QPushButton* RemoveButton(TListId id) const { return removeButtons_[static_cast<int>(id)]; }
    // Its cells as a run reads them (TRunHost::ListCells: the node, then the keys' values, or the
    // direction's name, Q and the phase), and the cells set, a row per item.
    TListCells ListCells(TListId id) const;
    void SetListCells(TListId id, const TListCells& rows);

    // The button that opens the dialog, and the lines of the design check of the last run.
    QPushButton* sectionButton;
    QLabel* checkPanel;
    void ShowCheck(const QString& lines);

signals:
    // A section chosen in the dialog: its constants are to fill the boxes So, Jn, Jb and Jk.
    void sectionChosen();
    // Enter in a box or a choice made: the inputs are to be used now.
    void runRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The τ/η choice after a change of the η box.
    void FollowLossFactor();
    // A list's table with its buttons below it, into the group's grid.
    void AddListTable(const TListRow& list, QGroupBox* box, QGridLayout* grid, int& row);
    // One row more at the end, its node 0 (and the force radial), chosen for typing; appended without
    // choosing it; or the chosen row removed.
    void AddListRow(TListId id);
    void AppendListRow(TListId id);
    void RemoveListRow(TListId id);
    // The direction's control in a row of the forces' table.
    QComboBox* DirectionCell(int row) const;

    std::array<QLineEdit*, InputCount> boxes_{};
    std::array<QComboBox*, ChoiceCount> choices_{};
    std::array<QGroupBox*, InputGroupCount> groups_{};
    std::array<QTableWidget*, ListCount> tables_{};
    std::array<QPushButton*, ListCount> addButtons_{};
    std::array<QPushButton*, ListCount> removeButtons_{};
    std::string separator_;
    TSection section_;
};
