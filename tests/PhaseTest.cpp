// The phase of the picture: θ = 0 is the real part to the bit, a quarter turn the imaginary part, and
// "peak" shows the mode of a resonance with the loaded node at its full amplitude.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "model/ResultQuantities.h"
#include "view/Calculation.h"
#include "view/HeadlessHost.h"
#include "view/NumberFormat.h"
#include "view/RecordingCanvas.h"
#include "view/ResultList.h"

namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

// Every call of two recorded pictures, in order; empty when they are the same.
std::string PictureDifference(const TRecordingCanvas& a, const TRecordingCanvas& b) {
    if (a.lines.size() != b.lines.size()) return "line count";
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        const auto &x = a.lines[i], &y = b.lines[i];
        if (!(x.from == y.from && x.to == y.to && x.color == y.color && x.width == y.width))
            return "line " + std::to_string(i);
    }
    if (a.texts.size() != b.texts.size() || a.fills.size() != b.fills.size()) return "texts or fills";
    return "";
}

TEST(PhaseTest, TextsOfTheControl) {
    EXPECT_TRUE(ParsePhase("по максимуму", ".").peak);
    EXPECT_TRUE(ParsePhase(" peak ", ".").peak);
    const TPhase angle = ParsePhase(" 30,5 ", ",");
    EXPECT_FALSE(angle.peak);
    EXPECT_EQ(angle.degrees, 30.5);
    EXPECT_EQ(ParsePhase("-90", ".").degrees, -90);
    for (const char* bad : {"", "abc", "по", "peak!", "30°", "nan", "1e999"})
        EXPECT_THROW(ParsePhase(bad, "."), TConvertError) << bad;
    for (const TPhase& phase : {TPhase{true, 0}, TPhase{false, 0}, TPhase{false, -12.3456789012345}}) {
        EXPECT_EQ(ParsePhase(PhaseText(phase, ","), ","), phase) << PhaseText(phase, ",");
    }
    EXPECT_EQ(PhaseText(TPhase{false, 22.5}, ","), "22,5");
    EXPECT_EQ(PhaseText(TPhase{true, 0}, "."), "по максимуму");
}

// Re(U e^(iθ)) at every kind of angle; whole turns give Re(U) itself, -0 and non-finite parts
// included, and quarter turns exactly ∓Im(U) and -Re(U).
TEST(PhaseTest, ShownValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const TComplex values[] = {{0.25, -3.5}, {-0.0, 0.0}, {0.0, -0.0}, {1e-310, 7}, {inf, 1}, {2, -inf}};
    for (const TComplex& u : values) {
        for (double turn : {0.0, -0.0, 360.0, -720.0, 1080.0})
            EXPECT_EQ(Bits(TPhaseAngle::Degrees(turn).Shown(u)), Bits(u.re)) << turn << " " << u.re;
        EXPECT_EQ(Bits(TPhaseAngle().Shown(u)), Bits(u.re));
        for (double quarter : {90.0, -270.0, 450.0})
            EXPECT_EQ(Bits(TPhaseAngle::Degrees(quarter).Shown(u)), Bits(-u.im));
        for (double half : {180.0, -180.0, 540.0}) EXPECT_EQ(Bits(TPhaseAngle::Degrees(half).Shown(u)), Bits(-u.re));
        for (double threeQuarters : {270.0, -90.0})
            EXPECT_EQ(Bits(TPhaseAngle::Degrees(threeQuarters).Shown(u)), Bits(u.im));
    }
    const double theta = 30 * (std::numbers::pi / 180);
    for (double degrees : {30.0, 390.0, -330.0}) {
        const TPhaseAngle a = TPhaseAngle::Degrees(degrees);
        EXPECT_EQ(a.Shown({0.25, -3.5}), 0.25 * std::cos(theta) - (-3.5) * std::sin(theta)) << degrees;
        EXPECT_EQ(a.InDegrees(), 30) << degrees;
    }
    EXPECT_TRUE(TPhaseAngle::Degrees(-720).IsZero());
    EXPECT_FALSE(TPhaseAngle::Degrees(1e-9).IsZero());
}

// θ = 0, however it is written, is the run of the real parts: the same picture call for call, the
// legend maxima of the real parts and the same list, to the bit.
TEST(PhaseTest, ZeroPhaseIsTheRealPartToTheBit) {
    TRingParams params;
    params.w = 107.5;
    params.P = -250;
    const TDiagramChoice all{true, true, true, true};
    TRecordingCanvas reference;
    const TCalculation today = Calculate(params, reference, all);
    ASSERT_FALSE(today.fault);
    const TDiagramMaxima real = LegendMaxima(today.nodes, params.N);
    for (int i = 0; i < DiagramCount; ++i) EXPECT_EQ(Bits(today.maxima[i]), Bits(real[i])) << i;
    const std::vector<std::string> lines = ResultListLines(today.nodes, params.N, ".", today.phase);
    for (double turn : {0.0, -0.0, 360.0, -360.0, 7200.0}) {
        TRecordingCanvas picture;
        const TCalculation run = Calculate(params, picture, all, TPhase{false, turn});
        EXPECT_EQ(PictureDifference(picture, reference), "") << turn;
        for (int i = 0; i < DiagramCount; ++i) EXPECT_EQ(Bits(run.maxima[i]), Bits(today.maxima[i])) << turn;
        EXPECT_EQ(ResultListLines(run.nodes, params.N, ".", run.phase), lines) << turn;
    }
}

// A quarter turn later the picture shows -Im(U): the same as the real parts of a node table whose
// amplitudes are -Im(U).
TEST(PhaseTest, QuarterTurnIsTheNegativeImaginaryPart) {
    TRingParams params;
    params.w = 200;
    const TDiagramChoice all{true, true, true, true};
    TRecordingCanvas picture;
    const TCalculation run = Calculate(params, picture, all, TPhase{false, 90});
    ASSERT_FALSE(run.fault);
    std::vector<TNodeRec> imaginary = run.nodes;
    for (TNodeRec& node : imaginary) {
        for (TComplex* array : {node.Force, node.Disp}) {
            for (int q = 0; q < 6; ++q) array[q] = {-array[q].im, 0};
        }
    }
    const TDiagramMaxima M = DiagramMaxima(imaginary, params.N, TPhaseAngle());
    for (int i = 0; i < DiagramCount; ++i) EXPECT_EQ(Bits(run.maxima[i]), Bits(M[i])) << i;
    EXPECT_EQ(ResultListLines(run.nodes, params.N, ".", run.phase),
              ResultListLines(imaginary, params.N, ".", TPhaseAngle()));
    // The diagrams alone, drawn over nothing, call for call.
    TRecordingCanvas shown, expected;
    DrawDiagrams(shown, PictureWidth, PictureHeight, params, run.nodes, run.maxima, all, run.phase);
    DrawDiagrams(expected, PictureWidth, PictureHeight, params, imaginary, M, all, TPhaseAngle());
    EXPECT_EQ(shown.lines.size(), 4u * 160u);
    EXPECT_EQ(PictureDifference(shown, expected), "");
}

// The share of the mean square of the shown Wb over the ring that lies in its harmonic cos(n φ),
// sin(n φ).
double HarmonicShare(const TCalculation& run, int N, int n) {
    double phi = 0, meanSquare = 0, a = 0, b = 0;
    for (int j = 0; j < N; ++j) {
        if (j > 0) phi += run.nodes[j].SegAngles[1];
        const double v = run.phase.Shown(run.nodes[j].Disp[2]);
        meanSquare += v * v / N;
        a += 2 * v * std::cos(n * phi) / N;
        b += 2 * v * std::sin(n * phi) / N;
    }
    return (a * a + b * b) / 2 / meanSquare;
}

// At the n = 3 resonance the response lags the force by a quarter period, so its real parts show
// almost nothing of the mode; at the peak phase the loaded node moves by its full |Wb| and the Wb
// diagram is the three-lobed cos 3φ.
TEST(PhaseTest, PeakShowsTheModeOfAResonance) {
    TRingParams params;
    params.w = 107.8015;
    const TCalculation atZero = Calculate(params);
    const TCalculation peak = Calculate(params, TPhase{true, 0});
    ASSERT_FALSE(peak.fault);
    const int load = LoadNodeIndex(params.N);
    const double modulus = CAbs(peak.nodes[load].Disp[2]);
    EXPECT_NEAR(peak.phase.Shown(peak.nodes[load].Disp[2]), modulus, 1e-9 * modulus);
    EXPECT_GE(peak.maxima[0], modulus * (1 - 1e-12));
    EXPECT_LT(atZero.maxima[0], 0.01 * modulus) << "the real parts hide the mode";
    EXPECT_GT(HarmonicShare(peak, params.N, 3), 0.99);
    EXPECT_LT(HarmonicShare(atZero, params.N, 3), 0.5);
    // The angle: Wb·e^(iθ) real and positive, about a quarter period after the force.
    EXPECT_NEAR(peak.phase.InDegrees(),
                -std::atan2(peak.nodes[load].Disp[2].im, peak.nodes[load].Disp[2].re) * 180 / std::numbers::pi, 1e-12);
    EXPECT_NEAR(peak.phase.InDegrees(), 90, 5);
    // The list shows the node too, its Wb reversed as in the diagram.
    const std::array<double, 5> values = ResultLineValues(peak.nodes[load], peak.phase);
    EXPECT_NEAR(values[Quantity(TQuantity::Wb).listColumn], -modulus, 1e-9 * modulus);
}

// Without a solve the node is at rest and the peak phase is θ = 0: the results are today's zeros.
TEST(PhaseTest, PeakOfARingAtRestIsZero) {
    TRingParams params;
    params.w = 0.5;
    const TCalculation run = Calculate(params, TPhase{true, 0});
    EXPECT_TRUE(run.phase.IsZero());
    params.w = 354;
    params.Q = 0;
    EXPECT_TRUE(Calculate(params, TPhase{true, 0}).phase.IsZero());
}

TEST(PhaseTest, Captions) {
    TRingParams params;
    params.w = 107.8015;
    const TCalculation peak = Calculate(params, TPhase{true, 0});
    EXPECT_EQ(PhaseCaption(TPhase{false, 30}, TPhaseAngle::Degrees(30), ","), "θ = 30°");
    EXPECT_EQ(PhaseCaption(TPhase{true, 0}, peak.phase, ","),
              "θ = по максимуму (" + FormatNumber(peak.phase.InDegrees(), TNumberFormat::Fixed2, ",") + "°)");
}

} // namespace
