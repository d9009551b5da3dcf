/*
 * Checks, with plain rectangles and no window opened, where a second window and a result list land
 * relative to the main window on screens of several sizes. Each test walks a table of cases: it
 * derives the boxes' rectangle from the main frame, passes both to the placement function and
 * compares the answer with hand-worked coordinates. It then tests general rules on the same
 * answer, such as staying on the screen and off the boxes, so a wrong expected value in the table
 * can be caught too. The cases share no state.
 */
#include <gtest/gtest.h>

#include "ui/WindowPlacement.h"

namespace {

// The main window's frame is 880 x 560, its picture the left 650 pixels: its boxes and "Start" lie
// in the rest.
constexpr int kMainWidth = 880, kMainHeight = 560, kPictureWidth = 650;

QRect MainAt(int left, int top) { return QRect(left, top, kMainWidth, kMainHeight); }
// The strip right of the picture, over the full height: for MainAt(100, 200) it starts at x = 750
// and is 230 wide.
QRect BoxesOf(const QRect& main) {
    return QRect(main.left() + kPictureWidth, main.top(), kMainWidth - kPictureWidth, kMainHeight);
}

TEST(WindowPlacementTest, TheResonanceWindowBesideTheMainWindowNeverOverItsBoxes) {
    // This is the wanted size, not a fixed one: some cases expect a frame cut to the room left,
    // down to 486 wide or 490 high.
    const QSize frame(840, 680);
    struct Case {
        const char* name;
        QRect screen, mainFrame;
        bool mayMoveMain;
        QRect expectedMain, expected;
        bool besideIt; // no overlap with the main window at all
    };
    // The main window moves by what the frame lacks: on 1920 pixels, 1920 - 840 - 880 = 200 is the
    // furthest left edge that leaves the full width, so 520 becomes 200. On 1600 the edge stops at
    // 0 and the frame narrows to 1600 - 880 = 720. With equal room on both sides, as when centred,
    // the move goes left. Where the frame must cover the picture, it ends where the boxes begin:
    // 1010 - 840 = 170.
    const Case cases[] = {
        {"wide screen: right of it", QRect(0, 0, 1920, 1080), MainAt(100, 200), true, MainAt(100, 200),
         QRect(980, 200, 840, 680), true},
        {"right, raised to fit", QRect(0, 0, 1920, 1080), MainAt(100, 500), true, MainAt(100, 500),
         QRect(980, 400, 840, 680), true},
        {"room on the left only: left of it", QRect(0, 0, 1920, 1080), MainAt(1000, 100), true, MainAt(1000, 100),
         QRect(160, 100, 840, 680), true},
        {"centred on 1600 x 1000: the main window moves to the left edge", QRect(0, 0, 1600, 1000), MainAt(360, 220),
         true, MainAt(0, 220), QRect(880, 220, 720, 680), true},
        {"centred on 1920 x 1080: it moves just enough", QRect(0, 0, 1920, 1080), MainAt(520, 260), true,
         MainAt(200, 260), QRect(1080, 260, 840, 680), true},
        {"1366 x 768: it moves, the curve takes the rest", QRect(0, 0, 1366, 768), MainAt(243, 104), true,
         MainAt(0, 104), QRect(880, 88, 486, 680), true},
        {"a second screen on the right", QRect(1920, 0, 1600, 1000), MainAt(2280, 220), true, MainAt(1920, 220),
         QRect(2800, 220, 720, 680), true},
        {"may not move: over the picture, left of the boxes", QRect(0, 0, 1600, 1000), MainAt(360, 220), false,
         MainAt(360, 220), QRect(170, 220, 840, 680), false},
        {"narrow tall screen: below", QRect(0, 0, 1200, 1600), MainAt(160, 100), true, MainAt(160, 100),
         QRect(160, 660, 840, 680), true},
        {"below, shortened to the room", QRect(0, 0, 1000, 1050), MainAt(60, 0), false, MainAt(60, 0),
         QRect(60, 560, 840, 490), true},
        {"1024 x 700: the main window to the right edge, the curve over its picture", QRect(0, 0, 1024, 700),
         MainAt(72, 70), true, MainAt(144, 70), QRect(0, 20, 794, 680), false},
        {"1024 x 700, may not move", QRect(0, 0, 1024, 700), MainAt(72, 70), false, MainAt(72, 70),
         QRect(0, 20, 722, 680), false},
        // The mirror of the cases above: more room on the left, so the main window moves right, never
        // left over the curve's room.
        {"1600 x 1000, more room left: the main window moves to the right edge", QRect(0, 0, 1600, 1000),
         MainAt(600, 220), true, MainAt(720, 220), QRect(0, 220, 720, 680), true},
        {"1920 x 1080, more room left: it moves right just enough", QRect(0, 0, 1920, 1080), MainAt(560, 260), true,
         MainAt(840, 260), QRect(0, 260, 840, 680), true},
        {"1366 x 768, more room left: it moves right, the curve takes the rest", QRect(0, 0, 1366, 768),
         MainAt(400, 104), true, MainAt(486, 104), QRect(0, 88, 486, 680), true},
    };
    for (const Case& c : cases) {
        // The boxes go in as they lie before any move of the main window.
        const TPlacement placed = PlaceBeside(c.mainFrame, BoxesOf(c.mainFrame), frame, c.screen, c.mayMoveMain);
        EXPECT_EQ(placed.mainFrame, c.expectedMain) << c.name;
        EXPECT_EQ(placed.frame, c.expected) << c.name;
        EXPECT_TRUE(c.screen.contains(placed.frame)) << c.name;
        EXPECT_TRUE(c.screen.contains(placed.mainFrame)) << c.name;
        // The boxes travel with the main window, so they are taken again from the returned frame.
        // Frames that only touch do not intersect: a QRect at 100 of width 880 ends at pixel 979,
        // and its neighbour starts at 980.
        EXPECT_FALSE(placed.frame.intersects(BoxesOf(placed.mainFrame))) << c.name;
        // Comparing for equality also fails a case that expects an overlap and gets none.
        EXPECT_EQ(placed.frame.intersects(placed.mainFrame), !c.besideIt) << c.name;
        // Only the first opening moves the main window, and only along one axis.
        if (!c.mayMoveMain) {
            EXPECT_EQ(placed.mainFrame, c.mainFrame) << c.name;
        }
        EXPECT_TRUE(placed.mainFrame.top() == c.mainFrame.top() || placed.mainFrame.left() == c.mainFrame.left())
            << c.name;
    }
}

// The result list keeps its specified place (10 pixels from the top and the right edge) where it
// covers no box; elsewhere it goes beside the main window, off the resonance window when it can.
TEST(WindowPlacementTest, TheResultListNeverOverTheBoxes) {
    const QSize list(675, 400);
    struct Case {
        const char* name;
        QRect screen, mainFrame, resonance;
        QRect expected;
    };
    // An empty QRect() means no resonance window. On 1600 pixels the specified left edge is 1600 -
    // 841 - 10 = 749, which would cover boxes starting at 1010, so the list slides left to 1010 -
    // 675 = 335 and keeps its top at 10.
    const Case cases[] = {
        {"main window on the left: the specified place", QRect(0, 0, 1920, 1080), MainAt(100, 300), QRect(),
         QRect(1069, 10, 675, 400)},
        {"centred on 1600 x 1000: over the picture, left of the boxes", QRect(0, 0, 1600, 1000), MainAt(360, 220),
         QRect(), QRect(335, 10, 675, 400)},
        {"beside the main window, over the resonance window as nothing else is left", QRect(0, 0, 1600, 1000),
         MainAt(0, 220), QRect(880, 220, 720, 680), QRect(880, 220, 675, 400)},
        {"beside the main window, off the resonance window", QRect(0, 0, 1920, 1200), MainAt(900, 200),
         QRect(60, 200, 840, 680), QRect(900, 760, 675, 400)},
        {"narrow tall screen: below", QRect(0, 0, 1200, 1600), MainAt(160, 100), QRect(), QRect(160, 660, 675, 400)},
        {"1024 x 700: over the picture", QRect(0, 0, 1024, 700), MainAt(72, 70), QRect(), QRect(47, 10, 675, 400)},
    };
    for (const Case& c : cases) {
        // Measured from the screen's own left and top, so the place also holds for a screen that
        // does not start at 0.
        const QRect specified(QPoint(c.screen.left() + c.screen.width() - 841 - 10, c.screen.top() + 10), list);
        const QRect placed = PlaceClearOf(specified, c.mainFrame, BoxesOf(c.mainFrame), c.screen, c.resonance);
        EXPECT_EQ(placed, c.expected) << c.name;
        EXPECT_TRUE(c.screen.contains(placed)) << c.name;
        // Only the list is placed here and the main window stays put, so the boxes of the original
        // frame still apply.
        EXPECT_FALSE(placed.intersects(BoxesOf(c.mainFrame))) << c.name;
    }
}

} // namespace
