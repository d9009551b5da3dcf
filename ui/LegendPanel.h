// The legend panel cR at the lower left of the picture: on black, one check box per diagram in the
// diagram's colour, ticked for the diagrams a run draws and captioned by each run with the
// diagram's largest value. Hidden until the first run shows it.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>
#include <array>
#include <string>

#include "model/ResultQuantities.h"
#include "view/Drawing.h"

// The legend panel's size, and its check boxes in diagram order in the panel's coordinates; the
// picture export places its legend by them too.
inline constexpr int LegendWidth = 176;
inline constexpr int LegendHeight = 81;
inline constexpr std::array<QRect, DiagramCount> LegendBoxes{
    {QRect(24, 2, 147, 18), QRect(23, 21, 145, 18), QRect(23, 59, 145, 18), QRect(23, 40, 145, 18)}};

// A check box of the legend, as the diagrams see it.
class TLegendCheckBox : public QCheckBox, public TLegendBox {
public:
    TLegendCheckBox(QWidget* panel, int diagram);
    void SetCaption(const std::string& caption) override;
    bool Checked() const override { return isChecked(); }
};

class TLegendPanel : public QWidget, public TLegend {
public:
    explicit TLegendPanel(QWidget* parent);

    // Named as in the design (the letters are not those of the quantities): W b, V n, N b, M n.
    TLegendCheckBox *cR0, *cRk, *cRn, *cRb;
    // The same boxes in diagram order.
    std::array<TLegendCheckBox*, DiagramCount> Boxes() const { return {cR0, cRk, cRn, cRb}; }

    TLegendBox& Box(int i) override;
    void ShowPanel() override;
};

// The font of the captions; the picture export writes its legend in it too.
QFont LegendFont();
// The colour of diagram i, its legend box and caption.
QColor LegendColor(int i);
