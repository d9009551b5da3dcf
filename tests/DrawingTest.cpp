/*
 * Checks the ring's scheme and result diagrams by recording the canvas calls and comparing their
 * pixels, colours and texts, with no window involved. Ring parameters go through BuildRingModel
 * into solver.Nodes, SolveRing then fills in results where a test wants them, and DrawScheme or
 * DrawDiagrams turns the nodes into recorded lines. Expected positions are recomputed from
 * ScreenGeometry and NodePoint. Floating point flags are sticky state shared between tests, so
 * they are cleared first to tie a reported fault to the case at hand. A recording canvas
 * accumulates calls, so a test that draws again on the same one clears it in between.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "model/RingModel.h"
#include "solver/RingSolver.h"
#include "view/Calculation.h"
#include "view/Drawing.h"
#include "view/FloatFault.h"
#include "view/HeadlessHost.h"
#include "view/NumberFormat.h"
#include "view/RecordingCanvas.h"

namespace {

constexpr int kWidth = PictureWidth;
constexpr int kHeight = PictureHeight;

class SchemeTest : public ::testing::Test {
protected:
    TRingParams params;
    TRingSolver solver;
    TRecordingCanvas canvas;

    void SetUp() override { ClearFloatFlags(); }
    // Rebuilds the nodes from the current params, so a test may change params and call this again.
    // It does not clear the canvas: without canvas.Clear() the lines of the previous picture would
    // be counted too.
    void Draw() {
        BuildRingModel(solver.Nodes, params, params.w);
        DrawScheme(canvas, kWidth, kHeight, params, solver.Nodes);
    }
    // The start point must match exactly and the direction counts: a line that ends at the tip is
    // not returned. The results keep the drawing order.
    std::vector<TRecordingCanvas::Line> LinesFrom(TPixel tip, TColor color) const {
        std::vector<TRecordingCanvas::Line> result;
        for (const auto& l : canvas.lines) {
            if (l.from == tip && l.color == color) result.push_back(l);
        }
        return result;
    }
};

TEST(ArrowHeadTest, BarbsOfTheUpwardArrow) {
    TRecordingCanvas canvas;
    // Screen y grows downwards, so barbs ending at y 115 lie below the tip at y 100 and the arrow
    // points up. They are offset by 3 to either side and 15 along the shaft, about 15.3 pixels
    // long after rounding.
    DrawArrowHead(canvas, 100, 100, 15, Pi / 2, +1);
    ASSERT_EQ(canvas.lines.size(), 2u);
    EXPECT_EQ(canvas.lines[0].from, (TPixel{100, 100}));
    EXPECT_EQ(canvas.lines[0].to, (TPixel{103, 115}));
    EXPECT_EQ(canvas.lines[1].from, (TPixel{100, 100}));
    EXPECT_EQ(canvas.lines[1].to, (TPixel{97, 115}));
    // The pen stays at the end of the second barb, so code that goes on drawing from the pen
    // position after an arrow head must move it first.
    EXPECT_EQ(canvas.PenPos(), (TPixel{97, 115}));
}

TEST(ScreenGeometryTest, CentreAndScale) {
    ClearFloatFlags();
    const TScreenGeometry g = ScreenGeometry(646, 517, 1);
    EXPECT_EQ(g.cx, 323);
    // The centre lies 20 pixels above the middle of the height: 517 / 2 = 258.5 rounds to 258, and
    // 258 - 20 = 238.
    EXPECT_EQ(g.cy, 238); // 258.5 rounds to the even 258
    // The ring's radius takes two thirds of cy in pixels: 2 * 238 / 3 = 158.67 for R = 1.
    EXPECT_DOUBLE_EQ(g.s, 2 * 238 / 3.0);
    EXPECT_EQ(ScreenGeometry(646, 521, 1).cy, 240); // 260.5 -> 260
    EXPECT_EQ(ScreenGeometry(647, 517, 2).cx, 324); // 323.5 -> 324
    // Doubling R halves the scale, so the ring keeps its size on the picture.
    EXPECT_DOUBLE_EQ(ScreenGeometry(646, 517, 2).s, 2 * 238 / 3.0 / 2);
}

TEST(RoundTest, NearestWithHalvesToEven) {
    // Ties go both down (2.5 to 2) and up (3.5 to 4), which tells this rule from plain rounding
    // up. 0.49999999999999994 is the largest double below 0.5: adding 0.5 and taking the floor
    // would give 1, since the sum itself rounds to 1. The two huge values need the full 64-bit
    // range.
    const std::pair<double, std::int64_t> cases[] = {
        {2.5, 2},  {3.5, 4},     {-2.5, -2},   {0.49999999999999994, 0},    {1.5, 2},
        {-0.5, 0}, {260.5, 260}, {238.6, 239}, {1e18, 1000000000000000000}, {-9.2e18, -9200000000000000000},
    };
    ClearFloatFlags();
    for (auto [value, expected] : cases) EXPECT_EQ(Round(value), expected) << value;
}

TEST(RoundTest, NonFiniteOrHugeValuesAreFaults) {
    // The last value is 2^63, one more than the largest std::int64_t. That limit itself has no
    // exact double, so a range check against it converted to double must exclude equality.
    const double cases[] = {std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::nan(""),
                            9.3e18,
                            -9.3e18,
                            9223372036854775808.0};
    for (double v : cases) {
        // A flag left by the previous value must not be what makes this one throw.
        ClearFloatFlags();
        EXPECT_THROW(Round(v), TFloatFault) << v;
    }
    // The fault that produced the value is the one reported.
    ClearFloatFlags();
    // Volatile keeps the compiler from folding the division, so it happens at run time and raises
    // the divide-by-zero flag that Round later reports.
    volatile double zero = 0;
    const double inf = 1 / zero;
    try {
        Round(inf);
        ADD_FAILURE();
    } catch (const TFloatFault& e) {
        EXPECT_EQ(e.Kind(), TFloatFaultKind::DivisionByZero);
        EXPECT_STREQ(e.what(), "Floating point division by zero");
    }
    // The division by zero above may still be flagged, which would compete with the overflow
    // expected next.
    ClearFloatFlags();
    volatile double big = 1e300;
    // 1e600 is beyond the largest double, about 1.8e308, so the product is infinite and the
    // overflow flag is set.
    const double overflow = big * big;
    try {
        CheckFinite(overflow);
        ADD_FAILURE();
    } catch (const TFloatFault& e) {
        EXPECT_EQ(e.Kind(), TFloatFaultKind::Overflow);
    }
    ClearFloatFlags();
}

TEST_F(SchemeTest, DefaultSchemeHasRingForceRadiusAndLabels) {
    Draw();
    const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, params.R);
    int ringSegments = 0;
    // The ring is recognised by colour and pen width together, as other parts are white too. Each
    // match adds 1, one segment for each step between nodes 0 and 160.
    for (const auto& l : canvas.lines) ringSegments += (l.color == Colors::White && l.width == 5);
    EXPECT_EQ(ringSegments, 160);
    // Node 0 at the bottom, node 80 at the top.
    EXPECT_EQ(NodePoint(g, solver.Nodes[0]), (TPixel{323, 238 + 159}));
    // 159 is 158.67 rounded, whatever R is, because the scale is inversely proportional to R.
    EXPECT_EQ(NodePoint(g, solver.Nodes[80]), (TPixel{323, 238 - 159}));
    for (const char* label : {"0", "R", "Q(w)", "P", "b", "k", "n", "o"}) {
        const auto* t = canvas.FindText(label);
        // Stops the test at a missing label, so the pointers for "o" and "R" can be dereferenced
        // below without another check.
        ASSERT_NE(t, nullptr) << label;
        EXPECT_EQ(t->color, Colors::White) << label;
    }
    // 397 is the bottom node's y, 238 + 159; the label sits 5 to the right of it and 2 below.
    EXPECT_EQ(canvas.FindText("o")->topLeft, (TPixel{323 + 5, 397 + 2}));
    // The radius marker points from the centre to node 20.
    const TPixel n20 = NodePoint(g, solver.Nodes[20]);
    EXPECT_EQ(canvas.FindText("R")->topLeft, (TPixel{n20.x - 20, n20.y - 40}));
}

TEST_F(SchemeTest, ForceArrowFollowsTheSignOfQ) {
    struct Case {
        double Q;
        bool down;
    };
    // Q = 0 counts as not positive: the arrow is still drawn, pointing up.
    for (Case c : {Case{999, true}, Case{0, false}, Case{-5, false}}) {
        params.Q = c.Q;
        canvas.Clear();
        Draw();
        const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, params.R);
        const TPixel top = NodePoint(g, solver.Nodes[80]);
        // The shaft spans the 40 pixels below the top node. A downward arrow has its tip at the
        // lower end, an upward one at the node itself.
        const TPixel tip = c.down ? TPixel{top.x, top.y + 40} : top;
        const auto barbs = LinesFrom(tip, Colors::Yellow);
        // The shaft starts at the top node too; the barbs are the lines of length about 15.
        int found = 0;
        for (const auto& l : barbs) {
            // Needed for the upward arrow only, whose tip is also where the shaft starts. A
            // downward shaft starts at the node, away from the tip, so LinesFrom has already left
            // it out.
            if (l.to.y == tip.y + 40 && l.to.x == tip.x) continue; // the shaft
            ++found;
            if (c.down)
                EXPECT_LT(l.to.y, tip.y) << c.Q; // pointing down: barbs above the tip
            else
                EXPECT_GT(l.to.y, tip.y) << c.Q; // pointing up: barbs below the tip
        }
        EXPECT_EQ(found, 2) << c.Q;
        EXPECT_EQ(canvas.FindText("Q(w)")->topLeft, (TPixel{top.x + 20, top.y + 40})) << c.Q;
    }
}

TEST_F(SchemeTest, PressureArrowsPointInForPressureAndOutForSuction) {
    struct Case {
        double P;
        int arrows;
        bool inwards;
    };
    // Arrows stand at the even nodes 2 to 160, which makes 80. With P = 0 no barbs are expected,
    // so the direction given there has no effect.
    for (Case c : {Case{100, 80, true}, Case{-100, 80, false}, Case{0, 0, true}}) {
        params.P = c.P;
        canvas.Clear();
        Draw();
        const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, params.R);
        int arrows = 0;
        double phi = 0;
        for (int j = 1; j <= 160; ++j) {
            // Summed before the skip below, since odd nodes turn the direction as well. With phi
            // measured from the bottom node, (sin phi, cos phi) points outwards on the screen: at
            // phi = 0 it is (0, 1), straight down.
            phi += solver.Nodes[j].SegAngles[1];
            if (j % 2) continue;
            const TPixel ring = NodePoint(g, solver.Nodes[j]);
            // The contour runs 30 pixels outside the ring. Both terms are added before rounding,
            // because LinesFrom compares tips exactly: 10.4 + 5.4 gives 16, while rounding each
            // term first would give 15.
            const TPixel contour{g.cx + Round(g.s * solver.Nodes[j].Pos[0] + 30 * std::sin(phi)),
                                 g.cy + Round(g.s * solver.Nodes[j].Pos[1] + 30 * std::cos(phi))};
            const TPixel tip = c.inwards ? ring : contour;
            int barbs = 0;
            for (const auto& l : LinesFrom(tip, Colors::Gray)) {
                const double dx = double(l.to.x - tip.x), dy = double(l.to.y - tip.y);
                const double length = std::hypot(dx, dy);
                // Barbs are about 15 pixels long, and the margin of 3 absorbs rounding. A line
                // across the 30-pixel gap between ring and contour is too long to count.
                if (length < 12 || length > 18) continue; // not a barb
                // Barbs trail the tip: outside of it for an inward arrow, inside for an outward one.
                const double outward = dx * std::sin(phi) + dy * std::cos(phi);
                EXPECT_EQ(outward > 0, c.inwards) << "P " << c.P << " node " << j;
                ++barbs;
            }
            // A node counts as an arrow only with exactly two barbs, so a half-drawn head or a
            // doubled one shows up in the total.
            arrows += barbs == 2;
        }
        EXPECT_EQ(arrows, c.arrows) << "P " << c.P;
        EXPECT_EQ(canvas.FindText("P") != nullptr, c.P != 0) << "P " << c.P;
        if (c.P == 0) {
            int gray = 0;
            for (const auto& l : canvas.lines) gray += l.color == Colors::Gray;
            EXPECT_EQ(gray, 3); // the axes only
        }
    }
}

TEST_F(SchemeTest, ZeroRadiusFaultsBeforeAnyLine) {
    params.R = 0;
    // Kept outside the try block: a fault raised while building the model would fail the test
    // instead of passing for the one expected from drawing.
    BuildRingModel(solver.Nodes, params, params.w);
    try {
        DrawScheme(canvas, kWidth, kHeight, params, solver.Nodes);
        ADD_FAILURE() << "no fault";
    } catch (const TFloatFault& e) {
        EXPECT_EQ(e.Kind(), TFloatFaultKind::DivisionByZero);
    }
    // The scale divides by R, so it has to be computed before the first call to the canvas;
    // otherwise a fault would leave part of a picture behind.
    EXPECT_TRUE(canvas.lines.empty());
    EXPECT_TRUE(canvas.texts.empty());
}

// Whatever the parameters, the drawing ends with a picture or a fault, never with an undefined
// conversion: every coordinate that reaches the canvas lies on the picture, as the screen geometry
// scales any radius to it. A ring of any positive radius whose scale is a finite number is drawn,
// with or without a pressure too small or too large to draw as arrows: those must not fault.
TEST_F(SchemeTest, ExtremeParametersGiveAPictureOrAFault) {
    const double values[] = {1e-300, 1e300, -1, 4.9e-324, -1e308, 1e-10, 1e20};
    for (double R : values) {
        for (double P : {0.0, 1e300, -1e-300}) {
            // std::to_string writes six decimals, so 1e-300 and 1e-10 both read 0.000000 in a
            // failure message.
            SCOPED_TRACE("R = " + std::to_string(R) + ", P = " + std::to_string(P));
            params.R = R;
            params.P = P;
            canvas.Clear();
            // A fault in the previous case may leave its flag set, and this case would then be
            // blamed for it.
            ClearFloatFlags();
            BuildRingModel(solver.Nodes, params, params.w);
            // The full height gives a larger scale than the real one, so a finite value here means
            // the real scale is finite too. R = 1e-300 gives about 1e302 and must draw; R =
            // 4.9e-324 overflows and may fault. P = 1e300 may do either.
            const bool mustDraw = R > 0 && std::isfinite(2.0 / 3 * kHeight / R) && P != 1e300;
            try {
                DrawScheme(canvas, kWidth, kHeight, params, solver.Nodes);
            } catch (const TFloatFault&) {
                EXPECT_FALSE(mustDraw) << "faulted";
                continue;
            }
            EXPECT_GE(canvas.lines.size(), 160u);
            for (const TRecordingCanvas::Line& line : canvas.lines) {
                for (const TPixel& p : {line.from, line.to}) {
                    // The bound leaves a whole picture's width or height on each side, so it
                    // catches runaway coordinates rather than small overhangs.
                    EXPECT_TRUE(p.x >= -kWidth && p.x <= 2 * kWidth && p.y >= -kHeight && p.y <= 2 * kHeight)
                        << p.x << ", " << p.y;
                }
            }
        }
    }
}

class DiagramTest : public ::testing::Test {
protected:
    TRingParams params;
    TRingSolver solver;
    TRecordingCanvas canvas;
    // The legend boxes as the window starts: only "W b" ticked.
    THeadlessHost legend;

    void SetUp() override { ClearFloatFlags(); }
    // The model is rebuilt each time, which resets the nodes before solving. Without solving, the
    // results stay zero and only the geometry is set. The ticks are read from legend and the
    // captions are written back to it, so tests set the boxes before the call.
    void Run(bool solve) {
        BuildRingModel(solver.Nodes, params, params.w);
        if (solve) solver.SolveRing(params.N, params.w);
        DrawDiagrams(canvas, kWidth, kHeight, params, solver.Nodes, legend, ".", TPhaseAngle());
    }
    std::map<std::uint32_t, int> LinesByColour() const {
        std::map<std::uint32_t, int> count;
        // Packs the colour as 0xRRGGBB, so yellow becomes 0xFFFF00, the form of the keys used in
        // the tests.
        for (const auto& l : canvas.lines) ++count[(l.color.r << 16) | (l.color.g << 8) | l.color.b];
        return count;
    }
};

TEST_F(DiagramTest, LegendCaptionsOfASolvedRun) {
    Run(true);
    EXPECT_TRUE(legend.panelShown);
    // "W b  - 1.23e-04": the hint, two blanks, a minus, a blank and a nonzero value in "0.00e+00".
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (int i = 0; i < 4; ++i) {
        const auto& box = legend.boxes[i];
        const std::string prefix = ResultQuantities[i].legendHint + std::string("  - ");
        // rfind with start 0 can match only at the beginning, so this checks for a prefix. It also
        // guarantees that substr below stays within the caption.
        ASSERT_EQ(box.caption.rfind(prefix, 0), 0u) << box.caption;
        const std::string v = box.caption.substr(prefix.size());
        ASSERT_EQ(v.size(), 8u) << box.caption;
        EXPECT_TRUE(v[0] >= '1' && v[0] <= '9' && v[1] == '.' && isDigit(v[2]) && isDigit(v[3]) && v[4] == 'e' &&
                    (v[5] == '+' || v[5] == '-') && isDigit(v[6]) && isDigit(v[7]))
            << box.caption;
    }
    double maxWb = 0;
    // The caption shows the largest magnitude over the nodes, without its sign.
    for (const TNodeRec& n : solver.Nodes) maxWb = std::max(maxWb, std::fabs(n.Disp[2].re));
    EXPECT_EQ(legend.boxes[0].caption, "W b  - " + FormatNumber(maxWb, TNumberFormat::Exponent2));
}

TEST_F(DiagramTest, ZeroResultsGiveZeroCaptionsAndADiagramOnTheRing) {
    params.w = 0.5;
    Run(false);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(legend.boxes[i].caption, ResultQuantities[i].legendHint + std::string("  - 0.00e+00"));
    const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, params.R);
    // Only one box is ticked, so there is one line per node from 1 to 160, and line j - 1 ends at
    // node j. The check also protects the indexing below.
    ASSERT_EQ(canvas.lines.size(), 160u);
    for (int j = 1; j <= 160; ++j) EXPECT_EQ(canvas.lines[j - 1].to, NodePoint(g, solver.Nodes[j])) << j;
}

TEST_F(DiagramTest, FarthestPointLiesAFifthOfTheRadiusFromTheRing) {
    for (int i = 0; i < 4; ++i) legend.boxes[i].checked = true;
    Run(true);
    const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, params.R);
    // R cancels against the scale: a fifth of 158.67 pixels, about 31.7, for any radius.
    const double expected = 0.2 * params.R * g.s;
    for (int i = 0; i < 4; ++i) {
        const auto color = ResultQuantities[i].color;
        double farthest = 0;
        int j = 0;
        for (const auto& l : canvas.lines) {
            if (!(l.color == color)) continue;
            // Lines of one colour come in node order, so their running count is the number of the
            // node where each one ends.
            ++j;
            const TPixel ring = NodePoint(g, solver.Nodes[j]);
            farthest = std::max(farthest, std::hypot(double(l.to.x - ring.x), double(l.to.y - ring.y)));
        }
        EXPECT_EQ(j, 160) << i;
        // Both points are rounded, which can shift their difference by up to 1 pixel per axis, or
        // 1.42 in length; the tolerance just covers that.
        EXPECT_NEAR(farthest, expected, 1.5) << ResultQuantities[i].legendHint;
    }
}

TEST_F(DiagramTest, OnlyCheckedBoxesDraw) {
    Run(true);
    auto byColour = LinesByColour();
    // Checked before indexing, because operator[] adds an entry for a missing colour and would
    // change the size.
    EXPECT_EQ(byColour.size(), 1u);
    EXPECT_EQ(byColour[0xFFFF00], 160);

    legend.boxes[0].checked = false;
    legend.boxes[2].checked = true;
    // Without this the yellow lines of the first run would still be there as a second colour.
    canvas.Clear();
    Run(true);
    byColour = LinesByColour();
    EXPECT_EQ(byColour.size(), 1u);
    EXPECT_EQ(byColour[0x00FF00], 160);
}

// The rotation diagram is drawn with its sign reversed: a positive rotation lies inside the ring.
TEST_F(DiagramTest, PositiveRotationIsDrawnInside) {
    for (int i = 0; i < 4; ++i) legend.boxes[i].checked = i == 1;
    Run(true);
    const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, params.R);
    double phi = 0;
    int checkedNodes = 0;
    for (int j = 1; j <= 160; ++j) {
        phi += solver.Nodes[j].SegAngles[1];
        const TPixel p = canvas.lines[j - 1].to;
        const TPixel ring = NodePoint(g, solver.Nodes[j]);
        const double outward = (p.x - ring.x) * std::sin(phi) + (p.y - ring.y) * std::cos(phi);
        // Within 3 pixels of the ring, rounding could decide the side, so such nodes say nothing
        // about the sign.
        if (std::fabs(outward) < 3) continue;
        ++checkedNodes;
        EXPECT_EQ((outward < 0), (solver.Nodes[j].Disp[4].re > 0)) << j;
    }
    // Guards against a diagram so flat that nearly every node was skipped and the comparison
    // proved nothing.
    EXPECT_GT(checkedNodes, 50);
}

} // namespace

namespace {

// The contrast ratio of two colours (1 to 21), from their relative luminance.
double Contrast(TColor a, TColor b) {
    auto luminance = [](TColor c) {
        auto linear = [](std::uint8_t v) {
            const double s = v / 255.0;
            // Undoes the sRGB transfer curve, as luminance adds up only in linear light; the part
            // near black is a straight line.
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // Taking the larger over the smaller makes the order of the arguments irrelevant. The 0.05
    // keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Every colour a palette draws lines and letters in, named.
std::vector<std::pair<const char*, TColor>> DrawnColours(const TPalette& p) {
    // The order matters: PaletteTest looks up entries 0 to 5 as the scheme's parts and 6 to 9 as
    // the diagrams, and pairs two palettes by index. New entries belong at the end.
    return {{"ring", p.ring},       {"axes", p.axes},       {"force", p.force},     {"axis b", p.axisB},
            {"axis k", p.axisK},    {"axis n", p.axisN},    {"W b", p.diagrams[0]}, {"V n", p.diagrams[1]},
            {"N b", p.diagrams[2]}, {"M n", p.diagrams[3]}, {"note", p.note},       {"supports", p.supports}};
}

// A picture drawn in another palette is the same picture call for call: the same lines, texts and
// fills, each in the other palette's colour of the same part.
TEST(PaletteTest, AnotherPaletteChangesOnlyTheColours) {
    ClearFloatFlags();
    TRingParams params;
    params.P = 2000; // the pressure contour too
    TRingSolver solver;
    // Has to come first, as its result goes into the model built next; SolveRing then works on
    // those nodes.
    const TPreStress preStress = StaticPreSolve(solver, params);
    BuildRingModel(solver.Nodes, params, params.w, preStress);
    solver.SolveRing(params.N, params.w);
    const TDiagramMaxima M = LegendMaxima(solver.Nodes, params.N);
    // Nodes and maxima are computed once and shared by both pictures, so a difference between them
    // can come only from the palette.
    auto draw = [&](const TPalette& palette) {
        TRecordingCanvas canvas;
        canvas.SetBrushColor(palette.background);
        canvas.FillRect(0, 0, kWidth, kHeight);
        DrawScheme(canvas, kWidth, kHeight, params, solver.Nodes, palette);
        DrawDiagrams(canvas, kWidth, kHeight, params, solver.Nodes, M, {true, true, true, true}, TPhaseAngle(),
                     palette);
        return canvas;
    };
    const TRecordingCanvas screen = draw(ScreenPalette), paper = draw(PaperPalette);

    // The scheme's parts and the diagrams have colours of their own on the screen, so each colour
    // says which part a call draws; in the scheme the diagrams' colours do not occur, and k's lime is
    // the diagram N b's.
    auto paperOf = [](TColor c, bool diagram) -> std::optional<TColor> {
        const auto screenColours = DrawnColours(ScreenPalette), paperColours = DrawnColours(PaperPalette);
        // The flag settles lime, which is both axis k and N b on the screen: a scheme line takes
        // entry 4 and a diagram line entry 8.
        for (std::size_t i = diagram ? 6 : 0; i < (diagram ? 10 : 6); ++i)
            if (screenColours[i].second == c) return paperColours[i].second;
        if (c == ScreenPalette.background) return PaperPalette.background;
        return std::nullopt;
    };
    ASSERT_EQ(screen.lines.size(), paper.lines.size());
    // DrawDiagrams runs last with four boxes ticked, so the final 640 lines are the diagrams and
    // those before them the scheme.
    const std::size_t diagramLines = 4 * 160;
    for (std::size_t i = 0; i < screen.lines.size(); ++i) {
        const auto &s = screen.lines[i], &p = paper.lines[i];
        EXPECT_EQ(s.from, p.from) << i;
        EXPECT_EQ(s.to, p.to) << i;
        EXPECT_EQ(s.width, p.width) << i;
        const std::optional<TColor> expected = paperOf(s.color, i >= screen.lines.size() - diagramLines);
        // Must stop here on a colour without a part, since the next line dereferences the
        // optional.
        ASSERT_TRUE(expected) << "line " << i << " in a colour of no part";
        EXPECT_EQ(p.color, *expected) << "line " << i;
    }
    ASSERT_EQ(screen.texts.size(), paper.texts.size());
    for (std::size_t i = 0; i < screen.texts.size(); ++i) {
        EXPECT_EQ(screen.texts[i].text, paper.texts[i].text);
        EXPECT_EQ(screen.texts[i].topLeft, paper.texts[i].topLeft) << screen.texts[i].text;
        EXPECT_EQ(screen.texts[i].color, ScreenPalette.ring) << screen.texts[i].text;
        EXPECT_EQ(paper.texts[i].color, PaperPalette.ring) << paper.texts[i].text;
    }
    // The one fill is the background made by the test itself; the drawing functions add none.
    ASSERT_EQ(paper.fills.size(), 1u);
    EXPECT_EQ(paper.fills[0].color, Colors::White);
}

// Every line and letter stands out from its ground (a contrast of at least 3, as for graphics on the
// web): on paper the screen's yellow and lime would all but vanish.
TEST(PaletteTest, EveryColourIsReadableOnItsGround) {
    for (const auto& [name, palette] : {std::pair{"screen", &ScreenPalette}, std::pair{"paper", &PaperPalette}}) {
        for (const auto& [part, colour] : DrawnColours(*palette))
            EXPECT_GE(Contrast(colour, palette->background), 3.0) << name << ": " << part;
    }
    EXPECT_EQ(PaperPalette.background, Colors::White);
    EXPECT_EQ(ScreenPalette.background, Colors::Black);
    // DiagramTest picks out lines by the colours in ResultQuantities, which works only while the
    // screen palette agrees with them.
    for (int i = 0; i < DiagramCount; ++i) EXPECT_EQ(ScreenPalette.diagrams[i], ResultQuantities[i].color) << i;
}

} // namespace
