// The model window ("Модель", F8): the inputs beyond the main window's specified boxes, laid out by the
// input tables — one group box per group (the section's other constants, the load, the support, the
// damping), one row per input (its name, box and unit) and one per choice. Every run reads them as it
// reads the main window's boxes, whether the window is shown or not; Enter in a box or a choice made
// asks for a run.
#pragma once

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <string>

#include "view/Inputs.h"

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

    std::array<QLineEdit*, InputCount> boxes_{};
    std::array<QComboBox*, ChoiceCount> choices_{};
    std::array<QGroupBox*, InputGroupCount> groups_{};
    std::string separator_;
    TSection section_;
};
