/*
 * Checks the legend panel against a table written out by hand, indexed by diagram number. One test
 * compares the freshly built panel with that table; the other writes captions and reads ticks
 * through the TLegend interface, then looks at the actual check boxes. Both rely on the table,
 * Boxes() and Box(i) sharing one index order.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <string>

#include "ui/LegendPanel.h"

namespace {

// The boxes in diagram order, as designed: the diagram's name, the box's name, place and start state.
struct TBoxDesign {
    const char* hint;
    const char* name;
    QRect place;
    bool checked;
    QColor color;
};
// The index is the diagram, not the row on screen: the tops run 2, 21, 59, 40, so index 2 sits
// below index 3.
const TBoxDesign kDesign[DiagramCount] = {
    {"W b", "cR0", QRect(24, 2, 147, 18), true, QColor(255, 255, 0)},
    {"V n", "cRk", QRect(23, 21, 145, 18), false, QColor(255, 0, 0)},
    {"N b", "cRn", QRect(23, 59, 145, 18), false, QColor(0, 255, 0)},
    {"M n", "cRb", QRect(23, 40, 145, 18), false, QColor(28, 141, 255)},
};

TEST(LegendPanelTest, BoxesAsDesignedInDiagramOrder) {
    // Declared before the panel so that it is destroyed after it; a parent destroyed first would
    // delete the stack-allocated child.
    QWidget picture;
    TLegendPanel panel(&picture);
    EXPECT_EQ(panel.objectName(), "cR");
    EXPECT_EQ(panel.size(), QSize(176, 81));
    // isVisible() would be false here anyway, since the parent is not shown; isHidden() tests the
    // panel's own state.
    EXPECT_TRUE(panel.isHidden());
    const QCheckBox* named[DiagramCount] = {panel.cR0, panel.cRk, panel.cRn, panel.cRb};
    for (int i = 0; i < DiagramCount; ++i) {
        const TBoxDesign& d = kDesign[i];
        QCheckBox* box = panel.Boxes()[i];
        EXPECT_EQ(box, named[i]) << d.name;
        EXPECT_EQ(box->parentWidget(), &panel) << d.name;
        EXPECT_EQ(box->objectName(), d.name);
        EXPECT_EQ(box->geometry(), d.place) << d.name;
        EXPECT_EQ(box->isChecked(), d.checked) << d.name;
        EXPECT_EQ(box->text(), d.hint) << d.name;
        EXPECT_EQ(box->font(), LegendFont()) << d.name;
        EXPECT_EQ(LegendColor(i), d.color) << d.name;
        const QString rgb = QString("rgb(%1, %2, %3)").arg(d.color.red()).arg(d.color.green()).arg(d.color.blue());
        EXPECT_TRUE(box->styleSheet().contains("color: " + rgb)) << d.name << ": " << box->styleSheet().toStdString();
    }
    EXPECT_EQ(LegendFont().pixelSize(), 13);
    EXPECT_TRUE(LegendFont().bold());
}

// What the diagrams write and read through the legend reaches the box of their own diagram.
TEST(LegendPanelTest, EachDiagramReachesItsOwnBox) {
    QWidget picture;
    TLegendPanel panel(&picture);
    TLegend& legend = panel;
    // All captions are written before any is read, so two diagrams sharing a box would leave the
    // earlier caption overwritten.
    for (int i = 0; i < DiagramCount; ++i)
        legend.Box(i).SetCaption(std::string(kDesign[i].hint) + "  - " + std::to_string(i));
    for (int i = 0; i < DiagramCount; ++i) {
        const TBoxDesign& d = kDesign[i];
        QCheckBox* box = panel.findChild<QCheckBox*>(d.name);
        ASSERT_NE(box, nullptr) << d.name;
        EXPECT_EQ(box->text(), QString("%1  - %2").arg(d.hint).arg(i)) << d.name;
        // Ticking one box shows in that diagram's Checked and in no other.
        for (int j = 0; j < DiagramCount; ++j) panel.Boxes()[j]->setChecked(j == i);
        for (int j = 0; j < DiagramCount; ++j)
            EXPECT_EQ(legend.Box(j).Checked(), j == i) << d.name << " ticked, diagram " << j;
    }
    // Showing a parent does not reveal a child hidden explicitly, and ShowPanel() can make the
    // panel visible only once its parent is.
    picture.show();
    EXPECT_FALSE(panel.isVisible());
    legend.ShowPanel();
    EXPECT_TRUE(panel.isVisible());
}

} // namespace
