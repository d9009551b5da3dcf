#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

#include "cli/Cli.h"
#include "view/Calculation.h"
#include "view/HeadlessHost.h"
#include "view/RecordingCanvas.h"
#include "view/ResultList.h"

namespace {

struct TCliResult {
    int status;
    std::string out, err;
};

TCliResult Cli(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The list window's lines for the same texts in the boxes.
std::vector<std::string> WindowLines(const std::vector<std::pair<TBox, std::string>>& texts) {
    THeadlessHost host;
    TCalcRun calc(".");
    calc.WriteDefaults(host);
    for (const auto& [box, text] : texts) host.SetBoxText(box, text);
    TRecordingCanvas canvas;
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    return ResultListLines(calc.solver.Nodes, calc.params.N, ".");
}

TEST(CliTest, ListEqualsTheListWindow) {
    const TCliResult byDefault = Cli({});
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    EXPECT_EQ(Lines(byDefault.out), WindowLines({}));
    EXPECT_EQ(Lines(byDefault.out).size(), 163u);

    const TCliResult changed = Cli({"--list", "--w", "107.5", "--P=-250", "--R", "1.5", "--Q", "12", "--E", "2.05e11"});
    ASSERT_EQ(changed.status, 0) << changed.err;
    EXPECT_EQ(
        Lines(changed.out),
        WindowLines(
            {{TBox::Ew, "107.5"}, {TBox::eT, "-250"}, {TBox::e6, "1.5"}, {TBox::e7, "12"}, {TBox::e3, "2.05e11"}}));
}

TEST(CliTest, LegendCaptions) {
    const TCliResult r = Cli({"--legend"});
    ASSERT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 7), "W b  - ");
    EXPECT_EQ(lines[3].substr(0, 7), "M n  - ");
    EXPECT_EQ(Lines(Cli({"--legend", "--w", "0.5"}).out)[2], "N b  - 0.00e+00");
}

TEST(CliTest, CsvRoundTripsTheDoubles) {
    const TCliResult r = Cli({"--csv", "--w", "38"});
    ASSERT_EQ(r.status, 0);
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 162u);
    EXPECT_EQ(lines[0].substr(0, 26), "n,x,y,Force0_re,Force0_im,");

    TRingParams params;
    params.w = 38;
    const TCalculation run = Calculate(params);
    ASSERT_FALSE(run.fault);
    for (int i = 0; i <= 160; ++i) {
        std::vector<double> values;
        std::istringstream row(lines[1 + i]);
        for (std::string field; std::getline(row, field, ',');) {
            double v;
            const auto res = std::from_chars(field.data(), field.data() + field.size(), v);
            ASSERT_TRUE(res.ec == std::errc() && res.ptr == field.data() + field.size()) << field;
            values.push_back(v);
        }
        ASSERT_EQ(values.size(), 3u + 24u);
        const TNodeRec& n = run.nodes[i];
        EXPECT_EQ(values[0], i);
        EXPECT_EQ(values[1], n.Pos[0]);
        EXPECT_EQ(values[2], n.Pos[1]);
        for (int q = 0; q < 6; ++q) {
            EXPECT_EQ(values[3 + 2 * q], n.Force[q].re) << i << " " << q;
            EXPECT_EQ(values[4 + 2 * q], n.Force[q].im) << i << " " << q;
            EXPECT_EQ(values[15 + 2 * q], n.Disp[q].re) << i << " " << q;
            EXPECT_EQ(values[16 + 2 * q], n.Disp[q].im) << i << " " << q;
        }
    }
}

TEST(CliTest, SweepAndResonances) {
    const TCliResult sweep = Cli({"--sweep", "0:600:7", "--threads", "2"});
    ASSERT_EQ(sweep.status, 0) << sweep.err;
    const auto lines = Lines(sweep.out);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "w\tWb_max\tVn_max\tNb_max\tMn_max\tWb_load_abs\tWb_load_phase\tWb_abs_max");
    EXPECT_EQ(lines[1], "0\t0\t0\t0\t0\t0\t0\t0"); // not solved, as in a run
    EXPECT_EQ(lines[2].substr(0, 4), "100\t");

    const TCliResult res = Cli({"--resonances", "1:600", "--P", "0"});
    ASSERT_EQ(res.status, 0) << res.err;
    EXPECT_EQ(Lines(res.out).size(), 6u);
}

TEST(CliTest, BadInputsAndTheirExitCodes) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* mention;
    };
    const std::string huge(5000, '9');
    const Case cases[] = {
        {{"--E", "abc"}, 2, "'abc'"},
        {{"--E"}, 2, "--E"},
        {{"--So", "1,5"}, 2, "'1,5'"},
        {{"--w", "nan"}, 2, "'nan'"},
        {{"--P", huge}, 2, "characters"},
        {{"--frequency", "3"}, 2, "--frequency"},
        {{"-w", "3"}, 2, "-w"},
        {{"--list", "--csv"}, 2, "only one output"},
        {{"--legend=1"}, 2, "takes no value"},
        {{"--sweep", "1:600:0"}, 2, "COUNT"},
        {{"--sweep", "1:600:-5"}, 2, "COUNT"},
        {{"--sweep", "1:600:100001"}, 2, "100000"},
        {{"--sweep", "1:600:99999999999999999999"}, 2, "whole number"},
        {{"--sweep", "600:1:10"}, 2, "reversed"},
        {{"--sweep", "-5:10:10"}, 2, "negative"},
        {{"--sweep", "1:600"}, 2, "FROM:TO:COUNT"},
        {{"--sweep", "1:x:5"}, 2, "'x'"},
        {{"--sweep", "5:5:3"}, 2, "COUNT 1"},
        {{"--resonances", "1:1e300"}, 2, "wider"},
        {{"--resonances", "10"}, 2, "FROM:TO"},
        {{"--threads", "0", "--sweep", "1:2:2"}, 2, "--threads"},
        {{"--R", "0"}, 3, "division by zero"},
        {{"--E", "1e300", "--So", "1e300", "--sweep", "1:10:3"}, 3, "loating point"},
        {{"--Q", "1e308", "--w", "38.13", "--csv"}, 3, "loating point"},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const std::string& a : c.args) name.append(a.substr(0, 30)).push_back(' ');
        const TCliResult r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << name;
        EXPECT_TRUE(r.out.empty()) << name; // nothing printed half
        EXPECT_NE(r.err.find(c.mention), std::string::npos) << name << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << name << ": " << r.err;
    }
}

TEST(CliTest, HelpAndVersion) {
    const TCliResult help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--sweep FROM:TO:COUNT"), std::string::npos);
    const TCliResult version = Cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("ringvib-cli ", 0), 0u);
}

} // namespace
