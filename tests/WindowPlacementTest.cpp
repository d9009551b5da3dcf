#include <gtest/gtest.h>

#include "ui/WindowPlacement.h"

namespace {

TEST(WindowPlacementTest, BesideTheMainWindowNeverOverThePicture) {
    const QSize frame(840, 680);
    struct Case {
        const char* name;
        QRect screen, mainFrame;
        QRect expected;
    };
    // The main window's frame is 880 x 560; its picture the left 650 pixels.
    const Case cases[] = {
        {"wide screen: right of it", QRect(0, 0, 1920, 1080), QRect(100, 200, 880, 560), QRect(980, 200, 840, 680)},
        {"right, raised to fit", QRect(0, 0, 1920, 1080), QRect(100, 500, 880, 560), QRect(980, 400, 840, 680)},
        {"right, narrowed to the room", QRect(0, 0, 1500, 1080), QRect(0, 0, 880, 560), QRect(880, 0, 620, 680)},
        {"narrow tall screen: below", QRect(0, 0, 1200, 1600), QRect(160, 100, 880, 560), QRect(160, 660, 840, 680)},
        {"below, shortened to the room", QRect(0, 0, 1000, 1050), QRect(60, 0, 880, 560), QRect(60, 560, 840, 490)},
        {"no room: right of the picture", QRect(0, 0, 1024, 768), QRect(72, 104, 880, 560), QRect(722, 88, 302, 680)},
    };
    for (const Case& c : cases) {
        const QRect picture(c.mainFrame.left() + 4, c.mainFrame.top() + 30, 646, 517);
        const QRect placed = PlaceBeside(c.mainFrame, picture, frame, c.screen);
        EXPECT_EQ(placed, c.expected) << c.name;
        EXPECT_FALSE(placed.intersects(picture)) << c.name;
        EXPECT_TRUE(c.screen.contains(placed)) << c.name;
    }
}

} // namespace
