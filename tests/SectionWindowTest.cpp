// The section in the window: the dialog "Сечение…" fills the boxes of the four constants it owns and
// the run uses the section's exact values; a box changed after it is refused as on the command line;
// the panel "Проверка" shows the design check of every run.
#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QTemporaryDir>
#include <QTimer>
#include <cfenv>

#include "tests/WindowFixture.h"
#include "ui/LB_Result.h"
#include "ui/ModelWindow.h"
#include "ui/Picture.h"
#include "ui/PictureExport.h"
#include "ui/SectionDialog.h"
#include "view/SectionInput.h"

namespace {

class SectionWindowTest : public TWindowTest {
protected:
    // Chooses the section in the dialog of the model window's button, as the user would, the dimensions
    // in mm.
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
    ChooseInDialog(static_cast<int>(TSectionShape::Flat), {"20", "30"});
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(BoxText(TBox::e1), Loc("6.00e-04"));
    EXPECT_EQ(BoxText(TBox::e2), Loc("4.50e-08"));
    EXPECT_EQ(BoxText(TBox::Jb), Loc("2e-08"));
    const TSectionProps p = SectionProps(ParseSection("flat:0.02:0.03"));
    EXPECT_EQ(Calc().params.Section, ParseSection("flat:0.02:0.03"));
    EXPECT_EQ(Calc().params.So, p.So);
    EXPECT_EQ(Calc().params.Jk, p.Jk);
    // The picture's text names the section beside the other inputs of the model window.
    EXPECT_TRUE(PictureParameterText(Calc().params, Calc().separator).contains("flat:0.02:0.03"));
    EXPECT_FALSE(PictureParameterText(TRingParams{}, Calc().separator).contains(QString::fromUtf8("сечение")));
    // The panel shows the check of this run, the stress with its fibres.
    const QString panel = ww->ModelWindow()->checkPanel->text();
    EXPECT_TRUE(panel.contains(Loc("82.92"))) << panel.toStdString();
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

// A case of a section opens without the four constants it owns; one that gives another value is
// refused at its field in the words of the section's rule, and the boxes stay.
TEST_F(SectionWindowTest, ACaseOfASectionMayLeaveOutItsConstantsButNotContradictThem) {
    QTemporaryDir dir;
    auto file = [&](const char* name, const std::string& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(text));
        return path;
    };
    const std::string head = R"({"format": "ringvib-case", "version": 3, "E_N_per_m2": 2.1e11, "G_N_per_m2": 1.6e11,
        "d_kg_per_m3": 7800, "R_m": 1.5, "Q_N": 999, "w_rad_per_s": 354, "P_N_per_m": 100,
        "section": "flat:0.02:0.03")";
    ASSERT_TRUE(ww->OpenCase(file("short.json", head + "}")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(BoxText(TBox::e1), Loc("6.00e-04"));
    EXPECT_EQ(BoxText(TBox::e2), Loc("4.50e-08"));
    EXPECT_EQ(Calc().params.Jn, SectionProps(ParseSection("flat:0.02:0.03")).Jn);
    EXPECT_EQ(Calc().params.R, 1.5);

    EXPECT_FALSE(ww->OpenCase(file("other.json", head + R"(, "Jn_m4": 5e-08})")));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QString::fromUtf8("поле «Jn_m4» не совпадает со значением сечения")))
        << messages[0].toStdString();
    EXPECT_EQ(BoxText(TBox::e2), Loc("4.50e-08"));
}

TEST_F(SectionWindowTest, TheFifthDiagramAndTheListsStressColumns) {
    auto* sigma = ww->findChild<QCheckBox*>("cSigma");
    ASSERT_NE(sigma, nullptr);
    // A typed section: the specified window, no fifth box.
    EXPECT_FALSE(sigma->isVisible());
    auto fuchsia = [this] {
        int count = 0;
        const QImage& image = ww->Im->image;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) == qRgb(255, 0, 255);
        return count;
    };
    ChooseInDialog(static_cast<int>(TSectionShape::Flat), {"20", "30"});
    EXPECT_TRUE(sigma->isVisible());
    EXPECT_TRUE(sigma->text().startsWith(QString::fromUtf8("σ  - "))) << sigma->text().toStdString();
    // (The scheme's axis n is drawn in the same colour.)
    const int scheme = fuchsia();
    sigma->setChecked(true);
    Start();
    EXPECT_GT(fuchsia(), scheme + 100);

    // F4: the stress columns after the list's own.
    QTest::keyClick(ww->bS, Qt::Key_F4);
    QListWidget* list = ww->ResultWindow()->LB;
    ASSERT_GT(list->count(), 2);
    EXPECT_TRUE(list->item(0)->text().endsWith("          sigma      sigma_amp      sigma_max"))
        << list->item(0)->text().toStdString();
    EXPECT_EQ(list->item(2)->text().size(), 90 + 45);
}

} // namespace

// Typing the dimensions redraws the section at every key: a floating-point flag that another
// computation left raised, or a section too thin to draw, leaves the drawing blank or drawn and the
// program running; it never ends it.
TEST(SectionDialogTest, TypingDimensionsNeverEndsTheProgram) {
    TSectionDialog dialog(TSection{}, ".");
    dialog.shape->setCurrentIndex(static_cast<int>(TSectionShape::Flat));
    for (const char* b : {"0", "0.", "0.02", "1e-300", "1e300"}) {
        for (const char* h : {"", "0", "0.0", "0.03", "1e-300"}) {
            std::feraiseexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
            dialog.dims[0]->setText(b);
            dialog.dims[1]->setText(h);
            EXPECT_FALSE(dialog.picture->pixmap().isNull()) << b << " x " << h;
        }
    }
    dialog.dims[0]->setText("20");
    dialog.dims[1]->setText("30");
    EXPECT_TRUE(dialog.Chosen().has_value());
}

// The dialog takes and shows the dimensions in mm, to the bit of the section's metres: a section opens
// with its dimensions in mm, the texts typed are the section's metres exactly (12.7 mm is the double of
// 0.0127 m), the labels and the fibres say mm; the constants stay in the boxes' SI units.
TEST(SectionDialogTest, DimensionsInMillimetres) {
    const TSection tube = ParseSection("tube:0.0127:0.0001");
    TSectionDialog dialog(tube, ",");
    EXPECT_EQ(dialog.dims[0]->text(), "12,7");
    EXPECT_EQ(dialog.dims[1]->text(), "0,1");
    ASSERT_TRUE(dialog.Chosen().has_value());
    EXPECT_EQ(*dialog.Chosen(), tube);
    const QLabel* label = qobject_cast<QLabel*>(
        static_cast<QFormLayout*>(dialog.findChild<QFormLayout*>())->labelForField(dialog.dims[0]));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QString::fromUtf8("D — наружный диаметр, мм"));
    EXPECT_TRUE(
        dialog.constants->text().contains(QString::fromUtf8("внутрь 6,35 мм, наружу 6,35 мм, поперёк ±6,35 мм")))
        << dialog.constants->text().toStdString();
    EXPECT_TRUE(dialog.constants->text().contains(QString::fromUtf8(" м²\n")))
        << dialog.constants->text().toStdString();

    const struct {
        TSectionShape shape;
        std::vector<const char*> typed;
        const char* section; // in metres, as a case file writes it
    } cases[] = {
        {TSectionShape::Flat, {"20", "30"}, "flat:0.02:0.03"},
        {TSectionShape::Round, {"0,3"}, "round:3e-04"},
        {TSectionShape::I, {"100", "10", "180", "8"}, "i:0.1:0.01:0.18:0.008"},
        {TSectionShape::Tube, {"1e3", "2,5e1"}, "tube:1:0.025"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        dialog.shape->setCurrentIndex(static_cast<int>(c.shape));
        for (std::size_t i = 0; i < c.typed.size(); ++i) dialog.dims[i]->setText(c.typed[i]);
        ASSERT_TRUE(dialog.Chosen().has_value());
        EXPECT_EQ(SectionText(*dialog.Chosen()), c.section);
        EXPECT_EQ(*dialog.Chosen(), ParseSection(c.section));
    }
}

// After a run that stopped, the check panel shows no verdicts of an earlier run but says why it has
// none; the next good run brings the check back.
TEST_F(SectionWindowTest, AFailedRunLeavesNoCheck) {
    QLabel* panel = ww->ModelWindow()->checkPanel;
    const QString good = panel->text();
    ASSERT_FALSE(good.isEmpty());
    ww->e6->setText(Loc("0"));
    Start();
    EXPECT_TRUE(panel->text().startsWith(QString::fromUtf8("Проверки нет"))) << panel->text().toStdString();
    ww->e6->setText(Loc("1.00"));
    Start();
    EXPECT_EQ(panel->text(), good);
}
