#include <gtest/gtest.h>

#include <algorithm>

#include "view/RecordingCanvas.h"
#include "view/SectionDrawing.h"

namespace {

struct TExtent {
    std::int64_t left, right, top, bottom;
};

TExtent OutlineExtent(const TRecordingCanvas& canvas) {
    TExtent e{1 << 30, -(1 << 30), 1 << 30, -(1 << 30)};
    for (const auto& line : canvas.lines) {
        if (!(line.color == Colors::White)) continue;
        for (const TPixel& p : {line.from, line.to}) {
            e.left = std::min(e.left, p.x);
            e.right = std::max(e.right, p.x);
            e.top = std::min(e.top, p.y);
            e.bottom = std::max(e.bottom, p.y);
        }
    }
    return e;
}

TEST(SectionDrawingTest, ToScaleWithItsCentroid) {
    struct {
        const char* name;
        TSection section;
        double across, radial; // m
        double centroid;       // from the inner face, m
    } const cases[] = {
        {"flat 20 x 30", {TSectionShape::Flat, {0.02, 0.03, 0, 0}, false}, 0.02, 0.03, 0.015},
        {"round 40", {TSectionShape::Round, {0.04, 0, 0, 0}, false}, 0.04, 0.04, 0.02},
        {"T outside", {TSectionShape::T, {0.1, 0.01, 0.1, 0.005}, false}, 0.1, 0.11, 0.13 / 1.5},
        {"T inside", {TSectionShape::T, {0.1, 0.01, 0.1, 0.005}, true}, 0.1, 0.11, 0.11 - 0.13 / 1.5},
    };
    for (const auto& c : cases) {
        TRecordingCanvas canvas;
        DrawSection(canvas, c.section, 220, 220);
        const TExtent e = OutlineExtent(canvas);
        // One scale both ways: the outline's pixel extents keep the section's proportions.
        const double scale = FitSection(c.section, 220, 220, 24).scale;
        EXPECT_NEAR(e.right - e.left, scale * c.across, 1.5) << c.name;
        EXPECT_NEAR(e.bottom - e.top, scale * c.radial, 1.5) << c.name;
        EXPECT_NEAR(std::max(e.right - e.left, e.bottom - e.top), 220 - 48, 1.5) << c.name;
        // The centroid's cross: its vertical arm at the middle, its horizontal one at the centroid's
        // height above the inner face (the bottom of the outline).
        bool found = false;
        for (const auto& line : canvas.lines) {
            if (!(line.color == Colors::Yellow) || line.from.y != line.to.y) continue;
            found = true;
            EXPECT_NEAR(static_cast<double>(e.bottom - line.from.y), scale * c.centroid, 1.5) << c.name;
            EXPECT_NEAR((line.from.x + line.to.x) / 2.0, 110, 1) << c.name;
        }
        EXPECT_TRUE(found) << c.name;
    }
    // A typed section: the ground alone.
    TRecordingCanvas canvas;
    DrawSection(canvas, {}, 220, 220);
    EXPECT_TRUE(canvas.lines.empty());
    EXPECT_EQ(canvas.fills.size(), 1u);
}

} // namespace
