// The stresses and the design check on the command line: --stress adds columns after today's, which
// stay as they were; --check prints its lines with the verdict in a column of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "tests/InputCases.h"
#include "view/RecordingCanvas.h"
#include "view/ScreenGeometry.h"
#include "view/StressDiagram.h"
#include "view/StressList.h"

namespace {

std::vector<std::string> Fields(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, separator);) fields.push_back(field);
    return fields;
}

TEST(StressOutputTest, StressColumnsFollowTodaysColumnsUnchanged) {
    for (const char* output : {"--list", "--csv"}) {
        const TCliResult plain = Cli({output, "--section", "flat:0.02:0.03", "--P", "300"});
        const TCliResult stress = Cli({output, "--section", "flat:0.02:0.03", "--P", "300", "--stress"});
        ASSERT_EQ(stress.status, 0) << stress.err;
        const std::vector<std::string> a = Lines(plain.out), b = Lines(stress.out);
        ASSERT_EQ(a.size(), b.size()) << output;
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(b[i].substr(0, a[i].size()), a[i]) << output << i;
        if (std::string(output) == "--list") {
            EXPECT_EQ(b[0].substr(a[0].size()), "          sigma      sigma_amp      sigma_max");
            EXPECT_EQ(b[2].size(), a[2].size() + 45);
        } else {
            EXPECT_EQ(b[0].substr(a[0].size()), ",sigma,sigma_amp,sigma_static,sigma_max");
            // The static stress of the pressure: -P R / So = -300 / 6e-4.
            EXPECT_EQ(CliNumber(Fields(b[1], ',').at(Fields(a[1], ',').size() + 2)), -300 / 6e-4);
        }
    }
    EXPECT_EQ(Cli({"--stress"}).status, 2);
    EXPECT_EQ(Cli({"--stress", "--section", "round:0.05", "--legend"}).err,
              "ringvib-cli: --stress: only for --list and --csv (--legend was given)\n");
}

TEST(StressOutputTest, NodeStressesAtThePhaseAndOverThePeriod) {
    TPhaseAngle zero;
    TRingParams params;
    params.Section = {TSectionShape::Flat, {0.02, 0.03, 0, 0}, false};
    // In quadrature with the force: the axial force 1e6 at every fibre, the moment about n 2e6 at the
    // fibres, the outer stretched: 3e6 there and -1e6 inside, shown at 90 degrees as -Im.
    TNodeRec node{};
    node.Force[0] = {0, 600};
    node.Force[4] = {0, 6};
    const std::vector<TNodeStress> s = NodeStresses({node}, params, zero);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].shown, 0);
    EXPECT_NEAR(s[0].amplitude, 3e6, 1e-6);
    EXPECT_NEAR(s[0].total, 100 / 0.006 + 3e6, 1e-6);
    EXPECT_NEAR(NodeStresses({node}, params, TPhaseAngle::Degrees(90))[0].shown, -3e6, 1e-6);
    EXPECT_NEAR(NodeStresses({node}, params, TPhaseAngle::Degrees(270))[0].shown, 3e6, 1e-6);
    params.Section = {};
    EXPECT_TRUE(NodeStresses({node}, params, zero).empty());
    // The window's CSV file: the columns after its own, the static stress in each line.
    EXPECT_EQ(AppendStressCsv("n,x (m)\r\n0,0\r\n", {{1.5, 2, 3}}, -4),
              "n,x (m),sigma (N/m^2),sigma_amp (N/m^2),sigma_static (N/m^2),sigma_max (N/m^2)\r\n0,0,1.5,2,-4,3\r\n");
    EXPECT_EQ(AppendStressCsv("n\r\n0\r\n", {}, -4), "n\r\n0\r\n");
    // No stresses leave a list as it is (the window's list of a typed section).
    std::vector<std::string> lines{"header", "", "line"};
    AppendStressColumns(lines, {}, ".");
    EXPECT_EQ(lines, (std::vector<std::string>{"header", "", "line"}));
}

TEST(StressOutputTest, HelpNamesTheNewOptionsEachOnItsOwn) {
    const std::string help = Cli({"--help"}).out;
    for (const char* option : {"--section SHAPE:DIMS\n", "--stress ", "--check ", "--safety-factor FACTOR\n",
                               "--allowable-stress STRESS\n", "--separation FRACTION\n"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

TEST(StressOutputTest, CheckPrintsThreeKindsOfLinesWithTheirVerdicts) {
    const TCliResult r = Cli({"--section", "flat:0.02:0.03", "--check"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 6u) << r.out;
    EXPECT_EQ(lines[0], "check\tvalue\trequired\tverdict\tnote");
    const char* names[] = {"buckling", "stress", "resonance in-plane bending", "resonance breathing",
                           "resonance out-of-plane bending"};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = Fields(lines[i], '\t');
        ASSERT_EQ(f.size(), 5u) << lines[i];
        EXPECT_EQ(f[0], names[i - 1]);
        EXPECT_TRUE(f[3] == "pass" || f[3] == "fail" || f[3] == "none") << lines[i];
    }
    // The free flat bar buckles out of its plane: (n^2 - 1)^2 / (n^2 + k) E Jb / R^3 at n = 2 with
    // Jb = 2e-8 and k = E Jb / (G Jk) = 0.5587, 8292 N/m over 100 N/m; no allowable stress: no verdict;
    // the exit status stays 0 whatever the verdicts.
    EXPECT_EQ(Fields(lines[1], '\t')[1], "82.92");
    EXPECT_NE(lines[1].find("out-of-plane, n = 2"), std::string::npos) << lines[1];
    EXPECT_EQ(Fields(lines[1], '\t')[3], "pass");
    EXPECT_EQ(Fields(lines[2], '\t')[3], "none");
    const TCliResult failing = Cli({"--section", "flat:0.02:0.03", "--check", "--P", "20000", "--allowable-stress",
                                    "1e6", "--safety-factor", "2"});
    ASSERT_EQ(failing.status, 0);
    EXPECT_EQ(Fields(Lines(failing.out)[1], '\t')[3], "fail");
    EXPECT_EQ(Fields(Lines(failing.out)[1], '\t')[2], "2");
    EXPECT_EQ(Fields(Lines(failing.out)[2], '\t')[3], "fail");
    EXPECT_EQ(Fields(Lines(failing.out)[2], '\t')[2], "1e+06");
    // The required separation reaches its lines.
    EXPECT_EQ(Fields(Lines(Cli({"--check", "--separation", "0.01"}).out)[3], '\t')[2], "0.01");
    // A ring held in its plane has no out-of-plane line.
    EXPECT_EQ(Lines(Cli({"--check", "--support", "in-plane"}).out).size(), 5u);
}

TEST(StressDiagramTest, ItsLargestValueLiesAFifthOfTheRadiusOutside) {
    TRingParams params;
    std::vector<TNodeRec> nodes;
    BuildRingModel(nodes, params, params.w);
    std::vector<TNodeStress> stresses(nodes.size());
    stresses[40].shown = 2e8;   // a tension at the quarter: outside the ring
    stresses[120].shown = -1e8; // a compression, half as far, inside
    EXPECT_EQ(StressDiagramMaximum(stresses), 2e8);
    EXPECT_EQ(StressLegendCaption(2e8, ","), "σ  - 2,00e+08");
    TRecordingCanvas canvas;
    DrawStressDiagram(canvas, 600, 600, params, nodes, stresses);
    ASSERT_EQ(canvas.lines.size(), 160u);
    const TScreenGeometry g = ScreenGeometry(600, 600, params.R);
    auto radius = [&](TPixel p) { return std::hypot(double(p.x - g.cx), double(p.y - g.cy)); };
    EXPECT_NEAR(radius(canvas.lines[39].to), 1.2 * g.s * params.R, 1.5);
    EXPECT_NEAR(radius(canvas.lines[119].to), 0.9 * g.s * params.R, 1.5);
    EXPECT_NEAR(radius(canvas.lines[79].to), g.s * params.R, 1.5);
    EXPECT_EQ(canvas.lines[0].color, StressDiagramColor);
}

} // namespace
