#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "view/Calculation.h"
#include "view/DeformedShape.h"
#include "view/FloatFault.h"
#include "view/NumberFormat.h"
#include "view/RecordingCanvas.h"

namespace {

// The picture of the main window.
constexpr int kWidth = 644;
constexpr int kHeight = 515;

struct TSolvedRing {
    TRingParams params;
    std::vector<TNodeRec> Nodes;
};

// A whole calculation of the default ring at frequency w with force Q.
TSolvedRing RunAt(double w, double Q = 999) {
    TSolvedRing ring;
    ring.params.w = w;
    ring.params.Q = Q;
    TRecordingCanvas canvas;
    TCalculation run = Calculate(ring.params, canvas);
    EXPECT_FALSE(run.fault.has_value()) << w;
    ring.Nodes = std::move(run.nodes);
    return ring;
}

// The picture-axes amplitudes of nodes 0..N, the polar angle summed as the drawings sum it.
std::vector<TPlaneAmplitude> Amplitudes(const TSolvedRing& ring) {
    std::vector<TPlaneAmplitude> U;
    double phi = 0;
    for (std::size_t j = 0; j < ring.Nodes.size(); ++j) {
        if (j > 0) phi += ring.Nodes[j].SegAngles[1];
        U.push_back(PlaneAmplitude(ring.Nodes[j], phi));
    }
    return U;
}

double Length(const TPlaneAmplitude& u) { return std::hypot(CAbs(u.x), CAbs(u.y)); }

TPlaneAmplitude Minus(const TPlaneAmplitude& a, const TPlaneAmplitude& b) { return {CSub(a.x, b.x), CSub(a.y, b.y)}; }

TRecordingCanvas Frame(const TDeformedShape& shape, double theta) {
    TRecordingCanvas canvas;
    std::vector<TPixel> points;
    DrawDeformedShape(canvas, shape, theta, ".", points);
    return canvas;
}

void ExpectSameDrawing(const TRecordingCanvas& a, const TRecordingCanvas& b, const std::string& what) {
    ASSERT_EQ(a.lines.size(), b.lines.size()) << what;
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        EXPECT_EQ(a.lines[i].from, b.lines[i].from) << what << ", line " << i;
        EXPECT_EQ(a.lines[i].to, b.lines[i].to) << what << ", line " << i;
    }
    ASSERT_EQ(a.fills.size(), b.fills.size()) << what;
    for (std::size_t i = 0; i < a.fills.size(); ++i) {
        EXPECT_EQ(a.fills[i].left, b.fills[i].left) << what;
        EXPECT_EQ(a.fills[i].top, b.fills[i].top) << what;
    }
    ASSERT_EQ(a.texts.size(), b.texts.size()) << what;
    for (std::size_t i = 0; i < a.texts.size(); ++i) EXPECT_EQ(a.texts[i].text, b.texts[i].text) << what;
}

class DeformedShapeTest : public ::testing::Test {
protected:
    void SetUp() override { ClearFloatFlags(); }
};

// Far below the first resonance the free ring follows the force as a rigid mass: every node moves by
// the same vector, Q / (M w^2) long and against the force (the top node is pushed downwards, so the
// ring moves up), and the drawn ring translates without changing its shape.
TEST_F(DeformedShapeTest, AtOneRadianPerSecondTheRingMovesAsARigidBody) {
    const TSolvedRing ring = RunAt(1);
    double M = 0;
    for (const TNodeRec& node : ring.Nodes) M += node.Mass;
    EXPECT_NEAR(M, 2 * Pi * ring.params.R * ring.params.So * ring.params.d, 1e-9 * M);
    const double expected = ring.params.Q / (M * ring.params.w * ring.params.w);

    const std::vector<TPlaneAmplitude> U = Amplitudes(ring);
    const TPlaneAmplitude& top = U[80];
    for (std::size_t j = 0; j < U.size(); ++j) {
        EXPECT_LT(Length(Minus(U[j], top)), 0.01 * expected) << "node " << j;
        EXPECT_NEAR(Length(U[j]), expected, 0.01 * expected) << "node " << j;
        EXPECT_LT(U[j].y.re, -0.99 * expected) << "node " << j;
    }

    const TDeformedShape shape = PrepareDeformedShape(kWidth, kHeight, ring.params, ring.Nodes);
    ASSERT_EQ(shape.still, TStillReason::None);
    const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, ring.params.R);
    for (double theta : {0.0, 1.0, Pi / 2, 2.5, 4.0}) {
        std::vector<TPixel> points;
        DeformedPoints(shape, theta, points);
        ASSERT_EQ(points.size(), 161u);
        const TPixel shift0{points[0].x - NodePoint(g, ring.Nodes[0]).x, points[0].y - NodePoint(g, ring.Nodes[0]).y};
        for (int j = 0; j <= 160; ++j) {
            const TPixel at = NodePoint(g, ring.Nodes[j]);
            EXPECT_LE(std::llabs((points[j].x - at.x) - shift0.x), 1) << "theta " << theta << ", node " << j;
            EXPECT_LE(std::llabs((points[j].y - at.y) - shift0.y), 1) << "theta " << theta << ", node " << j;
        }
    }
}

// Near the first resonance of the default ring the shape is the oval of the second mode: the cos 2 phi
// part of the radial displacement carries nearly all of its mean square over the ring and the period.
TEST_F(DeformedShapeTest, NearTheFirstResonanceTheRingOvalises) {
    const TSolvedRing ring = RunAt(38.1);
    const int N = ring.params.N;
    double phi = 0, meanSquare = 0;
    TComplex cos2{0, 0}, sin2{0, 0};
    for (int j = 0; j < N; ++j) {
        if (j > 0) phi += ring.Nodes[j].SegAngles[1];
        const TComplex outward = CScale(ring.Nodes[j].Disp[2], -1);
        meanSquare += (outward.re * outward.re + outward.im * outward.im) / N;
        cos2 = CAdd(cos2, CScale(outward, 2 * std::cos(2 * phi) / N));
        sin2 = CAdd(sin2, CScale(outward, 2 * std::sin(2 * phi) / N));
    }
    // Parseval: a cos 2 phi term of complex amplitude a contributes |a|^2 / 2 to the mean square.
    const double cos2Share = CAbs(cos2) * CAbs(cos2) / 2 / meanSquare;
    const double sin2Share = CAbs(sin2) * CAbs(sin2) / 2 / meanSquare;
    EXPECT_GT(cos2Share, 0.9);
    EXPECT_LT(sin2Share, 1e-6);

    // Drawn: the top and the bottom bulge out while the sides come in, and half a period later the
    // other way round.
    const TDeformedShape shape = PrepareDeformedShape(kWidth, kHeight, ring.params, ring.Nodes);
    const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, ring.params.R);
    double theta = std::atan2(-cos2.im, cos2.re); // where Re(a e^(i theta)) is largest, a > 0 at the top
    for (int half = 0; half < 2; ++half, theta += Pi) {
        std::vector<TPixel> points;
        DeformedPoints(shape, theta, points);
        const double sign = half == 0 ? 1 : -1;
        EXPECT_GT(sign * (points[0].y - NodePoint(g, ring.Nodes[0]).y), 20) << "bottom, half " << half;
        EXPECT_GT(sign * (NodePoint(g, ring.Nodes[80]).y - points[80].y), 20) << "top, half " << half;
        EXPECT_GT(sign * (NodePoint(g, ring.Nodes[40]).x - points[40].x), 20) << "right, half " << half;
        EXPECT_GT(sign * (points[120].x - NodePoint(g, ring.Nodes[120]).x), 20) << "left, half " << half;
    }
}

// Re(U e^(i theta)) is the motion of a complex amplitude: a quarter period on, the real part has
// become -Im(U); a whole period on, the drawing is the one it started from.
TEST_F(DeformedShapeTest, QuarterAndWholePeriods) {
    for (double w : {38.1, 100.0, 354.0}) {
        const TSolvedRing ring = RunAt(w);
        const TDeformedShape shape = PrepareDeformedShape(kWidth, kHeight, ring.params, ring.Nodes);
        ASSERT_EQ(shape.still, TStillReason::None) << w;

        TDeformedShape minusImaginary = shape;
        for (TPlaneAmplitude& a : minusImaginary.amplitude) a = {{-a.x.im, 0}, {-a.y.im, 0}};
        ExpectSameDrawing(Frame(shape, Pi / 2), Frame(minusImaginary, 0), "quarter, w = " + std::to_string(w));
        ExpectSameDrawing(Frame(shape, 2 * Pi), Frame(shape, 0), "2 Pi, w = " + std::to_string(w));
        ExpectSameDrawing(Frame(shape, 2 * std::numbers::pi), Frame(shape, 0), "2 pi, w = " + std::to_string(w));
        // The imaginary parts matter: damping turns the shape during the period.
        EXPECT_NE(Frame(shape, Pi / 2).lines[40].to, Frame(shape, 0).lines[40].to) << w;
    }
}

// Over a period the farthest any node is drawn from its place at rest is a fifth of the drawn radius,
// and the text names the magnification that puts it there.
TEST_F(DeformedShapeTest, LargestDrawnDisplacementIsAFifthOfTheRadius) {
    for (double w : {1.0, 38.1, 354.0}) {
        const TSolvedRing ring = RunAt(w);
        const TDeformedShape shape = PrepareDeformedShape(kWidth, kHeight, ring.params, ring.Nodes);
        const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, ring.params.R);
        const double fifth = 0.2 * ring.params.R * g.s;

        double farthest = 0;
        for (int step = 0; step < 720; ++step) {
            const TRecordingCanvas canvas = Frame(shape, 2 * Pi * step / 720);
            ASSERT_EQ(canvas.lines.size(), 160u) << w;
            for (int j = 1; j <= 160; ++j) {
                const TPixel p = canvas.lines[j - 1].to, at = NodePoint(g, ring.Nodes[j]);
                farthest = std::max(farthest, std::hypot(double(p.x - at.x), double(p.y - at.y)));
            }
        }
        EXPECT_NEAR(farthest, fifth, 1.5) << w;

        // The magnification is the drawn length over the true length, in the ring's own scale.
        double largest = 0;
        for (const TPlaneAmplitude& u : Amplitudes(ring)) largest = std::max(largest, LargestOverPeriod(u));
        EXPECT_NEAR(shape.magnification * largest, 0.2 * ring.params.R, 1e-12) << w;

        const TRecordingCanvas canvas = Frame(shape, 0);
        ASSERT_EQ(canvas.texts.size(), 1u) << w;
        const std::string& text = canvas.texts[0].text;
        const std::string prefix = "перемещения × ";
        ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
        const double written = ParseNumber(text.substr(prefix.size()), ".");
        EXPECT_NEAR(written, shape.magnification, 0.005 * shape.magnification) << text;
        EXPECT_EQ(canvas.texts[0].color, DeformedShapeColor) << w;
    }
}

// The largest length over a period against the lengths at many phases.
TEST(LargestOverPeriodTest, AgreesWithSampledPhases) {
    struct TCase {
        const char* name;
        TPlaneAmplitude u;
    };
    const TCase cases[] = {
        {"at rest", {{0, 0}, {0, 0}}},
        {"real, along x", {{-2, 0}, {0, 0}}},
        {"circle", {{1, 0}, {0, 1}}},
        {"line in quadrature", {{0, 3}, {0, -4}}},
        {"ellipse, tilted", {{1.5, -0.2}, {0.7, 2.0}}},
        {"tiny", {{3e-300, 1e-300}, {-2e-300, 4e-300}}},
        {"huge", {{3e300, 1e300}, {-2e300, 4e300}}},
    };
    for (const TCase& c : cases) {
        double sampled = 0;
        for (int i = 0; i < 20000; ++i) {
            const double t = 2 * std::numbers::pi * i / 20000;
            const double x = c.u.x.re * std::cos(t) - c.u.x.im * std::sin(t);
            const double y = c.u.y.re * std::cos(t) - c.u.y.im * std::sin(t);
            sampled = std::max(sampled, std::hypot(x, y));
        }
        const double largest = LargestOverPeriod(c.u);
        EXPECT_TRUE(std::isfinite(largest)) << c.name;
        EXPECT_GE(largest, sampled * (1 - 1e-12)) << c.name;
        EXPECT_LE(largest, sampled * (1 + 1e-6)) << c.name;
    }
}

// A run that moves nothing draws no ring and says why, without a fault from a zero maximum.
TEST_F(DeformedShapeTest, NothingToAnimateIsSaid) {
    struct TCase {
        const char* name;
        double w;
        double Q;
        TStillReason reason;
        const char* text;
    };
    const TCase cases[] = {
        {"not solved", 0.99, 999, TStillReason::NotSolved, "Движения нет: при w ≤ 0.99 кольцо не рассчитывается"},
        {"no force", 354, 0, TStillReason::AtRest, "Движения нет: все перемещения равны нулю"},
    };
    for (const TCase& c : cases) {
        const TSolvedRing ring = RunAt(c.w, c.Q);
        const TDeformedShape shape = PrepareDeformedShape(kWidth, kHeight, ring.params, ring.Nodes);
        EXPECT_EQ(shape.still, c.reason) << c.name;
        const TRecordingCanvas canvas = Frame(shape, 1.0);
        EXPECT_TRUE(canvas.lines.empty()) << c.name;
        EXPECT_TRUE(canvas.fills.empty()) << c.name;
        ASSERT_EQ(canvas.texts.size(), 1u) << c.name;
        EXPECT_EQ(canvas.texts[0].text, c.text) << c.name;
        EXPECT_NO_THROW(CheckFloatFaults()) << c.name;
    }
    EXPECT_EQ(StillText(TStillReason::NotSolved, ","), "Движения нет: при w ≤ 0,99 кольцо не рассчитывается");
}

// Displacements so small that a fifth of the radius over them overflows are shown as none.
TEST_F(DeformedShapeTest, VanishingDisplacementsAreStillNotAFault) {
    TSolvedRing ring = RunAt(354);
    for (TNodeRec& node : ring.Nodes) {
        for (TComplex& d : node.Disp) d = {0, 0};
    }
    ring.Nodes[7].Disp[2] = {1e-310, 0};
    ClearFloatFlags();
    const TDeformedShape shape = PrepareDeformedShape(kWidth, kHeight, ring.params, ring.Nodes);
    EXPECT_EQ(shape.still, TStillReason::TooSmall);
    EXPECT_TRUE(Frame(shape, 0).lines.empty());
    EXPECT_NO_THROW(CheckFloatFaults());
}

TEST_F(DeformedShapeTest, ZeroRadiusIsAFault) {
    TSolvedRing ring = RunAt(354);
    ring.params.R = 0;
    EXPECT_THROW(PrepareDeformedShape(kWidth, kHeight, ring.params, ring.Nodes), TFloatFault);
}

// The loaded node carries a mark, and the moving ring is drawn in its own colour over the picture.
TEST_F(DeformedShapeTest, MovingRingAndLoadMark) {
    const TSolvedRing ring = RunAt(354);
    const TDeformedShape shape = PrepareDeformedShape(kWidth, kHeight, ring.params, ring.Nodes);
    const TRecordingCanvas canvas = Frame(shape, 0.3);
    std::vector<TPixel> points;
    DeformedPoints(shape, 0.3, points);
    ASSERT_EQ(canvas.lines.size(), 160u);
    for (const auto& line : canvas.lines) EXPECT_EQ(line.color, DeformedShapeColor);
    ASSERT_EQ(canvas.fills.size(), 1u);
    EXPECT_EQ(canvas.fills[0].color, DeformedShapeColor);
    EXPECT_EQ(canvas.fills[0].left, points[80].x - 3);
    EXPECT_EQ(canvas.fills[0].top, points[80].y - 3);
}

// The phase runs once round in two seconds of the clock and starts again, whatever w is.
TEST(FramePhaseTest, OnePeriodEveryTwoSeconds) {
    const struct {
        std::int64_t elapsedMs;
        double phase;
    } cases[] = {
        {0, 0}, {500, Pi / 2}, {1000, Pi}, {1500, 3 * Pi / 2}, {2000, 0}, {2500, Pi / 2}, {61000, Pi},
    };
    for (const auto& c : cases) EXPECT_NEAR(FramePhase(c.elapsedMs), c.phase, 1e-12) << c.elapsedMs << " ms";
    EXPECT_LT(FramePhase(1999), 2 * Pi);
    EXPECT_GT(FramePhase(1999), 2 * Pi - 0.004);
}

} // namespace
