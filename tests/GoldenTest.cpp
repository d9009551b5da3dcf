// Golden results and drawings: the node results of a few parameter sets compared to the bit, and the
// canvas calls of a few runs compared exactly, against files under tests/golden. A refactor or a
// speed-up must leave every one of them unchanged; scripts/regen-golden rewrites them only for a
// deliberate change of the results or the picture.
//
// RINGVIB_WRITE_GOLDEN=1 makes the tests write their files instead of comparing.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/ResultQuantities.h"
#include "model/RingModel.h"
#include "solver/NodeRec.h"
#include "view/CalcRun.h"
#include "view/Calculation.h"
#include "view/Canvas.h"
#include "view/Drawing.h"
#include "view/HeadlessHost.h"
#include "view/Inputs.h"
#include "view/RecordingCanvas.h"
#include "view/ScreenGeometry.h"

namespace {

// The picture of the main window.
constexpr int kWidth = PictureWidth;
constexpr int kHeight = PictureHeight;

struct TGoldenCase {
    const char* name;
    // Box texts that differ from the defaults, by the input's name, written with ".".
    std::vector<std::pair<const char*, const char*>> texts;
};

// Every canvas call of a picture as one text line, in the order of the calls. The current point is
// not a call of its own: it shows as the start of the next line.
class TCallLog : public TCanvas {
public:
    std::vector<std::string> calls;

    void SetFont(const std::string& name, int points, TColor color) override {
        Add("font \"" + name + "\" " + std::to_string(points) + " " + Colour(color));
    }
    void SetPen(TPenStyle, TColor color, int width) override {
        Add("pen solid " + Colour(color) + " " + std::to_string(width));
    }
    void SetPenColor(TColor color) override { Add("pen-colour " + Colour(color)); }
    void SetPenWidth(int width) override { Add("pen-width " + std::to_string(width)); }
    void SetBrushColor(TColor color) override { Add("brush " + Colour(color)); }
    void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) override {
        Add("fill " + std::to_string(left) + " " + std::to_string(top) + " " + std::to_string(right) + " " +
            std::to_string(bottom));
    }

protected:
    void DrawLine(TPixel from, TPixel to) override { Add("line " + Point(from) + " " + Point(to)); }
    std::int64_t DrawText(TPixel topLeft, const std::string& text) override {
        Add("text " + Point(topLeft) + " \"" + text + "\"");
        return static_cast<std::int64_t>(text.size()) * 8;
    }

private:
    void Add(std::string call) { calls.push_back(std::move(call)); }
    static std::string Colour(TColor c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static std::string Point(TPixel p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
};

struct TRunOutcome {
    std::vector<TNodeRec> nodes;
    TDiagramMaxima maxima;
    // The canvas calls, then the four legend captions.
    std::vector<std::string> calls;
};

// ---- The only code that knows the run's interface: one calculation run of a fresh program on the
// ---- main window's picture, with the given box texts and ticked diagrams.
TRunOutcome RunCase(const TGoldenCase& c, std::array<bool, 4> ticked) {
    TCalcRun calc(".");
    THeadlessHost host;
    calc.WriteDefaults(host);
    for (const auto& [name, text] : c.texts) {
        int i = 0;
        while (i < InputCount && std::string(Inputs[i].name) != name) ++i;
        if (i == InputCount) throw std::invalid_argument(std::string("no box ") + name);
        host.texts[i] = text;
    }
    for (int i = 0; i < 4; ++i) host.boxes[i].checked = ticked[i];
    TCallLog canvas;
    calc.Run(host, canvas, kWidth, kHeight);
    TRunOutcome outcome{calc.solver.Nodes, LegendMaxima(calc.solver.Nodes, calc.params.N), canvas.calls};
    for (const auto& box : host.boxes) outcome.calls.push_back("caption \"" + box.caption + "\"");
    return outcome;
}

// The diagrams of a given node table with only diagram i ticked, on a recording canvas.
TRecordingCanvas DrawDiagramOf(int i, const TRingParams& params, const std::vector<TNodeRec>& nodes) {
    THeadlessHost legend;
    for (int b = 0; b < 4; ++b) legend.boxes[b].checked = b == i;
    TRecordingCanvas canvas;
    DrawDiagrams(canvas, kWidth, kHeight, params, nodes, legend, ".", TPhaseAngle());
    return canvas;
}
// ---- End of the run's interface.

bool Writing() {
    const char* v = std::getenv("RINGVIB_WRITE_GOLDEN");
    return v && *v && std::string(v) != "0";
}

std::string GoldenPath(const std::string& kind, const std::string& name) {
    return std::string(RINGVIB_GOLDEN_DIR) + "/" + kind + "/" + name + ".txt";
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    ASSERT_TRUE(out.good()) << "cannot write " << path;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Hexadecimal floating point ("-0x1.8p+1"), exact in both directions and free of the locale's
// separator, which %a and strtod would follow.
std::string Hex(double v) {
    char buffer[64];
    const double magnitude = std::signbit(v) ? -v : v;
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::hex).ptr;
    return (std::signbit(v) ? "-0x" : "0x") + std::string(buffer, end);
}

bool ParseHex(const std::string& text, double& v) {
    const bool negative = text.rfind("-", 0) == 0;
    const std::size_t start = negative ? 1 : 0;
    if (text.compare(start, 2, "0x") != 0) return false;
    const auto [end, error] =
        std::from_chars(text.data() + start + 2, text.data() + text.size(), v, std::chars_format::hex);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if (negative) v = -v;
    return true;
}

// The shortest decimal that reads back to v, for the reader of a failure.
std::string Decimal(double v) {
    char buffer[64];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// ---- Golden results ----

const std::vector<TGoldenCase>& ResultCases() {
    static const std::vector<TGoldenCase> cases = {
        {"defaults", {}},
        {"area", {{"So", "8.00e-03"}}},
        {"second_moment", {{"Jn", "9.00e-08"}}},
        {"young_modulus", {{"E", "7.00e+10"}}},
        {"shear_modulus", {{"G", "3.00e+10"}}},
        {"density", {{"d", "2.70e+03"}}},
        {"radius", {{"R", "1.50"}}},
        {"negative_force", {{"Q", "-500.00"}}},
        {"w_1", {{"w", "1"}}},
        {"w_near_first_resonance", {{"w", "38"}}},
        {"w_far_above", {{"w", "5000"}}},
        {"negative_pressure", {{"P", "-250"}}},
        {"zero_pressure", {{"P", "0"}}},
        {"large_pressure", {{"P", "25000"}}},
        {"extreme",
         {{"So", "1.00e-05"},
          {"Jn", "1.00e-13"},
          {"E", "1.00e+13"},
          {"G", "1.00e+04"},
          {"d", "2.00e+04"},
          {"R", "40.00"},
          {"Q", "1000000.00"},
          {"w", "20000"},
          {"P", "-1e7"}}},
        {"w_0_99_zero_results", {{"w", "0.99"}}},
    };
    return cases;
}

// The compared values of a run: per node Force[0..5] then Disp[0..5], re and im of each.
constexpr int kValuesPerNode = 24;

std::string ValueName(int node, int k) {
    const int component = (k / 2) % 6;
    return "node " + std::to_string(node) + " " + (k < 12 ? "Force" : "Disp") + "[" + std::to_string(component) + "]." +
           (k % 2 ? "im" : "re");
}

double NodeValue(const TNodeRec& n, int k) {
    const TComplex& z = k < 12 ? n.Force[k / 2] : n.Disp[(k - 12) / 2];
    return k % 2 ? z.im : z.re;
}

std::string ResultsText(const TGoldenCase& c, const TRunOutcome& run) {
    std::ostringstream out;
    out << "# " << c.name << ": legend maxima W b, V n, N b, M n; then per node Force[0..5] and Disp[0..5], re im\n";
    out << "maxima";
    for (double m : run.maxima) out << ' ' << Hex(m);
    out << '\n';
    for (std::size_t j = 0; j < run.nodes.size(); ++j) {
        out << j;
        for (int k = 0; k < kValuesPerNode; ++k) out << ' ' << Hex(NodeValue(run.nodes[j], k));
        out << '\n';
    }
    return out.str();
}

// gtest names a failing row by its case, not by its bytes.
void PrintTo(const TGoldenCase& c, std::ostream* out) { *out << c.name; }

class GoldenResultsTest : public ::testing::TestWithParam<TGoldenCase> {};

TEST_P(GoldenResultsTest, EveryNodeValueAndMaximumToTheBit) {
    const TGoldenCase& c = GetParam();
    const TRunOutcome run = RunCase(c, {true, false, false, false});
    const std::string path = GoldenPath("results", c.name);
    if (Writing()) {
        WriteFile(path, ResultsText(c, run));
        GTEST_SKIP() << "wrote " << path;
    }

    const std::vector<std::string> lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2 + run.nodes.size()) << "case " << c.name << ": missing or short " << path;
    // Every line split into its fields; the first names the line.
    auto fields = [&](std::size_t line) {
        std::istringstream in(lines[line]);
        std::vector<std::string> f;
        for (std::string w; in >> w;) f.push_back(w);
        return f;
    };
    int differing = 0;
    std::string first;
    auto compare = [&](const std::string& what, const std::string& text, double actual) {
        double expected = 0;
        ASSERT_TRUE(ParseHex(text, expected)) << "case " << c.name << ": bad value \"" << text << "\" for " << what;
        if (SameBits(expected, actual)) return;
        if (differing++ == 0)
            first = what + ": expected " + Hex(expected) + " (" + Decimal(expected) + "), got " + Hex(actual) + " (" +
                    Decimal(actual) + ")";
    };

    for (std::size_t j = 0; j < run.nodes.size(); ++j) {
        const std::vector<std::string> f = fields(2 + j);
        ASSERT_EQ(f.size(), 1u + kValuesPerNode) << "case " << c.name << ": bad line for node " << j;
        for (int k = 0; k < kValuesPerNode; ++k) compare(ValueName(int(j), k), f[1 + k], NodeValue(run.nodes[j], k));
    }
    const std::vector<std::string> maxima = fields(1);
    ASSERT_EQ(maxima.size(), 5u) << "case " << c.name << ": bad line of maxima";
    const char* labels[4] = {"W b", "V n", "N b", "M n"};
    for (int i = 0; i < 4; ++i) compare(std::string("legend maximum ") + labels[i], maxima[1 + i], run.maxima[i]);
    if (differing) ADD_FAILURE() << "case " << c.name << ": " << differing << " values differ, the first " << first;
}

std::string CaseName(const ::testing::TestParamInfo<TGoldenCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, GoldenResultsTest, ::testing::ValuesIn(ResultCases()), CaseName);

// ---- Golden drawings ----

struct TDrawingCase {
    const char* name;
    // The parameter set: a row of the results table.
    const char* resultCase;
    std::array<bool, 4> ticked;
};

const TGoldenCase& ResultCase(const std::string& name) {
    for (const TGoldenCase& c : ResultCases())
        if (c.name == name) return c;
    throw std::invalid_argument("no results case " + name);
}

const std::vector<TDrawingCase>& DrawingCases() {
    static const std::vector<TDrawingCase> cases = {
        {"defaults", "defaults", {true, false, false, false}},
        {"negative_force", "negative_force", {true, false, false, false}},
        {"negative_pressure", "negative_pressure", {true, false, false, false}},
        {"all_diagrams", "defaults", {true, true, true, true}},
        {"zero_results_all_diagrams", "w_0_99_zero_results", {true, true, true, true}},
    };
    return cases;
}

void PrintTo(const TDrawingCase& c, std::ostream* out) { *out << c.name; }

class GoldenDrawingTest : public ::testing::TestWithParam<TDrawingCase> {};

TEST_P(GoldenDrawingTest, EveryCanvasCallExactly) {
    const TDrawingCase& c = GetParam();
    const std::vector<std::string> calls = RunCase(ResultCase(c.resultCase), c.ticked).calls;
    const std::string path = GoldenPath("drawings", c.name);
    if (Writing()) {
        std::string text;
        for (const std::string& call : calls) text += call + "\n";
        WriteFile(path, text);
        GTEST_SKIP() << "wrote " << path;
    }

    const std::vector<std::string> expected = ReadLines(path);
    ASSERT_FALSE(expected.empty()) << "case " << c.name << ": missing " << path;
    std::size_t i = 0;
    while (i < expected.size() && i < calls.size() && expected[i] == calls[i]) ++i;
    if (i == expected.size() && i == calls.size()) return;

    std::ostringstream context;
    const std::size_t from = i < 3 ? 0 : i - 3;
    for (std::size_t k = from; k < i; ++k) context << "    " << k << "  " << expected[k] << '\n';
    context << "  expected " << i << "  " << (i < expected.size() ? expected[i] : "(no more calls)") << '\n';
    context << "  got      " << i << "  " << (i < calls.size() ? calls[i] : "(no more calls)") << '\n';
    for (std::size_t k = i + 1; k < std::min(i + 3, calls.size()); ++k)
        context << "    got " << k << "  " << calls[k] << '\n';
    ADD_FAILURE() << "case " << c.name << ": call " << i << " of " << expected.size() << " expected (" << calls.size()
                  << " made) differs\n"
                  << context.str();
}

std::string DrawingName(const ::testing::TestParamInfo<TDrawingCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Cases, GoldenDrawingTest, ::testing::ValuesIn(DrawingCases()), DrawingName);

// ---- Sign and placement of each diagram ----

struct TSignCase {
    const char* quantity;
    int diagram;
    bool isForce;
    int component;
    // Where the legend puts a positive value of the quantity.
    bool positiveOutside;
};

void PrintTo(const TSignCase& c, std::ostream* out) { *out << c.quantity; }

class DiagramSignTest : public ::testing::TestWithParam<TSignCase> {};

// A ring at rest with the quantity +1 at one node of each quadrant and -1 at another: the positive
// nodes must lie on the side the legend gives, the negative ones on the other, each a fifth of the
// drawn radius from the ring.
TEST_P(DiagramSignTest, PositiveValueLiesOnTheLegendsSide) {
    const TSignCase& c = GetParam();
    TRingParams params;
    std::vector<TNodeRec> nodes;
    BuildRingModel(nodes, params, params.w);
    const std::pair<int, double> marked[] = {{20, 1},  {60, 1},  {100, 1},  {140, 1},
                                             {30, -1}, {70, -1}, {110, -1}, {150, -1}};
    for (const auto& [j, v] : marked) (c.isForce ? nodes[j].Force : nodes[j].Disp)[c.component] = TComplex{v, 0};

    const TRecordingCanvas canvas = DrawDiagramOf(c.diagram, params, nodes);
    ASSERT_EQ(canvas.lines.size(), 160u) << c.quantity;
    const TScreenGeometry g = ScreenGeometry(kWidth, kHeight, params.R);
    const double height = 0.2 * params.R * g.s;
    for (const auto& [j, v] : marked) {
        const TPixel ring = NodePoint(g, nodes[j]);
        const TPixel drawn = canvas.lines[j - 1].to;
        const double rx = double(ring.x - g.cx), ry = double(ring.y - g.cy);
        const double outward = (double(drawn.x - ring.x) * rx + double(drawn.y - ring.y) * ry) / std::hypot(rx, ry);
        const bool outside = outward > 0;
        const bool legendOutside = (v > 0) == c.positiveOutside;
        if (outside != legendOutside)
            ADD_FAILURE() << c.quantity << ": a value of " << v << " at node " << j << " is drawn "
                          << (outside ? "outside" : "inside") << " the ring, the legend puts it "
                          << (legendOutside ? "outside" : "inside");
        EXPECT_NEAR(std::fabs(outward), height, 1.5) << c.quantity << " at node " << j;
    }
}

std::string SignName(const ::testing::TestParamInfo<TSignCase>& info) {
    std::string name = info.param.quantity;
    for (char& ch : name)
        if (ch == ' ') ch = '_';
    return name;
}

// Wb reversed (an outward deflection outside), Vn reversed, Nb as computed, Mn reversed.
INSTANTIATE_TEST_SUITE_P(Quantities, DiagramSignTest,
                         ::testing::Values(TSignCase{"W b", 0, false, 2, false}, TSignCase{"V n", 1, false, 4, false},
                                           TSignCase{"N b", 2, true, 2, true}, TSignCase{"M n", 3, true, 4, false}),
                         SignName);

} // namespace
