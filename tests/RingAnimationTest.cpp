#include <gtest/gtest.h>

#include <QAction>

#include "tests/WindowFixture.h"
#include "ui/RingAnimation.h"

namespace {

class RingAnimationTest : public TWindowTest {
protected:
    TRingAnimation& Animation() { return ww->Animation(); }
    // The picture menu's entry of F6.
    QAction* MenuEntry() {
        for (QAction* action : ww->Im->actions()) {
            if (action->shortcut() == QKeySequence(Qt::Key_F6)) return action;
        }
        return nullptr;
    }
};

// F6 shows the ring moving over the picture of the last run; the run's picture itself stays as the
// run drew it, and F6 again shows exactly that picture.
TEST_F(RingAnimationTest, F6TogglesTheMovingRingOverAnUnchangedPicture) {
    const QImage picture = ww->Im->image.copy();
    const QImage shownBefore = ww->Im->grab().toImage();
    ASSERT_FALSE(Animation().On());

    Key(Qt::Key_F6, Qt::NoModifier);
    ASSERT_TRUE(Animation().On());
    EXPECT_TRUE(Animation().TimerActive());
    EXPECT_TRUE(ww->Im->showFrame);
    EXPECT_EQ(ww->Im->image, picture);
    // The first frame is phase 0 of the last run's shape.
    const TDeformedShape expected = PrepareDeformedShape(picture.width(), picture.height(), Calc().params, Nodes());
    EXPECT_EQ(Animation().Shape().magnification, expected.magnification);
    QImage frame;
    std::vector<TPixel> points;
    PaintAnimationFrame(picture, frame, expected, 0, Calc().separator, points);
    EXPECT_EQ(ww->Im->frame, frame);
    EXPECT_NE(ww->Im->frame, picture);
    // Another phase, another frame over the same picture.
    Animation().DrawFrame(Pi / 2);
    EXPECT_NE(ww->Im->frame, frame);
    EXPECT_EQ(ww->Im->image, picture);

    Key(Qt::Key_F6, Qt::NoModifier);
    EXPECT_FALSE(Animation().On());
    EXPECT_FALSE(Animation().TimerActive());
    EXPECT_FALSE(ww->Im->showFrame);
    EXPECT_EQ(ww->Im->grab().toImage(), shownBefore);
    EXPECT_TRUE(messages.isEmpty());
}

// Every run restarts the motion with its own results; a failed run stops it, and F6 after a failed
// run says that there is nothing to move until a run succeeds.
TEST_F(RingAnimationTest, RunsRestartTheMovingRingAndAFailedRunStopsIt) {
    Key(Qt::Key_F6, Qt::NoModifier);
    const double magnificationAt354 = Animation().Shape().magnification;

    ww->Ew->setText(Loc("38.1"));
    Start();
    ASSERT_TRUE(Animation().On());
    EXPECT_TRUE(Animation().TimerActive());
    EXPECT_NE(Animation().Shape().magnification, magnificationAt354);
    EXPECT_EQ(
        Animation().Shape().magnification,
        PrepareDeformedShape(ww->Im->image.width(), ww->Im->image.height(), Calc().params, Nodes()).magnification);

    ww->e6->setText("0");
    Start();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_FALSE(Animation().On());
    EXPECT_FALSE(Animation().TimerActive());
    EXPECT_FALSE(ww->Im->showFrame);

    Key(Qt::Key_F6, Qt::NoModifier);
    EXPECT_TRUE(Animation().On());
    EXPECT_EQ(Animation().Shape().still, TStillReason::NoResults);
    EXPECT_FALSE(Animation().TimerActive());
    EXPECT_TRUE(ww->Im->showFrame);

    ww->e6->setText(Loc("1.00"));
    Start();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(Animation().Shape().still, TStillReason::None);
    EXPECT_TRUE(Animation().TimerActive());
}

// At or below 0.99 rad/s nothing is solved: the frame says so, once, and no timer runs.
TEST_F(RingAnimationTest, NothingToMoveIsSaidOnce) {
    ww->Ew->setText(Loc("0.99"));
    Start();
    Key(Qt::Key_F6, Qt::NoModifier);
    EXPECT_TRUE(Animation().On());
    EXPECT_EQ(Animation().Shape().still, TStillReason::NotSolved);
    EXPECT_FALSE(Animation().TimerActive());
    ASSERT_TRUE(ww->Im->showFrame);
    // Only the text at the top left differs from the picture.
    const QImage& frame = ww->Im->frame;
    const QImage& picture = ww->Im->image;
    QRect changed;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (frame.pixel(x, y) != picture.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        }
    }
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_LT(changed.bottom(), 40);
    EXPECT_TRUE(messages.isEmpty());
}

// The picture's menu carries the moving ring too: its entry names F6, is ticked exactly while the
// ring moves, and F6 pressed in the main window still toggles once, not once per way in.
TEST_F(RingAnimationTest, PictureMenuTogglesTheMovingRing) {
    QAction* entry = MenuEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(ww->Im->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(entry->isCheckable());
    EXPECT_FALSE(entry->isChecked());

    entry->trigger();
    EXPECT_TRUE(Animation().On());
    EXPECT_TRUE(entry->isChecked());
    QTest::keyClick(ww->bS, Qt::Key_F6);
    EXPECT_FALSE(Animation().On());
    EXPECT_FALSE(entry->isChecked());
    QTest::keyClick(ww->bS, Qt::Key_F6);
    EXPECT_TRUE(Animation().On());
    EXPECT_TRUE(entry->isChecked());

    // A failed run stops the ring and unticks the entry.
    ww->e6->setText("abc");
    Start();
    EXPECT_FALSE(Animation().On());
    EXPECT_FALSE(entry->isChecked());
    ASSERT_EQ(messages.size(), 1);
}

} // namespace
