#include <gtest/gtest.h>

#include <QImage>
#include <vector>

#include "ui/QtCanvas.h"
#include "view/Calculation.h"
#include "view/FloatFault.h"

namespace {

TEST(QtCanvasTest, PaintsTheDefaultSchemeAndDiagram) {
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    const TRingParams params;
    std::vector<TNodeRec> nodes;
    {
        TQtCanvas canvas(image);
        const TCalculation run = Calculate(params, canvas);
        ASSERT_FALSE(run.fault);
        nodes = run.nodes;
    }
    const TScreenGeometry g = ScreenGeometry(image.width(), image.height(), params.R);

    // The white ring at node 40 (right side, away from axes and labels).
    const TPixel n40 = NodePoint(g, nodes[40]);
    EXPECT_EQ(image.pixelColor(int(n40.x), int(n40.y)), QColor(Qt::white));
    // Inside the ring, away from the axes and the radius marker, the picture stays black.
    EXPECT_EQ(image.pixelColor(int(g.cx) - 60, int(g.cy) - 60), QColor(Qt::black));

    // The yellow diagram: its point at the load node (the largest deflection, outside the ring).
    int yellow = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) yellow += image.pixelColor(x, y) == QColor(255, 255, 0);
    }
    EXPECT_GT(yellow, 500);
    const double phi80 = 80 * nodes[1].SegAngles[1];
    const double k = 0.2 * params.R * g.s;
    double M = 0;
    for (const TNodeRec& n : nodes) M = std::max(M, std::fabs(n.Disp[2].re));
    const double v = -nodes[80].Disp[2].re * k / M;
    const int px = int(g.cx + Round(g.s * nodes[80].Pos[0] + v * std::sin(phi80)));
    const int py = int(g.cy + Round(g.s * nodes[80].Pos[1] + v * std::cos(phi80)));
    EXPECT_EQ(image.pixelColor(px, py), QColor(255, 255, 0)) << px << "," << py;
}

TEST(QtCanvasTest, FarCoordinatesAreClippedNotWrapped) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        TQtCanvas canvas(image);
        canvas.SetPen(TPenStyle::Solid, Colors::White, 1);
        // 2^32 + 50 would wrap to 50 in 32-bit arithmetic and cross the picture.
        canvas.MoveTo(4294967346LL, 4294967346LL);
        canvas.LineTo(4294967396LL, 4294967346LL);
        canvas.MoveTo(-9000000000000000000LL, 50);
        canvas.LineTo(-8000000000000000000LL, 50);
        canvas.TextOut(4294967346LL, 50, "far");
    }
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) ASSERT_EQ(image.pixelColor(x, y), QColor(Qt::black)) << x << "," << y;
    }
    // A line from inside to far outside is drawn up to the edge.
    {
        TQtCanvas canvas(image);
        canvas.SetPen(TPenStyle::Solid, Colors::White, 1);
        canvas.MoveTo(10, 50);
        canvas.LineTo(9000000000000000000LL, 50);
    }
    EXPECT_EQ(image.pixelColor(10, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(99, 50), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(50, 51), QColor(Qt::black));
}

// On an image of device pixel ratio 2 the drawings keep their pixels (a picture of 100 x 100) and are
// painted at the finer ones: a line of width 1 covers two device rows, sharp, with nothing beside it.
TEST(QtCanvasTest, AtDevicePixelRatioTwoTheDrawingIsPaintedAtTheFinerPixels) {
    QImage image(200, 200, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::black);
    {
        TQtCanvas canvas(image);
        canvas.SetPen(TPenStyle::Solid, Colors::White, 1);
        canvas.MoveTo(10, 50);
        canvas.LineTo(9000000000000000000LL, 50); // clipped at the picture's own edge, x = 100
        canvas.SetBrushColor(Colors::Red);
        canvas.FillRect(0, 0, 100, 10);
    }
    int rows = 0;
    for (int y = 90; y < 110; ++y) rows += image.pixelColor(100, y) == QColor(Qt::white);
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(image.pixelColor(199, 100), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(100, 97), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(100, 103), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(199, 19), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(199, 20), QColor(Qt::black));
}

// A polyline covers the pixels its segments cover, and one that reaches far out is clipped like
// them, never wrapped into the picture; the current point ends at its last point.
TEST(QtCanvasTest, PolylineInsideAndReachingFarOut) {
    struct TCase {
        const char* name;
        std::vector<TPixel> points;
        std::vector<QPoint> lit;
    };
    const TCase cases[] = {
        {"inside", {{10, 10}, {80, 10}, {80, 70}, {20, 70}}, {{10, 10}, {45, 10}, {80, 40}, {50, 70}, {20, 70}}},
        {"far out",
         {{10, 50}, {60, 50}, {60, 4294967346LL}, {-9000000000000000000LL, 20}},
         {{10, 50}, {60, 50}, {60, 99}}},
    };
    for (const TCase& c : cases) {
        QImage image(100, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        TPixel end{};
        {
            TQtCanvas canvas(image);
            canvas.SetPen(TPenStyle::Solid, Colors::White, 3);
            canvas.Polyline(c.points.data(), c.points.size());
            end = canvas.PenPos();
        }
        EXPECT_EQ(end, c.points.back()) << c.name;
        for (const QPoint& p : c.lit)
            EXPECT_EQ(image.pixelColor(p), QColor(Qt::white)) << c.name << " " << p.x() << "," << p.y();
        EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::black)) << c.name;
        EXPECT_EQ(image.pixelColor(5, 90), QColor(Qt::black)) << c.name;
    }
}

TEST(ClipSegmentTest, Cases) {
    QPointF a, b;
    EXPECT_TRUE(ClipSegment({10, 10}, {20, 20}, 0, 0, 100, 100, a, b));
    EXPECT_EQ(a, QPointF(10, 10));
    EXPECT_EQ(b, QPointF(20, 20));
    EXPECT_FALSE(ClipSegment({-50, -50}, {-10, 200}, 0, 0, 100, 100, a, b));
    EXPECT_TRUE(ClipSegment({-100, 50}, {200, 50}, 0, 0, 100, 100, a, b));
    EXPECT_EQ(a, QPointF(0, 50));
    EXPECT_EQ(b, QPointF(100, 50));
}

} // namespace
