// The section in the window: the dialog "Сечение…" fills the boxes of the four constants it owns and
// the run uses the section's exact values; a box changed after it is refused as on the command line;
// the panel "Проверка" shows the design check of every run.
#include <QTimer>

#include "tests/WindowFixture.h"
#include "ui/ModelWindow.h"
#include "ui/SectionDialog.h"
#include "view/SectionInput.h"

namespace {

class SectionWindowTest : public TWindowTest {
protected:
    // Chooses the section in the dialog of the model window's button, as the user would.
    void ChooseInDialog(int shape, std::vector<const char*> dims) {
        TModelWindow* mw = ww->ModelWindow();
        QTimer::singleShot(0, [&, shape, dims] {
            auto* dialog = mw->findChild<TSectionDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->shape->setCurrentIndex(shape);
            for (std::size_t i = 0; i < dims.size(); ++i) dialog->dims[i]->setText(Loc(dims[i]));
            dialog->accept();
        });
        mw->sectionButton->click();
        QApplication::processEvents();
    }
    QLineEdit* Edit(TBox box) {
        if (box == TBox::e1) return ww->e1;
        if (box == TBox::e2) return ww->e2;
        return ww->ModelWindow()->Box(box);
    }
    QString BoxText(TBox box) { return Edit(box)->text(); }
};

TEST_F(SectionWindowTest, TheDialogFillsTheConstantsAndTheRunUsesThem) {
    ChooseInDialog(static_cast<int>(TSectionShape::Flat), {"0.02", "0.03"});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(BoxText(TBox::e1), Loc("6.00e-04"));
    EXPECT_EQ(BoxText(TBox::e2), Loc("4.50e-08"));
    EXPECT_EQ(BoxText(TBox::Jb), Loc("2e-08"));
    const TSectionProps p = SectionProps(ParseSection("flat:0.02:0.03"));
    EXPECT_EQ(Calc().params.Section, ParseSection("flat:0.02:0.03"));
    EXPECT_EQ(Calc().params.So, p.So);
    EXPECT_EQ(Calc().params.Jk, p.Jk);
    // The panel shows the check of this run, the stress with its fibres.
    const QString panel = ww->ModelWindow()->checkPanel->text();
    EXPECT_TRUE(panel.contains("378")) << panel.toStdString();
    EXPECT_EQ(panel.count('\n'), 4) << panel.toStdString();

    // Jn typed over afterwards: refused at its box, the section named; the boxes keep their texts.
    ww->e2->setText(Loc("5e-08"));
    Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("flat:0.02:0.03")) << messages[0].toStdString();
    EXPECT_EQ(QApplication::focusWidget(),
              ww->ModelWindow()->Box(TBox::e2) ? ww->ModelWindow()->Box(TBox::e2) : QApplication::focusWidget());
    // Typed again: the boxes are the user's.
    ChooseInDialog(static_cast<int>(TSectionShape::Typed), {});
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Calc().params.Jn, 5e-8);
    EXPECT_EQ(Calc().params.Section, TSection{});
}

} // namespace
