// The dialog "Сечение…" of the model window: the section chosen by its shape and dimensions, drawn to
// scale with its centroid (view/SectionDrawing), its constants shown as they will fill the boxes So,
// Jn, Jb and Jk. "Typed" keeps the boxes as the user typed them.
#pragma once

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>
#include <string>

#include "model/Section.h"
#include "view/Inputs.h"

class TSectionDialog : public QDialog {
    Q_OBJECT

public:
    TSectionDialog(const TSection& current, const std::string& separator, QWidget* parent = nullptr);

    // The section of the controls; none while a dimension is no number or they make no section.
    std::optional<TSection> Chosen() const;

    QComboBox* shape;
    std::array<QLineEdit*, 4> dims{};
    QComboBox* flange;
    QLabel* picture;
    QLabel* constants;
    QDialogButtonBox* buttons;

private:
    // The labels and boxes of the shape, the drawing and the constants after any change.
    void Follow();

    std::array<QLabel*, 4> dimLabels_{};
    QLabel* flangeLabel_;
    std::string separator_;
};

// The window's words for a box of So, Jn, Jb or Jk that is not the chosen section's (TSectionConflict).
QString SectionConflictMessage(TBox box, const TSection& section);
