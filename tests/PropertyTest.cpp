// Many thousands of random parameter sets through the whole calculation run of the window without
// a window: parsing of the box texts, static pre-solve, model, dynamic solve, scheme and diagrams on
// a recording canvas. Every run completes with finite results, stops with a floating-point fault or
// refuses a negative constant before anything changes; after a fault, the default texts give exactly
// the results of a fresh start. The headless calculation of the same parameter set gives the same
// results, picture, fault and refusal.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>

#include "tests/NodeCompare.h"
#include "view/Calculation.h"
#include "view/FloatFault.h"
#include "view/HeadlessHost.h"
#include "view/NumberFormat.h"
#include "view/RecordingCanvas.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultSets = 2000;
#else
constexpr int kDefaultSets = 6000;
#endif

int SetCount() {
    const char* env = std::getenv("RINGVIB_PROPERTY_SETS");
    return env ? std::atoi(env) : kDefaultSets;
}

class TParameterGenerator {
public:
    explicit TParameterGenerator(std::uint64_t seed) : rng_(seed) {}

    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // A value around a typical one, or one of the kinds that break naive code.
    double Value(double typical) {
        const double sign = Pick(10) == 0 ? -1 : 1;
        switch (Pick(12)) {
        case 0:
            return Pick(2) ? 0.0 : -0.0;
        case 1:
            return -typical * std::pow(10, Uniform(-1, 1));
        case 2:
            return sign * std::ldexp(Uniform(1, 2), -1022 - Pick(52)); // subnormal
        case 3:
            return sign * std::pow(10, Uniform(100, 308));
        case 4:
            return sign * std::pow(10, Uniform(-307, -100));
        case 5:
            return sign * std::pow(10, Uniform(-30, 30));
        default:
            return sign * typical * std::pow(10, Uniform(-1, 1));
        }
    }

    double Frequency() {
        const double near[] = {0.99,
                               std::nextafter(0.99, 1.0),
                               std::nextafter(0.99, 0.0),
                               0.98999,
                               0.990001,
                               1,
                               std::nextafter(1.0, 0.0),
                               1.0000001,
                               0.5,
                               38.13,
                               107.8,
                               334.4};
        if (Pick(3) == 0) return near[Pick(12)];
        return Value(354);
    }

    // The value as a user could type it: in one of the display formats or in full.
    std::string Text(double v, const std::string& separator) {
        switch (Pick(4)) {
        case 0:
            return FormatNumber(v, TNumberFormat::Exponent2, separator);
        case 1:
            return FormatNumber(v, TNumberFormat::General, separator);
        case 2: {
            std::string text(1, ' ');
            text.append(FormatNumber(v, TNumberFormat::Fixed3, separator)).push_back(' ');
            return text;
        }
        default: {
            char buffer[64];
            std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
            const std::size_t dot = text.find('.');
            if (dot != std::string::npos) text.replace(dot, 1, separator);
            return text;
        }
        }
    }

private:
    std::mt19937_64 rng_;
};

struct TRunResult {
    std::vector<TNodeRec> nodes;
    std::vector<TRecordingCanvas::Line> lines;
    std::array<std::string, 4> captions;
};

TRunResult RunDefaults(TCalcRun& calc) {
    THeadlessHost host;
    calc.WriteDefaults(host);
    TRecordingCanvas canvas;
    TRunResult result;
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    result.nodes = calc.solver.Nodes;
    result.lines = canvas.lines;
    for (int i = 0; i < 4; ++i) result.captions[i] = host.boxes[i].caption;
    return result;
}

bool SameLines(const std::vector<TRecordingCanvas::Line>& a, const std::vector<TRecordingCanvas::Line>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!(a[i].from == b[i].from && a[i].to == b[i].to && a[i].color == b[i].color && a[i].width == b[i].width))
            return false;
    }
    return true;
}

TEST(PropertyTest, RandomParameterSetsCompleteOrFault) {
    const TRunResult fresh = [] {
        TCalcRun calc;
        return RunDefaults(calc);
    }();

    TParameterGenerator gen(20261215);
    TCalcRun calc; // one session for all sets, as a user would run them
    const TRingParams defaults;
    const double typical[7] = {defaults.So, defaults.Jn, defaults.E, defaults.G, defaults.d, defaults.R, defaults.Q};
    int completed = 0, faulted = 0, refused = 0;
    const int sets = SetCount();

    for (int set = 0; set < sets; ++set) {
        THeadlessHost host;
        // The model window's inputs at their defaults; the nine drawn below.
        calc.WriteDefaults(host);
        // A negative section, stiffness, density or radius is refused before anything is computed:
        // most sets take the magnitude there, so that the run itself is exercised; every tenth keeps
        // the signs drawn.
        const bool keepSigns = set % 10 == 9;
        for (int i = 0; i < 7; ++i) {
            double value = gen.Value(typical[i]);
            if (!keepSigns && !SignAllowed(Inputs[i], value)) value = -value;
            host.texts[i] = gen.Text(value, calc.separator);
        }
        host.texts[7] = gen.Text(gen.Frequency(), calc.separator);
        host.texts[8] = gen.Text(gen.Value(100), calc.separator);
        const std::string description = [&] {
            std::string d;
            for (const std::string& t : host.texts) d.append("[").append(t).append("] ");
            return d;
        }();

        // The parameter set the texts stand for, parsed as the run parses them.
        TRingParams params;
        for (const TInput& b : Inputs) {
            const std::string& text = host.texts[static_cast<int>(b.box)];
            SetInputValue(params, b,
                          b.optional && text.empty() ? std::nullopt : std::optional(ParseNumber(text, calc.separator)));
        }
        std::optional<TBox> negative;
        try {
            RefuseNegativeInputs(params);
        } catch (const TNegativeInput& e) {
            negative = e.Box();
        }
        if (negative) {
            // Both entrances refuse the same input, and the window's run changes nothing.
            ++refused;
            TRecordingCanvas unused;
            try {
                Calculate(params, unused);
                FAIL() << description << ": computed";
            } catch (const TNegativeInput& e) {
                ASSERT_EQ(e.Box(), *negative) << description;
            }
            const THeadlessHost typed = host;
            const TRingParams before = calc.params;
            const std::vector<TNodeRec> nodes = calc.solver.Nodes;
            try {
                calc.Run(host, unused, PictureWidth, PictureHeight);
                FAIL() << description << ": run";
            } catch (const TNegativeInput& e) {
                ASSERT_EQ(e.Box(), *negative) << description;
            }
            ASSERT_EQ(host.texts, typed.texts) << description;
            ASSERT_TRUE(SameInputs(calc.params, before)) << description;
            ASSERT_EQ(NodeTableDifference(nodes, calc.solver.Nodes), "") << description;
            ASSERT_TRUE(unused.lines.empty() && unused.fills.empty()) << description;
            continue;
        }
        TRecordingCanvas headlessCanvas;
        const TCalculation headless = Calculate(params, headlessCanvas);

        TRecordingCanvas canvas;
        try {
            calc.Run(host, canvas, PictureWidth, PictureHeight);
            ++completed;
            ASSERT_FALSE(headless.fault) << description;
            ASSERT_EQ(NodeTableDifference(headless.nodes, calc.solver.Nodes), "") << description;
            ASSERT_TRUE(SameLines(headlessCanvas.lines, canvas.lines)) << description;
            for (const TNodeRec& node : calc.solver.Nodes) {
                for (int q = 0; q < 6; ++q) {
                    ASSERT_TRUE(std::isfinite(node.Force[q].re) && std::isfinite(node.Force[q].im) &&
                                std::isfinite(node.Disp[q].re) && std::isfinite(node.Disp[q].im))
                        << description;
                }
            }
            for (const auto& box : host.boxes) {
                ASSERT_EQ(box.caption.find("INF"), std::string::npos) << description;
                ASSERT_EQ(box.caption.find("NAN"), std::string::npos) << description;
            }
            ASSERT_GE(canvas.lines.size(), 3u + 160u) << description;
        } catch (const TFloatFault& fault) {
            ++faulted;
            ASSERT_TRUE(headless.fault) << description;
            ASSERT_EQ(headless.fault->kind, fault.Kind()) << description;
            ASSERT_TRUE(SameLines(headlessCanvas.lines, canvas.lines)) << description;
            // Nothing of the failed run may leak into the next one.
            const TRunResult again = RunDefaults(calc);
            ASSERT_EQ(NodeTableDifference(fresh.nodes, again.nodes), "") << description;
            ASSERT_TRUE(SameLines(fresh.lines, again.lines)) << description;
            ASSERT_EQ(fresh.captions, again.captions) << description;
        }
        // The texts the run wrote back into the boxes are texts it reads.
        for (int i = 0; i < 7; ++i) ASSERT_NO_THROW(ParseNumber(host.texts[i], calc.separator)) << description;
    }
    std::printf("parameter sets: %d, completed: %d, floating-point faults: %d, refused: %d\n", sets, completed, faulted,
                refused);
    EXPECT_EQ(completed + faulted + refused, sets);
    EXPECT_GT(refused, 0);
    EXPECT_GT(completed, sets / 10);
    EXPECT_GT(faulted, sets / 100);
}

} // namespace
