// The headless calculation against the window's calculation run: the same parameter set gives the
// same node table to the bit, the same picture call for call, legend captions made of its maxima,
// and the same fault, named with the stage that raised it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/InputCases.h"
#include "tests/NodeCompare.h"
#include "view/Calculation.h"
#include "view/FloatFault.h"
#include "view/HeadlessHost.h"
#include "view/NumberFormat.h"
#include "view/RecordingCanvas.h"
#include "view/Report.h"

namespace {

struct TCase {
    const char* name;
    // Box texts that differ from the defaults (e1..e7, Ew, eT), written with ".".
    std::vector<std::pair<TBox, const char*>> texts;
    TDiagramChoice shown;
    // The fault the run must stop with, if any, and where.
    std::optional<TRunFault> fault;
};

bool SamePicture(const TRecordingCanvas& a, const TRecordingCanvas& b) {
    if (a.lines.size() != b.lines.size() || a.texts.size() != b.texts.size() || a.fills.size() != b.fills.size())
        return false;
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        const auto &x = a.lines[i], &y = b.lines[i];
        if (!(x.from == y.from && x.to == y.to && x.color == y.color && x.width == y.width)) return false;
    }
    for (std::size_t i = 0; i < a.texts.size(); ++i) {
        const auto &x = a.texts[i], &y = b.texts[i];
        if (!(x.topLeft == y.topLeft && x.text == y.text && x.color == y.color && x.font == y.font)) return false;
    }
    for (std::size_t i = 0; i < a.fills.size(); ++i) {
        const auto &x = a.fills[i], &y = b.fills[i];
        if (!(x.left == y.left && x.top == y.top && x.right == y.right && x.bottom == y.bottom && x.color == y.color))
            return false;
    }
    return true;
}

class CalculationTest : public ::testing::TestWithParam<TCase> {};

TEST_P(CalculationTest, EqualsTheWindowsRun) {
    const TCase& c = GetParam();
    THeadlessHost host;
    TCalcRun window(".");
    window.WriteDefaults(host);
    for (const auto& [box, text] : c.texts) host.SetBoxText(box, text);
    for (int i = 0; i < DiagramCount; ++i) host.boxes[i].checked = c.shown[i];
    // The window writes its boxes back rounded to their display formats: the texts as typed count.
    TRingParams params;
    for (const TInput& b : Inputs) {
        const std::string text = host.BoxText(b.box);
        SetInputValue(params, b, b.optional && text.empty() ? std::nullopt : std::optional(ParseNumber(text)));
    }

    TRecordingCanvas windowPicture;
    std::optional<TFloatFaultKind> windowFault;
    try {
        window.Run(host, windowPicture, PictureWidth, PictureHeight);
    } catch (const TFloatFault& f) {
        windowFault = f.Kind();
    }

    TRecordingCanvas picture;
    const TCalculation run = Calculate(params, picture, c.shown);

    ASSERT_EQ(run.fault.has_value(), c.fault.has_value()) << c.name;
    if (c.fault) {
        EXPECT_EQ(run.fault->kind, c.fault->kind) << c.name;
        EXPECT_EQ(run.fault->stage, c.fault->stage) << c.name;
        EXPECT_EQ(windowFault, c.fault->kind) << c.name;
        EXPECT_EQ(window.stage, c.fault->stage) << c.name;
    } else {
        ASSERT_FALSE(windowFault) << c.name;
        EXPECT_EQ(NodeTableDifference(run.nodes, window.solver.Nodes), "") << c.name;
        for (int i = 0; i < DiagramCount; ++i)
            EXPECT_EQ(LegendCaption(i, run.maxima[i], "."), host.boxes[i].caption) << c.name << " diagram " << i;
    }
    EXPECT_TRUE(SamePicture(picture, windowPicture)) << c.name;
    // Without a canvas the calculation is the same, faults included.
    const TCalculation unseen = Calculate(params);
    EXPECT_EQ(NodeTableDifference(unseen.nodes, run.nodes), "") << c.name;
    EXPECT_EQ(unseen.fault.has_value(), run.fault.has_value()) << c.name;
}

const TDiagramChoice kAll{true, true, true, true};

INSTANTIATE_TEST_SUITE_P(
    Cases, CalculationTest,
    ::testing::Values(TCase{"defaults", {}, StartDiagrams, std::nullopt},
                      TCase{"changed_ring_all_diagrams",
                            {{TBox::Ew, "107.5"}, {TBox::eT, "-250"}, {TBox::e6, "1.5"}, {TBox::e7, "-12"}},
                            kAll,
                            std::nullopt},
                      TCase{"not_solved", {{TBox::Ew, "0.99"}}, kAll, std::nullopt},
                      TCase{"huge_stiff_section",
                            {{TBox::e1, "1e300"}, {TBox::e3, "1e300"}},
                            StartDiagrams,
                            TRunFault{TFloatFaultKind::InvalidOperation, TRunStage::StaticPreSolve}},
                      TCase{"huge_force_at_a_resonance",
                            {{TBox::e7, "1e308"}, {TBox::Ew, "38.13"}},
                            StartDiagrams,
                            TRunFault{TFloatFaultKind::InvalidOperation, TRunStage::DynamicSolve}},
                      // The ring itself solves; only its scale on the picture is a division by zero.
                      TCase{"zero_radius",
                            {{TBox::e6, "0"}},
                            StartDiagrams,
                            TRunFault{TFloatFaultKind::DivisionByZero, TRunStage::Scheme}},
                      TCase{"radius_too_small_to_draw",
                            {{TBox::e6, "1e-308"}, {TBox::Ew, "0.5"}},
                            StartDiagrams,
                            TRunFault{TFloatFaultKind::Overflow, TRunStage::Scheme}}),
    [](const ::testing::TestParamInfo<TCase>& info) { return std::string(info.param.name); });

// The run itself refuses a negative section, stiffness, density or radius, naming it, before anything
// is drawn; the force, the frequency and the pressure may be negative.
TEST(CalculationRefusalTest, NegativeConstantsAreRefusedBeforeAnythingIsDrawn) {
    for (const TInputCase& c : InputCases) {
        TRingParams params;
        params.*c.member = -1;
        TRecordingCanvas canvas;
        if (!c.negativeRefused) {
            EXPECT_FALSE(Calculate(params, canvas).fault) << c.name;
            continue;
        }
        try {
            Calculate(params, canvas);
            ADD_FAILURE() << c.name << ": computed";
        } catch (const TNegativeInput& e) {
            EXPECT_EQ(e.Box(), c.box) << c.name;
            EXPECT_EQ(e.what(), std::string(c.name) + " must not be negative");
        }
        EXPECT_TRUE(canvas.lines.empty() && canvas.fills.empty()) << c.name;
    }
}

// After a run that stops at a fault nothing shown is a result: the run says it has none and the legend
// keeps no value, neither of this run nor of the last. A run refused before it touches anything (a
// text that is no number, a negative constant) leaves the last results as they were, with the picture
// that shows them.
TEST(CalculationFaultTest, AFaultLeavesNoResultsAndNoLegendValues) {
    THeadlessHost host;
    TCalcRun calc(".");
    calc.WriteDefaults(host);
    for (auto& box : host.boxes) box.checked = true;
    TRecordingCanvas canvas;
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    ASSERT_TRUE(calc.hasResults);
    const std::string caption = host.boxes[0].caption;

    // Refused before anything changes: the results stay.
    for (const auto& [box, text] : std::vector<std::pair<TBox, const char*>>{{TBox::e3, "abc"}, {TBox::e6, "-1"}}) {
        const std::string good = host.BoxText(box);
        host.SetBoxText(box, text);
        EXPECT_ANY_THROW(calc.Run(host, canvas, PictureWidth, PictureHeight)) << text;
        EXPECT_TRUE(calc.hasResults) << text;
        EXPECT_EQ(host.boxes[0].caption, caption) << text;
        host.SetBoxText(box, good);
    }
    host.phaseText = "abc";
    EXPECT_THROW(calc.Run(host, canvas, PictureWidth, PictureHeight), TPhaseConvertError);
    EXPECT_TRUE(calc.hasResults);
    host.phaseText = "0";

    // Faults in every stage that can have one.
    const struct {
        TBox box;
        const char* text;
        TRunStage stage;
    } faults[] = {
        {TBox::e6, "0", TRunStage::Scheme},
        {TBox::e1, "1e300", TRunStage::StaticPreSolve},
        {TBox::e7, "1e308", TRunStage::DynamicSolve},
    };
    for (const auto& f : faults) {
        const std::string good = host.BoxText(f.box);
        host.SetBoxText(f.box, f.text);
        if (f.box == TBox::e1) host.SetBoxText(TBox::e3, "1e300");
        if (f.box == TBox::e7) host.SetBoxText(TBox::Ew, "38.13");
        EXPECT_THROW(calc.Run(host, canvas, PictureWidth, PictureHeight), TFloatFault) << f.text;
        EXPECT_EQ(calc.stage, f.stage) << f.text;
        EXPECT_FALSE(calc.hasResults) << f.text;
        for (int i = 0; i < DiagramCount; ++i)
            EXPECT_EQ(host.boxes[i].caption, ResultQuantities[i].legendHint) << f.text;

        calc.WriteDefaults(host);
        calc.Run(host, canvas, PictureWidth, PictureHeight);
        EXPECT_TRUE(calc.hasResults) << f.text;
        EXPECT_EQ(host.boxes[0].caption, caption) << f.text;
    }
}

// The static pre-stress is solved at w = 0, where neither the nodes' viscous damping nor the material's
// is felt: a run after a change of the damping alone solves no static model, and its results are those
// of a run from scratch, to the bit. A change of the pressure does solve it again.
TEST(CalculationStaticCacheTest, ChangingOnlyTheDampingSolvesNoStaticModel) {
    THeadlessHost host;
    TCalcRun calc(".");
    calc.WriteDefaults(host);
    TRecordingCanvas canvas;
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    ASSERT_EQ(calc.staticSolveCount, 1);
    const struct {
        TBox box;
        const char* text;
    } changes[] = {
        {TBox::DampC, "0.5"}, {TBox::TauE, "1e-4"}, {TBox::TauG, "2e-4"}, {TBox::Eta, "0.02"}, {TBox::Eta, ""}};
    for (const auto& c : changes) {
        const TComplex before = calc.solver.Nodes[80].Disp[2];
        host.SetBoxText(c.box, c.text);
        calc.Run(host, canvas, PictureWidth, PictureHeight);
        EXPECT_EQ(calc.staticSolveCount, 1) << c.text;
        // The change reached the dynamic model.
        EXPECT_FALSE(SameBits(&before, &calc.solver.Nodes[80].Disp[2], sizeof before)) << c.text;
        EXPECT_EQ(NodeTableDifference(calc.solver.Nodes, Calculate(calc.params).nodes), "") << c.text;
    }
    host.SetBoxText(TBox::eT, "200");
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    EXPECT_EQ(calc.staticSolveCount, 2);
}

// The window's run reads its phase control after the pressure, and shows the legend at that phase as
// the headless calculation does.
TEST(CalculationPhaseTest, TheWindowsRunShowsItsPhase) {
    for (const char* text : {"по максимуму", "peak", "90", "-33.5"}) {
        THeadlessHost host;
        TCalcRun calc(".");
        calc.WriteDefaults(host);
        host.SetBoxText(TBox::Ew, "107.8015");
        host.phaseText = text;
        TRecordingCanvas windowPicture, picture;
        calc.Run(host, windowPicture, PictureWidth, PictureHeight);
        const TCalculation run = Calculate(calc.params, picture, StartDiagrams, ParsePhase(text, "."));
        EXPECT_EQ(calc.phase, ParsePhase(text, ".")) << text;
        for (int i = 0; i < DiagramCount; ++i) {
            EXPECT_EQ(LegendCaption(i, run.maxima[i], "."), host.boxes[i].caption) << text;
            EXPECT_EQ(calc.maxima[i], run.maxima[i]) << text;
        }
        EXPECT_TRUE(SamePicture(picture, windowPicture)) << text;
        EXPECT_EQ(calc.phaseAngle.InDegrees(), run.phase.InDegrees()) << text;
    }
}

} // namespace

// The report's extremes name the first node of a tie, as its note says: node 0 before node N (the two
// faces of the cut, the same point of the ring), and node 0 for a ring at rest, where all are zero.
TEST(RingExtremesTest, ATieNamesTheFirstNode) {
    const int N = 160;
    std::vector<TNodeRec> nodes(N + 1);
    for (TNodeRec& node : nodes) node.SegAngles[1] = 2 * Pi / N;
    const auto atRest = RingExtremes(nodes, N);
    for (std::size_t i = 0; i < ResultQuantities.size(); ++i) {
        EXPECT_EQ(atRest[i].node, 0) << ResultQuantities[i].label;
        EXPECT_EQ(atRest[i].magnitude, 0) << ResultQuantities[i].label;
    }
    // Every quantity as large at node 0 as at node N, and at node 40 between them.
    for (int j : {0, 40, N}) {
        for (const TResultQuantity& q : ResultQuantities) {
            TComplex* values = q.array == TResultArray::Disp ? nodes[j].Disp : nodes[j].Force;
            values[q.component] = {j == 40 ? -2.5 : 2.5, 0};
        }
    }
    const auto tied = RingExtremes(nodes, N);
    for (std::size_t i = 0; i < ResultQuantities.size(); ++i) {
        EXPECT_EQ(tied[i].node, 0) << ResultQuantities[i].label;
        EXPECT_EQ(tied[i].angle, 0) << ResultQuantities[i].label;
        EXPECT_EQ(tied[i].magnitude, 2.5) << ResultQuantities[i].label;
    }
}
