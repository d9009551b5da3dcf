// The outputs of the family a force excites: with a force across the plane the legend, the diagrams,
// the result list, its CSV table and the command line show the quantities out of the plane, each
// read from its own component with its own sign; with a force in the plane exactly the specified set.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "cli/Cli.h"
#include "tests/InputCases.h"
#include "view/Calculation.h"
#include "view/Csv.h"
#include "view/CurveText.h"
#include "view/Drawing.h"
#include "view/HeadlessHost.h"
#include "view/RecordingCanvas.h"
#include "view/ResultList.h"

namespace {

// A node whose twelve amplitudes are all different and all tell where they come from: Force[c] has
// the real part c + 1 (times the node's factor), Disp[c] -(c + 1) / 1000, so a column that reads the
// wrong component, array or sign shows another number.
TNodeRec MarkedNode(double factor) {
    TNodeRec node{};
    for (int c = 0; c < 6; ++c) {
        node.Force[c] = MakeComplex(factor * (c + 1), 0.5);
        node.Disp[c] = MakeComplex(-factor * (c + 1) / 1000, 0.25);
    }
    return node;
}

std::vector<TNodeRec> MarkedNodes(int N) {
    std::vector<TNodeRec> nodes;
    for (int j = 0; j <= N; ++j) nodes.push_back(MarkedNode(j == N / 2 ? 3.0 : 1.0 + j / 1000.0));
    return nodes;
}

TEST(OutOfPlaneQuantitiesTest, TheForceChoosesTheFamily) {
    EXPECT_EQ(QuantitiesOf(TForceDirection::Radial).data(), ResultQuantities.data());
    EXPECT_EQ(QuantitiesOf(TForceDirection::Tangential).data(), ResultQuantities.data());
    EXPECT_EQ(QuantitiesOf(TForceDirection::Normal).data(), OutOfPlaneQuantities.data());
    EXPECT_STREQ(LoadDisplacement(TForceDirection::Radial).label, "Wb");
    EXPECT_STREQ(LoadDisplacement(TForceDirection::Normal).label, "Wn");
}

TEST(OutOfPlaneQuantitiesTest, EachFamilyIsAWholeTable) {
    for (TQuantityTable table : {QuantitiesOf(TForceDirection::Radial), QuantitiesOf(TForceDirection::Normal)}) {
        std::set<int> columns;
        std::set<std::pair<int, int>> amplitudes;
        for (std::size_t i = 0; i < table.size(); ++i) {
            columns.insert(table[i].listColumn);
            amplitudes.insert({static_cast<int>(table[i].array), table[i].component});
            // The diagrams come first and only they have a legend box, in the box's colour.
            EXPECT_EQ(std::string(table[i].legendHint).empty(), i >= DiagramCount) << table[i].label;
            if (i < DiagramCount) {
                EXPECT_EQ(table[i].color, ResultQuantities[i].color) << table[i].label;
            }
        }
        EXPECT_EQ(columns.size(), table.size());
        EXPECT_EQ(*columns.rbegin(), static_cast<int>(table.size()) - 1);
        EXPECT_EQ(amplitudes.size(), table.size()) << "two quantities read the same amplitude";
    }
    // The two families share no amplitude: a plane ring does not couple them.
    for (const TResultQuantity& in : ResultQuantities) {
        for (const TResultQuantity& out : OutOfPlaneQuantities)
            EXPECT_FALSE(in.array == out.array && in.component == out.component) << in.label << " " << out.label;
    }
}

TEST(OutOfPlaneQuantitiesTest, ListColumnsReadTheirOwnComponents) {
    const TNodeRec node = MarkedNode(1);
    // Nn = Force[1], Mb = Force[5], Mk = Force[3], Vb = Disp[5], Wn = Disp[1], Vk = Disp[3].
    const std::vector<double> expected{2, 6, 4, -6e-3, -2e-3, -4e-3};
    const std::vector<double> values = ResultLineValues(node, TPhaseAngle(), OutOfPlaneQuantities);
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t c = 0; c < expected.size(); ++c) EXPECT_DOUBLE_EQ(values[c], expected[c]) << c;
    // The in-plane list as specified: Nb, Mn, Vn, -Wb, Nk.
    const std::vector<double> inPlane = ResultLineValues(node, TPhaseAngle(), ResultQuantities);
    EXPECT_EQ(inPlane, (std::vector<double>{3, 5, -5e-3, 3e-3, 1}));

    EXPECT_EQ(
        ResultListHeader(OutOfPlaneQuantities),
        "     n      x             Nn             Mb             Mk             Vb             Wn             Vk");
    EXPECT_EQ(ResultListHeader(ResultQuantities), ResultListHeader());
    EXPECT_EQ(ResultLine(7, node, ".", TPhaseAngle(), OutOfPlaneQuantities).size(), 6 + 9 + 6 * 15u);
}

TEST(OutOfPlaneQuantitiesTest, CsvNamesAndCarriesTheFamilysColumns) {
    const std::vector<TNodeRec> nodes = MarkedNodes(4);
    const std::vector<std::string> lines = Lines(ResultCsv(nodes, 4, TPhaseAngle(), OutOfPlaneQuantities));
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "n,x (m),Nn (N),Mb (N*m),Mk (N*m),Vb (rad),Wn (m),Vk (rad)\r");
    EXPECT_EQ(lines[1], "0,0,2,6,4,-0.006,-0.002,-0.004\r");
    EXPECT_EQ(ResultCsv(nodes, 4, TPhaseAngle(), ResultQuantities), ResultCsv(nodes, 4, TPhaseAngle()));

    // The resonance curve names the displacement along its force.
    EXPECT_EQ(CurveText({}, ".", TForceDirection::Normal), "w\tWn_load_abs\tWn_abs_max\n");
    EXPECT_EQ(CurveText({}, ".", TForceDirection::Tangential), "w\tWk_load_abs\tWk_abs_max\n");
    EXPECT_EQ(CurveText({}, ".", TForceDirection::Radial), CurveText({}, "."));
    EXPECT_EQ(Lines(CurveCsv({}, TForceDirection::Normal))[0], "w (rad/s),|Wn| at the load (m),largest |Wn| (m)\r");
}

TEST(OutOfPlaneQuantitiesTest, LegendAndDiagramsFollowTheForce) {
    TRingParams params;
    params.N = 8;
    params.Force = TForceDirection::Normal;
    std::vector<TNodeRec> nodes = MarkedNodes(params.N);
    for (int j = 0; j <= params.N; ++j) {
        nodes[j].Pos[0] = params.R * std::sin(2 * Pi * j / params.N);
        nodes[j].Pos[1] = params.R * std::cos(2 * Pi * j / params.N);
        if (j > 0) nodes[j].SegAngles[1] = 2 * Pi / params.N;
    }
    THeadlessHost legend;
    for (auto& box : legend.boxes) box.checked = true;
    TRecordingCanvas canvas;
    const TDiagramMaxima M =
        DrawDiagrams(canvas, PictureWidth, PictureHeight, params, nodes, legend, ".", TPhaseAngle());
    // The load node carries three times the marks: W n = |Disp[1]|, V b = |Disp[5]|, M k = Force[3], M b = Force[5].
    EXPECT_DOUBLE_EQ(M[0], 6e-3);
    EXPECT_DOUBLE_EQ(M[1], 18e-3);
    EXPECT_DOUBLE_EQ(M[2], 12);
    EXPECT_DOUBLE_EQ(M[3], 18);
    EXPECT_EQ(legend.boxes[0].caption, "W n  - 6.00e-03");
    EXPECT_EQ(legend.boxes[1].caption, "V b  - 1.80e-02");
    EXPECT_EQ(legend.boxes[2].caption, "M k  - 1.20e+01");
    EXPECT_EQ(legend.boxes[3].caption, "M b  - 1.80e+01");
    // Drawn as computed: the displacement along -n at every node lies inside the ring.
    EXPECT_LT(DiagramValue(0, nodes[3], TPhaseAngle(), OutOfPlaneQuantities), 0);
    EXPECT_GT(DiagramValue(3, nodes[3], TPhaseAngle(), OutOfPlaneQuantities), 0);
    ClearLegend(legend, OutOfPlaneQuantities);
    EXPECT_EQ(legend.boxes[2].caption, "M k");

    // A force in the plane keeps the specified legend.
    for (TForceDirection force : {TForceDirection::Radial, TForceDirection::Tangential}) {
        params.Force = force;
        DrawDiagrams(canvas, PictureWidth, PictureHeight, params, nodes, legend, ".", TPhaseAngle());
        EXPECT_EQ(legend.boxes[0].caption, "W b  - 9.00e-03");
        EXPECT_EQ(legend.boxes[3].caption, "M n  - 1.50e+01");
    }
}

TEST(OutOfPlaneQuantitiesTest, CommandLineShowsTheFamilyOfItsForce) {
    const TCliResult legend = Cli({"--legend", "--force", "normal"});
    ASSERT_EQ(legend.status, 0) << legend.err;
    const std::vector<std::string> captions = Lines(legend.out);
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions[0].substr(0, 7), "W n  - ");
    EXPECT_EQ(captions[3].substr(0, 7), "M b  - ");

    const TCliResult list = Cli({"--list", "--force", "normal"});
    ASSERT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(Lines(list.out)[0], ResultListHeader(OutOfPlaneQuantities));

    const TCliResult sweep = Cli({"--sweep", "100:110:2", "--force", "normal"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    EXPECT_EQ(Lines(sweep.out)[0], "w\tWn_max\tVb_max\tMk_max\tMb_max\tWn_load_abs\tWn_load_phase\tWn_abs_max");

    // Radial is the default, to the byte; tangential shows the same quantities.
    EXPECT_EQ(Cli({"--list", "--force", "radial"}).out, Cli({"--list"}).out);
    EXPECT_EQ(Lines(Cli({"--list", "--force", "tangential"}).out)[0], ResultListHeader());
    EXPECT_EQ(Cli({"--sweep", "100:110:2", "--force", "radial"}).out, Cli({"--sweep", "100:110:2"}).out);
}

} // namespace

namespace {

// The lines of the point force: drawn in its colour, 3 pixels wide.
std::vector<TRecordingCanvas::Line> ForceLines(const TRingParams& params) {
    std::vector<TNodeRec> nodes;
    BuildRingModel(nodes, params, params.w);
    TRecordingCanvas canvas;
    DrawScheme(canvas, PictureWidth, PictureHeight, params, nodes);
    std::vector<TRecordingCanvas::Line> force;
    for (const auto& line : canvas.lines) {
        if (line.color == ScreenPalette.force && line.width == 3) force.push_back(line);
    }
    return force;
}

TEST(SchemeForceTest, TheForceIsDrawnSoThatItsDirectionReads) {
    TRingParams params;
    std::vector<TNodeRec> nodes;
    BuildRingModel(nodes, params, params.w);
    const TPixel load =
        NodePoint(ScreenGeometry(PictureWidth, PictureHeight, params.R), nodes[LoadNodeIndex(params.N)]);

    // Radial: the shaft straight down from the load node towards the centre, then its two barbs.
    const auto radial = ForceLines(params);
    ASSERT_EQ(radial.size(), 3u);
    EXPECT_EQ(radial[0].from.x, load.x);
    EXPECT_EQ(radial[0].to.x, load.x);
    EXPECT_EQ(radial[0].to.y - radial[0].from.y, 40);

    // Tangential: a shaft along the ring (horizontal at the top), its tip to the left along +k.
    params.Force = TForceDirection::Tangential;
    const auto tangential = ForceLines(params);
    ASSERT_EQ(tangential.size(), 3u);
    EXPECT_EQ(tangential[0].from.y, tangential[0].to.y);
    EXPECT_LT(tangential[0].from.y, load.y) << "outside the ring";
    EXPECT_EQ(tangential[0].from.x - tangential[0].to.x, 70);
    EXPECT_EQ(tangential[1].from.x, tangential[0].to.x) << "the barbs at the left end";
    params.Q = -params.Q;
    EXPECT_EQ(ForceLines(params)[1].from.x, tangential[0].from.x) << "a negative force points right";
    params.Q = -params.Q;

    // Across the plane: a circle around the load node with a cross in it (into the picture), no shaft.
    params.Force = TForceDirection::Normal;
    const auto across = ForceLines(params);
    ASSERT_EQ(across.size(), 16u + 2u);
    for (std::size_t i = 0; i < 16; ++i) {
        const double r =
            std::hypot(static_cast<double>(across[i].to.x - load.x), static_cast<double>(across[i].to.y - load.y));
        EXPECT_NEAR(r, 10, 1) << i;
    }
    EXPECT_EQ(across[16].from, (TPixel{load.x - 7, load.y - 7}));
    EXPECT_EQ(across[16].to, (TPixel{load.x + 7, load.y + 7}));
    params.Q = -params.Q;
    EXPECT_EQ(ForceLines(params).size(), 16u + 16u) << "out of the picture: a circle with a dot";
}

} // namespace

namespace {

// The real ring: a force across the plane moves only its own family, which the outputs show.
TEST(OutOfPlaneQuantitiesTest, AForceAcrossThePlaneMovesOnlyTheQuantitiesShown) {
    TRingParams params;
    params.Force = TForceDirection::Normal;
    const TCalculation run = Calculate(params);
    ASSERT_FALSE(run.fault);
    const TDiagramMaxima inPlane = LegendMaxima(run.nodes, params.N, ResultQuantities);
    for (int i = 0; i < DiagramCount; ++i) {
        EXPECT_EQ(inPlane[i], 0) << ResultQuantities[i].label;
        EXPECT_GT(run.maxima[i], 0) << OutOfPlaneQuantities[i].label;
        EXPECT_EQ(run.maxima[i], LegendMaxima(run.nodes, params.N, OutOfPlaneQuantities)[i]);
    }
    params.Force = TForceDirection::Radial;
    const TCalculation radial = Calculate(params);
    const TDiagramMaxima outOfPlane = LegendMaxima(radial.nodes, params.N, OutOfPlaneQuantities);
    for (int i = 0; i < DiagramCount; ++i) EXPECT_EQ(outOfPlane[i], 0) << OutOfPlaneQuantities[i].label;
}

} // namespace
