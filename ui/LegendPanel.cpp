#include "ui/LegendPanel.h"

#include <QPalette>

#include "solver/FloatFlags.h"
#include "ui/QtCanvas.h"
#include "ui/Tr.h"

QFont LegendFont() {
    QFont font("Courier New");
    font.setStyleHint(QFont::TypeWriter);
    font.setBold(true);
    font.setPixelSize(13);
    return font;
}

QColor LegendColor(int i) { return ToQColor(ResultQuantities[i].color); }

TLegendCheckBox::TLegendCheckBox(QWidget* panel, int diagram)
    : QCheckBox(Tr("ringvib", ResultQuantities[diagram].legendHint), panel) {
    setFont(LegendFont());
    // Black ground, text and box frame in the colour of the diagram; a ticked box is filled.
    const QColor color = LegendColor(diagram);
    const QString rgb = QString("rgb(%1, %2, %3)").arg(color.red()).arg(color.green()).arg(color.blue());
    setStyleSheet(QString("QCheckBox { background-color: black; color: %1; }"
                          "QCheckBox::indicator { width: 9px; height: 9px; border: 1px solid %1; "
                          "background-color: black; }"
                          "QCheckBox::indicator:checked { background-color: %1; }")
                      .arg(rgb));
}

void TLegendCheckBox::SetCaption(const std::string& caption) {
    TFloatFlagsKeeper keep; // Qt's text layout is not part of the run's arithmetic
    setText(QString::fromStdString(caption));
}

namespace {

TLegendCheckBox* MakeBox(QWidget* panel, const char* name, int diagram, QRect place, bool checked) {
    auto* box = new TLegendCheckBox(panel, diagram);
    box->setObjectName(name);
    box->setGeometry(place);
    box->setChecked(checked);
    return box;
}

} // namespace

TLegendPanel::TLegendPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("cR");
    resize(LegendWidth, LegendHeight);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    hide();
    // Created in the order of the design, which is the order Tab takes through them: M n above N b.
    cR0 = MakeBox(this, "cR0", 0, LegendBoxes[0], true);
    cRk = MakeBox(this, "cRk", 1, LegendBoxes[1], false);
    cRb = MakeBox(this, "cRb", 3, LegendBoxes[3], false);
    cRn = MakeBox(this, "cRn", 2, LegendBoxes[2], false);
}

TLegendBox& TLegendPanel::Box(int i) { return *Boxes()[i]; }

void TLegendPanel::ShowPanel() {
    TFloatFlagsKeeper keep;
    show();
    raise();
}
