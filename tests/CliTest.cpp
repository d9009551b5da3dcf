#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "cli/Cli.h"
#include "cli/Options.h"
#include "model/PressureTrace.h"
#include "model/Range.h"
#include "tests/InputCases.h"
#include "tests/NodeCompare.h"
#include "tests/TestFolder.h"
#include "view/Calculation.h"
#include "view/CaseFile.h"
#include "view/Csv.h"
#include "view/HeadlessHost.h"
#include "view/MeasuredCurve.h"
#include "view/NumberFormat.h"
#include "view/RecordingCanvas.h"
#include "view/ResultList.h"

namespace {

// The list window's lines for the same texts in the boxes.
std::vector<std::string> WindowLines(const std::vector<std::pair<TBox, std::string>>& texts) {
    THeadlessHost host;
    TCalcRun calc(".");
    calc.WriteDefaults(host);
    for (const auto& [box, text] : texts) host.SetBoxText(box, text);
    TRecordingCanvas canvas;
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    return ResultListLines(calc.solver.Nodes, calc.params.N, ".", TPhaseAngle());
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

// Each row of --sweep is the run of its frequency, as the window computes it: the legend's four maxima,
// the modulus and the phase of the displacement along the force at its node (the modulus times the
// cosine and the sine of the phase give its real and imaginary parts) and the largest modulus of that
// displacement on the ring; for a force in the plane and one across it, damped by a loss factor so that
// the phases lie all around the circle.
TEST(CliTest, EverySweepRowIsTheRunOfItsFrequency) {
    for (const TForceDirection force : {TForceDirection::Radial, TForceDirection::Normal}) {
        const char* name = force == TForceDirection::Radial ? "radial" : "normal";
        const TCliResult sweep = Cli({"--sweep", "30:480:4", "--eta", "0.05", "--force", name, "--threads", "2"});
        ASSERT_EQ(sweep.status, 0) << sweep.err;
        const auto lines = Lines(sweep.out);
        ASSERT_EQ(lines.size(), 5u) << name;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::vector<double> row;
            std::istringstream fields(lines[i]);
            for (std::string field; std::getline(fields, field, '\t');) row.push_back(CliNumber(field));
            ASSERT_EQ(row.size(), 8u) << lines[i];
            TRingParams params;
            params.Eta = 0.05;
            params.Force = force;
            params.w = row[0];
            EXPECT_EQ(params.w, 30 + 150 * (i - 1.0)) << name;
            const TCalculation run = Calculate(params);
            ASSERT_FALSE(run.fault) << name << " " << params.w;
            for (int k = 0; k < DiagramCount; ++k) EXPECT_EQ(row[1 + k], run.maxima[k]) << name << " " << params.w;
            const int component = ForceComponent(force);
            const TComplex u = run.nodes[LoadNodeIndex(params.N)].Disp[component];
            const double modulus = row[5], phase = row[6];
            EXPECT_EQ(modulus, CAbs(u)) << name << " " << params.w;
            EXPECT_NEAR(modulus * std::cos(phase), u.re, 1e-12 * modulus) << name << " " << params.w;
            EXPECT_NEAR(modulus * std::sin(phase), u.im, 1e-12 * modulus) << name << " " << params.w;
            double largest = 0;
            for (const TNodeRec& node : run.nodes) largest = std::max(largest, CAbs(node.Disp[component]));
            EXPECT_EQ(row[7], largest) << name << " " << params.w;
        }
    }
}

// --resonances prints the damping ratio of each resonance as its last column; the columns before it
// are those it has always printed, to the byte. A loss factor of 0.02 without node damping gives every
// in-plane resonance zeta = 0.01, and the amplitude at n = 2 falls by the ratio of the damping ratios.
TEST(CliTest, ResonancesEndWithTheirDampingRatio) {
    const TCliResult byDefault = Cli({"--resonances", "1:600", "--threads", "2"});
    ASSERT_EQ(byDefault.status, 0) << byDefault.err;
    const auto lines = Lines(byDefault.out);
    const std::vector<std::string> before{"w\tWb_load_abs",
                                          "38.08459\t1.704352357794588",
                                          "107.8015\t0.21824252018090456",
                                          "206.7632\t0.05138834230874276",
                                          "334.444\t0.016407833401433678",
                                          "490.6991\t0.006313287265352634"};
    ASSERT_EQ(lines.size(), before.size());
    EXPECT_EQ(lines[0], before[0] + "\tzeta");
    std::vector<double> zeta;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].substr(0, before[i].size() + 1), before[i] + '\t') << lines[i];
        zeta.push_back(CliNumber(lines[i].substr(before[i].size() + 1)));
    }
    EXPECT_NEAR(zeta[0], 1.099e-3, 0.01e-3); // n = 2: the nodes' translations and rotations, and tau

    const TCliResult eta =
        Cli({"--resonances", "1:600", "--eta", "0.02", "--damping-c", "0", "--damping-c-rot", "0", "--threads", "2"});
    ASSERT_EQ(eta.status, 0) << eta.err;
    const auto etaLines = Lines(eta.out);
    ASSERT_EQ(etaLines.size(), before.size());
    for (std::size_t i = 1; i < etaLines.size(); ++i) {
        const auto tab = etaLines[i].rfind('\t');
        EXPECT_NEAR(CliNumber(etaLines[i].substr(tab + 1)), 0.01, 2e-4) << etaLines[i];
    }
    const double fall = CliNumber(lines[1].substr(9)) / CliNumber(etaLines[1].substr(etaLines[1].find('\t') + 1));
    EXPECT_NEAR(fall / (0.01 / zeta[0]), 1, 0.02);
}

// --measured prints the peaks of a measured curve after the resonances, in "#" lines that leave the
// resonances' table as it is: here the curve the resonance window saves for a ring damped by a loss
// factor, laid beside the default ring's resonances. A bad file is refused naming its line.
TEST(CliTest, MeasuredPeaksBesideTheResonances) {
    TRingParams damped;
    damped.Eta = 0.02;
    damped.NodeDamp = 0;
    damped.NodeRotDamp = 0;
    const TFrequencyResponse response(damped);
    const TTemporaryFile file("rig.csv", CurveCsv(response.Sweep(EvenFrequencies(20, 520, 5001), 2)));
    const TCliResult plain = Cli({"--resonances", "30:120", "--threads", "2"});
    const TCliResult r = Cli({"--measured", file.Path(), "--resonances", "30:120", "--threads", "2"});
    ASSERT_EQ(r.status, CliOk) << r.err;
    ASSERT_EQ(r.out.substr(0, plain.out.size()), plain.out);
    const auto lines = Lines(r.out.substr(plain.out.size()));
    ASSERT_EQ(lines.size(), 4u) << r.out;
    const std::string name = std::filesystem::path(file.Path()).filename().string();
    EXPECT_EQ(lines[0], "# measured " + name + ": 2 peaks, zeta from the half-power band");
    EXPECT_EQ(lines[1], "# w\tWb_load_abs\tzeta");
    const std::vector<TMeasuredPeak> peaks = MeasuredPeaks(ReadMeasuredFile(file.Path()), 30, 120);
    ASSERT_EQ(peaks.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(lines[2 + i], "# " + ExactNumber(peaks[i].w) + '\t' + ExactNumber(peaks[i].amplitude) + '\t' +
                                    ExactNumber(peaks[i].damping));
        EXPECT_NEAR(peaks[i].damping, 0.01, 4e-4);
    }
    const TCliResult none = Cli({"--measured", file.Path(), "--resonances", "130:150"});
    EXPECT_NE(none.out.find("\n# measured " + name + ": no peak between 130 and 150 rad/s\n"), std::string::npos)
        << none.out;

    const TTemporaryFile bad("bad.csv", "f (Hz),A\n1,1\n2,x\n3,1\n");
    const TCliResult refused = Cli({"--measured", bad.Path(), "--resonances", "30:120"});
    EXPECT_EQ(refused.status, CliUsageError);
    EXPECT_EQ(refused.out, "");
    EXPECT_NE(refused.err.find(": line 3: \"x\" is not a number"), std::string::npos) << refused.err;
    const TCliResult alone = Cli({"--measured", file.Path(), "--sweep", "1:2:3"});
    EXPECT_EQ(alone.status, CliUsageError);
    EXPECT_NE(alone.err.find("--measured: needs --resonances FROM:TO"), std::string::npos) << alone.err;
}

// The pressure sweep prints the traced frequencies of the model's own trace, stops the curves at the
// critical pressure with a note, and names the crossings with w.
TEST(CliTest, PressureSweep) {
    // The ring held in its plane: the in-plane family alone, as the output has always been.
    const TCliResult r =
        Cli({"--support", "in-plane", "--pressure-sweep", "20000:45000:6", "--resonances", "1:100", "--w", "90"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    TRingParams params;
    params.w = 90;
    const TPressureTrace trace = TracePressure(params, 1, 100, EvenFrequencies(20000, 45000, 6));
    ASSERT_EQ(trace.modes.size(), 2u);
    ASSERT_EQ(trace.modes[0].points.size(), 4u); // 20000 .. 35000, below P2 = 37800
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0], "P\tw2\tw3");
    for (std::size_t k = 0; k < 4; ++k) {
        std::ostringstream row;
        row << std::to_string(20000 + 5000 * k);
        for (const TTracedMode& m : trace.modes) {
            char buffer[32];
            row << '\t' << std::string(buffer, std::to_chars(buffer, buffer + 32, m.points[k].w).ptr);
        }
        EXPECT_EQ(lines[1 + k], row.str()) << k;
    }
    EXPECT_EQ(lines[5], "40000\t-\t-");
    EXPECT_EQ(lines[6], "45000\t-\t-");
    EXPECT_NE(lines[7].find("P2 = 4 E Jn / R^3 = 37800 N/m"), std::string::npos) << lines[7];
    EXPECT_NE(lines[7].find("3 E Jn / R^3 = 28350 N/m"), std::string::npos) << lines[7];
    EXPECT_EQ(lines[8], "# w2 stops at P = 40000: the pressure reaches the critical P2, the ring buckles");
    const std::vector<TPressureCrossing> crossings = Crossings(trace, 90);
    ASSERT_EQ(crossings.size(), 1u);
    EXPECT_EQ(lines.back().rfind("# crosses w = 90 rad/s: P = ", 0), 0u) << lines.back();
    EXPECT_NE(lines.back().find(", n = 3"), std::string::npos) << lines.back();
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
        {{"--pressure-sweep", "0:100:5"}, 2, "needs --resonances"},
        {{"--pressure-sweep", "0:100:5", "--sweep", "1:2:2"}, 2, "only one output"},
        {{"--pressure-sweep", "100:0:5", "--resonances", "1:600"}, 2, "reversed"},
        {{"--pressure-sweep", "0:100:1002", "--resonances", "1:600"}, 2, "1001"},
        {{"--pressure-sweep", "0:100", "--resonances", "1:600"}, 2, "FROM:TO:COUNT"},
        {{"--pressure-sweep", "5:5:3", "--resonances", "1:600"}, 2, "COUNT 1"},
        {{"--pressure-sweep", "0:100:5", "--resonances", "600:1"}, 2, "reversed"},
        {{"--pressure-sweep", "0:y:5", "--resonances", "1:600"}, 2, "'y'"},
        {{"--phase", "abc"}, 2, "--phase: 'abc'"},
        {{"--phase", "1e999", "--legend"}, 2, "--phase"},
        {{"--phase"}, 2, "--phase"},
        {{"--phase", "30", "--csv"}, 2, "only for --list, --legend and --save-case (--csv"},
        {{"--csv", "--phase=peak"}, 2, "only for --list, --legend and --save-case (--csv"},
        {{"--phase", "peak", "--sweep", "1:2:2"}, 2, "--sweep"},
        {{"--phase", "0", "--resonances", "1:2"}, 2, "--resonances"},
        {{"--phase", "0", "--pressure-sweep", "0:1:2", "--resonances", "1:2"}, 2, "--pressure-sweep"},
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
    EXPECT_NE(help.out.find("--pressure-sweep FROM:TO:COUNT --resonances WFROM:WTO"), std::string::npos);
    EXPECT_NE(help.out.find("--pressure-load KIND"), std::string::npos);
    for (const TPressureLoadCase& k : PressureLoadCases) EXPECT_NE(help.out.find(k.name), std::string::npos) << k.name;
    const TCliResult version = Cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("ringvib-cli ", 0), 0u);
}

// Each parameter option on its own reaches its own input: the node table equals, to the bit, that of
// the window's run with that one box changed, and the window's run stored the value in the input's
// own parameter. An option feeding another parameter, or none, fails here.
TEST(CliTest, EveryParameterOptionReachesItsInput) {
    const TWindowRun defaults = WindowRun();
    for (const TInputCase& c : InputCases) {
        const TWindowRun window = WindowRun(c.box, c.changed);
        ASSERT_EQ(window.params.*c.member, ParseNumber(c.changed)) << c.name;
        ASSERT_NE(NodeTableDifference(window.nodes, defaults.nodes), "") << c.name << ": changes nothing";
        const std::vector<std::string> spellings[] = {{c.option, c.changed, "--csv"},
                                                      {std::string(c.option) + "=" + c.changed, "--csv"}};
        for (const std::vector<std::string>& args : spellings) {
            const TCliResult r = Cli(args);
            ASSERT_EQ(r.status, CliOk) << args[0] << ": " << r.err;
            EXPECT_EQ(CsvDifference(r.out, window.nodes), "") << args[0];
        }
    }
}

// The same for each field of a case file: a case of the defaults with one field changed runs as the
// window does with that box changed.
TEST(CliTest, EveryCaseFieldReachesItsInput) {
    for (const TInputCase& c : InputCases) {
        const TTemporaryFile file(std::string(c.caseKey) + ".json", CaseText({{c.caseKey, c.changed}}));
        const TCliResult r = Cli({"--case", file.Path(), "--csv"});
        ASSERT_EQ(r.status, CliOk) << c.name << ": " << r.err;
        EXPECT_EQ(CsvDifference(r.out, WindowRun(c.box, c.changed).nodes), "") << c.caseKey;
    }
}

// A negative section, stiffness, density or radius is refused as an option and in a case file, with
// one line naming the option, or the file and the field; nothing is printed. The force, the
// frequency and the pressure take a negative value, and zero of either sign is no negative value.
TEST(CliTest, NegativeConstantsAreRefusedWhereverTheyComeFrom) {
    for (const TInputCase& c : InputCases) {
        for (const char* text : {"-1", "-1e-300"}) {
            const std::string name = std::string(c.option) + " " + text;
            const TCliResult option = Cli({c.option, text, "--legend"});
            const TTemporaryFile file(std::string(c.caseKey) + ".json", CaseText({{c.caseKey, text}}));
            const TCliResult inCase = Cli({"--case", file.Path(), "--legend"});
            if (!c.negativeRefused) {
                EXPECT_EQ(option.status, CliOk) << name << ": " << option.err;
                EXPECT_EQ(inCase.status, CliOk) << name << ": " << inCase.err;
                continue;
            }
            EXPECT_EQ(option.status, CliUsageError) << name;
            EXPECT_EQ(option.out, "") << name;
            EXPECT_EQ(option.err.rfind(std::string("ringvib-cli: ") + c.option + ": must not be negative (", 0), 0u)
                << name << ": " << option.err;
            EXPECT_EQ(std::count(option.err.begin(), option.err.end(), '\n'), 1) << name;

            EXPECT_EQ(inCase.status, CliUsageError) << name;
            EXPECT_EQ(inCase.out, "") << name;
            EXPECT_EQ(inCase.err.rfind("ringvib-cli: --case " + ShortenForMessage(file.Path()) + ": the field \"" +
                                           c.caseKey + "\" must not be negative (",
                                       0),
                      0u)
                << name << ": " << inCase.err;
            EXPECT_EQ(std::count(inCase.err.begin(), inCase.err.end(), '\n'), 1) << name;
        }
        // Zero keeps its meaning: a rigid or massless ring, or a fault for a zero radius, never a refusal.
        for (const char* zero : {"0", "-0"}) {
            const TCliResult r = Cli({c.option, zero, "--legend"});
            EXPECT_NE(r.status, CliUsageError) << c.option << " " << zero << ": " << r.err;
        }
    }
    // A refused value given twice is refused at the first; a later option does not mend it.
    EXPECT_EQ(Cli({"--R", "-1", "--R", "1"}).status, CliUsageError);
    // The refusal holds for every output, the sweeps too.
    for (const std::vector<std::string>& output : {std::vector<std::string>{"--sweep", "1:10:3"},
                                                   {"--resonances", "1:100"},
                                                   {"--pressure-sweep", "0:100:3", "--resonances", "1:100"}}) {
        std::vector<std::string> args{"--d", "-7800"};
        args.insert(args.end(), output.begin(), output.end());
        EXPECT_EQ(Cli(args).status, CliUsageError) << output[0];
    }
}

// --phase shows the list and the legend at an instant of the period: 0 in any spelling is today's
// output byte for byte, any other angle and "peak" what the window shows at that phase.
TEST(CliTest, PhaseOfTheListAndTheLegend) {
    for (const char* output : {"--list", "--legend"}) {
        const TCliResult today = Cli({output, "--w", "107.5"});
        ASSERT_EQ(today.status, 0) << today.err;
        for (const std::vector<std::string>& zero :
             {std::vector<std::string>{"--phase", "0"}, {"--phase=-0"}, {"--phase", "360"}, {"--phase", "-720.0"}}) {
            std::vector<std::string> args{output, "--w", "107.5"};
            args.insert(args.end(), zero.begin(), zero.end());
            EXPECT_EQ(Cli(args).out, today.out) << output << " " << zero[0];
        }
    }
    TRingParams params;
    params.w = 107.8015;
    for (const TPhase& phase : {TPhase{true, 0}, TPhase{false, 90}, TPhase{false, -33.5}}) {
        const std::string text = phase.peak ? "peak" : ExactNumber(phase.degrees);
        const TCalculation run = Calculate(params, phase);
        const TCliResult list = Cli({"--w", "107.8015", "--phase", text});
        ASSERT_EQ(list.status, 0) << list.err;
        EXPECT_EQ(Lines(list.out), ResultListLines(run.nodes, params.N, ".", run.phase)) << text;
        EXPECT_NE(list.out, Cli({"--w", "107.8015"}).out) << text;
        const auto legend = Lines(Cli({"--w", "107.8015", "--legend", "--phase", text}).out);
        ASSERT_EQ(legend.size(), 4u) << text;
        for (int i = 0; i < DiagramCount; ++i) EXPECT_EQ(legend[i], LegendCaption(i, run.maxima[i], ".")) << text;
    }
    // At the n = 3 resonance the peak phase shows the loaded node at its full |Wb| of 0.218 m.
    const std::string wb = Lines(Cli({"--w", "107.8015", "--phase", "peak", "--legend"}).out)[0];
    ASSERT_EQ(wb.rfind("W b  - ", 0), 0u) << wb;
    const double shown = ParseNumber(wb.substr(7), ".");
    EXPECT_GE(shown, 0.218) << wb;
    EXPECT_LE(shown, 0.229) << wb;
}

// A case of version 2 carries its phase to --list and --legend; --phase overrides it, after the case
// or before it; --csv writes the complex amplitudes whatever the case's phase.
TEST(CliTest, CaseFilesCarryThePhase) {
    TCase c;
    c.params.w = 107.8015;
    c.phase = TPhase{true, 0};
    const TTemporaryFile file("peak.json", WriteCase(c));
    const std::string peak = Cli({"--w", "107.8015", "--phase", "peak", "--legend"}).out;
    const std::string zero = Cli({"--w", "107.8015", "--legend"}).out;
    ASSERT_NE(peak, zero);
    EXPECT_EQ(Cli({"--case", file.Path(), "--legend"}).out, peak);
    EXPECT_EQ(Cli({"--case", file.Path(), "--phase", "0", "--legend"}).out, zero);
    EXPECT_EQ(Cli({"--phase", "0", "--case", file.Path(), "--legend"}).out, zero);
    EXPECT_EQ(Cli({"--case", file.Path(), "--csv"}).out, Cli({"--w", "107.8015", "--csv"}).out);
    // A case of version 1 has no phase: today's output.
    const TTemporaryFile old("old.json", CaseText({{"w_rad_per_s", "107.8015"}}));
    EXPECT_EQ(Cli({"--case", old.Path(), "--legend"}).out, zero);
}

// The pressures of a pressure sweep are the decimal steps of its range, printed in their shortest
// form, and a crossing has the seven significant digits of the resonances.
TEST(CliTest, PressureSweepPrintsCleanNumbers) {
    const TCliResult r = Cli({"--support", "in-plane", "--pressure-sweep", "-37800:35910:51", "--resonances", "1:600"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    const std::vector<double> pressures = RangeValues(TRange{-37800, 35910, 51});
    ASSERT_GE(lines.size(), 52u);
    for (std::size_t k = 0; k < pressures.size(); ++k)
        EXPECT_EQ(lines[1 + k].substr(0, lines[1 + k].find('\t')), ExactNumber(pressures[k])) << k;
    EXPECT_EQ(lines[42].rfind("22642.2\t", 0), 0u) << lines[42];
    EXPECT_EQ(lines[1 + 30].rfind("6426\t", 0), 0u) << lines[31];

    TRingParams params;
    const std::vector<TPressureCrossing> crossings = Crossings(TracePressure(params, 1, 600, pressures), params.w);
    ASSERT_EQ(crossings.size(), 1u);
    const std::string crossing = "# crosses w = 354 rad/s: P = " + SignificantNumber(crossings[0].P, 7) + ", n = 5";
    EXPECT_EQ(lines.back(), crossing);
    EXPECT_EQ(lines.back(), "# crosses w = 354 rad/s: P = -28320.15, n = 5");
}

// --pressure-load reaches the run with its own kind: the node table equals, to the bit, the window's
// run with that kind chosen, for both spellings of the option and for the field of a case file; the
// kinds differ from each other, so an option feeding another kind fails here.
TEST(CliTest, EveryKindOfPressureReachesItsRun) {
    const TTemporaryFile centralCase("central case.json", CaseText({{"P_N_per_m", KindPressure}}, "central"));
    std::vector<std::vector<TNodeRec>> seen;
    for (const TPressureLoadCase& k : PressureLoadCases) {
        const TWindowRun window = WindowRun(TBox::eT, KindPressure, k.kind);
        ASSERT_EQ(window.params.PressureLoad, k.kind) << k.name;
        for (const std::vector<TNodeRec>& other : seen)
            ASSERT_NE(NodeTableDifference(window.nodes, other), "") << k.name << ": the same as another kind";
        seen.push_back(window.nodes);
        const TTemporaryFile file(std::string(k.name) + ".json", CaseText({{"P_N_per_m", KindPressure}}, k.name));
        const std::vector<std::string> spellings[] = {
            {"--pressure-load", k.name, "--P", KindPressure, "--csv"},
            {std::string("--pressure-load=") + k.name, "--P", KindPressure, "--csv"},
            {"--case", file.Path(), "--csv"},
            // An option overrides the file's kind, after the case or before it.
            {"--case", centralCase.Path(), "--pressure-load", k.name, "--csv"},
            {"--pressure-load", k.name, "--case", centralCase.Path(), "--csv"},
        };
        for (const std::vector<std::string>& args : spellings) {
            const TCliResult r = Cli(args);
            ASSERT_EQ(r.status, CliOk) << k.name << " " << args[0] << ": " << r.err;
            EXPECT_EQ(CsvDifference(r.out, window.nodes), "") << k.name << " " << args[0];
        }
    }
    // A case file without the kind (version 1) is a pressure of fixed direction.
    const TTemporaryFile old("old.json", CaseText({{"P_N_per_m", KindPressure}}));
    const TCliResult r = Cli({"--case", old.Path(), "--csv"});
    ASSERT_EQ(r.status, CliOk) << r.err;
    EXPECT_EQ(CsvDifference(r.out, WindowRun(TBox::eT, KindPressure).nodes), "");
}

// Every output follows the kind, and without the option every output is that of --pressure-load
// fixed; with P = 0 the three kinds give the same bytes.
TEST(CliTest, EveryOutputFollowsTheKindOfPressure) {
    const std::vector<std::string> outputs[] = {
        {"--list"},
        {"--csv"},
        {"--legend"},
        {"--sweep", "30:120:4"},
        {"--resonances", "1:150"},
        {"--pressure-sweep", "0:20000:3", "--resonances", "1:150"},
    };
    for (const std::vector<std::string>& output : outputs) {
        auto run = [&](std::vector<std::string> args) {
            // Near the triangular mode, where the kind shows even in the legend's three digits.
            args.insert(args.end(), {"--w", "100"});
            args.insert(args.end(), output.begin(), output.end());
            const TCliResult r = Cli(args);
            EXPECT_EQ(r.status, CliOk) << output[0] << ": " << r.err;
            return r.out;
        };
        const std::string plain = run({"--P", KindPressure});
        EXPECT_EQ(run({"--P", KindPressure, "--pressure-load", "fixed"}), plain) << output[0];
        const std::string follower = run({"--P", KindPressure, "--pressure-load", "follower"});
        const std::string central = run({"--P", KindPressure, "--pressure-load", "central"});
        EXPECT_NE(follower, plain) << output[0];
        EXPECT_NE(central, plain) << output[0];
        EXPECT_NE(central, follower) << output[0];
        if (output[0] == "--pressure-sweep") continue; // its note names the kind whatever the pressure
        const std::string unloaded = run({"--P", "0"});
        for (const char* kind : {"follower", "central"})
            EXPECT_EQ(run({"--P", "0", "--pressure-load", kind}), unloaded) << output[0] << " " << kind;
    }
}

// The pressure sweep of each kind stops at that kind's critical pressure and names the others'; the
// traced oval and triangular modes follow w_n(P)^2 = w_n(0)^2 (1 - P / P_n) of the kind.
TEST(CliTest, PressureSweepOfEachKind) {
    const struct {
        const char* kind;
        const char* critical; // the note's critical pressure
        std::vector<const char*> others;
        double factors[2]; // P_n / (E Jn / R^3), n = 2 and 3
    } kinds[] = {
        {"follower",
         "# critical pressure P2 = 3 E Jn / R^3 = 28350 N/m (a follower pressure; ",
         {"a pressure of fixed direction buckles the ring at 4 E Jn / R^3 = 37800 N/m",
          "a central pressure at 4.5 E Jn / R^3 = 42525 N/m"},
         {3, 8}},
        {"central",
         "# critical pressure P2 = 4.5 E Jn / R^3 = 42525 N/m (a central pressure; ",
         {"a pressure of fixed direction buckles the ring at 4 E Jn / R^3 = 37800 N/m",
          "a follower pressure at 3 E Jn / R^3 = 28350 N/m"},
         {4.5, 64.0 / 7}},
    };
    const double unit = 2.1e11 * 4.5e-8; // E Jn / R^3 of the default ring, N/m
    for (const auto& k : kinds) {
        const TCliResult r = Cli({"--support", "in-plane", "--pressure-load", k.kind, "--pressure-sweep", "0:25515:10",
                                  "--resonances", "1:150"});
        ASSERT_EQ(r.status, CliOk) << k.kind << ": " << r.err;
        const auto lines = Lines(r.out);
        ASSERT_GE(lines.size(), 12u) << r.out;
        EXPECT_EQ(lines[0], "P\tw2\tw3") << k.kind;
        EXPECT_EQ(lines[11].rfind(k.critical, 0), 0u) << lines[11];
        for (const char* other : k.others) EXPECT_NE(lines[11].find(other), std::string::npos) << lines[11];
        double w0[2] = {0, 0};
        for (std::size_t row = 1; row <= 10; ++row) {
            std::istringstream fields(lines[row]);
            double P = 0, w[2] = {0, 0};
            fields >> P >> w[0] >> w[1];
            ASSERT_TRUE(fields) << k.kind << ": " << lines[row];
            for (int m = 0; m < 2; ++m) {
                if (row == 1) w0[m] = w[m];
                const double law = 1 - P / (k.factors[m] * unit);
                EXPECT_NEAR(w[m] * w[m] / (w0[m] * w0[m]), law, 1e-3) << k.kind << " n = " << m + 2 << " P = " << P;
            }
        }
    }
    // Beyond the follower's critical pressure its curves stop, where those of fixed direction go on.
    const auto follower = Lines(Cli({"--support", "in-plane", "--pressure-load", "follower", "--pressure-sweep",
                                     "27000:30000:3", "--resonances", "1:150"})
                                    .out);
    ASSERT_GE(follower.size(), 5u);
    EXPECT_EQ(follower[2], "28500\t-\t-");
    EXPECT_NE(
        Lines(Cli({"--support", "in-plane", "--pressure-sweep", "27000:30000:3", "--resonances", "1:150"}).out)[2],
        "28500\t-\t-");
    // A central load does not hold the ring under a suction: the note says so, for that kind only.
    const char* const unstable =
        "# below P = 0 a central pressure pushes the ring off its centre: no position of the ring is stable there";
    for (const auto& k : PressureLoadCases) {
        const auto lines = Lines(Cli({"--support", "in-plane", "--pressure-load", k.name, "--pressure-sweep",
                                      "-1000:1000:3", "--resonances", "1:150"})
                                     .out);
        ASSERT_EQ(lines.size(), 5u + (k.kind == TPressureLoad::Central)) << k.name;
        EXPECT_EQ(lines[0], "P\tw2\tw3") << k.name;
        EXPECT_EQ(std::count(lines.begin(), lines.end(), unstable), k.kind == TPressureLoad::Central) << k.name;
    }
    // A central sweep that starts at P = 0 has no suction in it, and gets no note.
    const TCliResult fromZero = Cli({"--support", "in-plane", "--pressure-load", "central", "--pressure-sweep",
                                     "0:1000:3", "--resonances", "1:150"});
    ASSERT_EQ(fromZero.status, CliOk) << fromZero.err;
    const auto zeroLines = Lines(fromZero.out);
    ASSERT_EQ(zeroLines.size(), 5u) << fromZero.out;
    EXPECT_EQ(std::count(zeroLines.begin(), zeroLines.end(), unstable), 0) << fromZero.out;
}

// One rule for faults: a ring the window's run stops at a fault (a zero radius: its drawing divides by
// it; a pressure whose static solve overflows) stops every output with the same message and exit status, printing
// nothing; rings that compute (no stiffness, no mass) print no infinity and no NaN in any output.
TEST(CliTest, EveryOutputRefusesWhatTheWindowsRunRefuses) {
    const std::vector<std::vector<std::string>> outputs = {
        {"--list"},
        {"--csv"},
        {"--legend"},
        {"--sweep", "1:100:5"},
        {"--resonances", "1:100"},
        {"--pressure-sweep", "0:1000:2", "--resonances", "1:100"},
        {"--pressure-load", "central", "--pressure-sweep", "-1000:1000:3", "--resonances", "1:100"},
    };
    const struct {
        const char* name;
        std::vector<std::string> ring;
        bool faults;
    } rings[] = {
        {"R = 0", {"--R", "0"}, true},
        {"E = 0, R = 0", {"--E", "0", "--R", "0"}, true},
        {"P = 1e308: the static solve overflows", {"--P", "1e308"}, true},
        {"E = 0", {"--E", "0"}, false},
        {"d = 0", {"--d", "0"}, false},
        {"E = 0, d = 0", {"--E", "0", "--d", "0"}, false},
    };
    // A word "inf" or "nan" in any case, not part of a longer word.
    auto notANumber = [](const std::string& text) {
        std::string word;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            const char c = i < text.size() ? text[i] : ' ';
            if (std::isalpha(static_cast<unsigned char>(c))) {
                word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                continue;
            }
            if (word == "inf" || word == "nan") return true;
            word.clear();
        }
        return false;
    };
    for (const auto& ring : rings) {
        std::vector<std::string> list = ring.ring;
        const TCliResult window = Cli(list);
        ASSERT_EQ(window.status, ring.faults ? CliFloatFault : CliOk) << ring.name;
        for (const auto& output : outputs) {
            std::vector<std::string> args = ring.ring;
            args.insert(args.end(), output.begin(), output.end());
            const std::string name = std::string(ring.name) + " " + output[0];
            const TCliResult r = Cli(args);
            if (ring.faults) {
                EXPECT_EQ(r.status, CliFloatFault) << name << ": " << r.out;
                EXPECT_EQ(r.err, window.err) << name;
                EXPECT_EQ(r.out, "") << name;
            } else {
                EXPECT_EQ(r.status, CliOk) << name << ": " << r.err;
                EXPECT_FALSE(notANumber(r.out)) << name << ":\n" << r.out;
            }
        }
    }
}

// --save-case writes the case of its inputs, nothing on the output; the case runs as the options
// did, through --case here and in the window (view/CaseFile reads it as the window opens it).
TEST(CliTest, SaveCaseWritesTheCaseOfTheInputs) {
    const TTestFolder folder;
    const std::string designed = folder.Path("designed.json");
    const std::vector<std::string> inputs = {"--section", "i:0.1:0.01:0.18:0.008", "--R", "1.5", "--phase", "30"};
    std::vector<std::string> save = inputs;
    save.insert(save.end(), {"--save-case", designed});
    const TCliResult saved = Cli(save);
    ASSERT_EQ(saved.status, CliOk) << saved.err;
    EXPECT_EQ(saved.out, "");
    EXPECT_EQ(saved.err, "");
    // Nothing but the file, with the permissions of a file the user creates: no temporary one left
    // beside it.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"designed.json"});
    const mode_t mask = umask(0);
    umask(mask);
    struct stat status {};
    ASSERT_EQ(stat(designed.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask);
    const TCase c = ReadCaseFile(designed);
    EXPECT_EQ(c.params.Section, ParseSection("i:0.1:0.01:0.18:0.008"));
    EXPECT_EQ(c.params.R, 1.5);
    EXPECT_EQ(c.phase, (TPhase{false, 30}));
    // The I's area: two flanges 0.1 x 0.01 and a web 0.18 x 0.008.
    EXPECT_NEAR(c.params.So, 2 * 0.1 * 0.01 + 0.18 * 0.008, 1e-18);
    EXPECT_EQ(c.params.w, 354);
    std::vector<std::string> list = inputs;
    list.push_back("--list");
    EXPECT_EQ(Cli({"--case", designed, "--list"}).out, Cli(list).out);

    // A case read and saved again keeps its title block and takes the options over it.
    std::string titled = WriteCase(c);
    titled.insert(titled.rfind('}') - 1, ",\n  \"project\": \"Rib 12\"");
    const TTemporaryFile source("titled.json", titled);
    const std::string again = folder.Path("again.json");
    ASSERT_EQ(Cli({"--case", source.Path(), "--w", "200", "--save-case", again}).status, CliOk);
    const TCase back = ReadCaseFile(again);
    EXPECT_EQ(back.report.project, "Rib 12");
    EXPECT_EQ(back.params.w, 200);
    EXPECT_EQ(back.params.Section, c.params.Section);

    // A file that cannot be written: status 1, one line in English, nothing left behind.
    const struct {
        std::string target;
        std::string reason;
    } failures[] = {
        {folder.Path("none/x.json"), "No such file or directory"},
        {folder.Path(""), "Is a directory"},
    };
    for (const auto& f : failures) {
        const TCliResult r = Cli({"--save-case", f.target});
        EXPECT_EQ(r.status, CliNotWritten) << f.target;
        EXPECT_EQ(r.out, "") << f.target;
        EXPECT_EQ(r.err, "ringvib-cli: --save-case " + ShortenForMessage(f.target) + ": cannot write the file (" +
                             f.reason + "); nothing written\n");
    }
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"again.json", "designed.json"}));
    // It is an output: one at a time, and --stress has nothing to add to it.
    EXPECT_EQ(Cli({"--save-case", designed, "--csv"}).status, CliUsageError);
    EXPECT_EQ(Cli({"--section", "flat:0.02:0.03", "--stress", "--save-case", designed}).status, CliUsageError);
    EXPECT_EQ(Cli({"--save-case="}).err, "ringvib-cli: --save-case: the file name is empty\n");
}

// Every input option overrides the case files wherever it stands: the files' values first, in their
// order, then the options in theirs. The section's rule holds between them the same way.
TEST(CliTest, OptionsOverrideTheCaseWhereverTheyStand) {
    TCase c;
    c.params.R = 1.25;
    c.params.w = 200;
    c.params.Section = ParseSection("flat:0.02:0.03");
    ApplySection(c.params);
    const TTemporaryFile file("ring.json", WriteCase(c));
    TCase other;
    other.params.w = 300;
    const TTemporaryFile second("second.json", WriteCase(other));
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--R", "2", "--case", file.Path()}, {"--case", file.Path(), "--R", "2"}}) {
        const TCommand command = ParseArgs(args);
        EXPECT_EQ(command.params.R, 2) << args[0];
        EXPECT_EQ(command.params.w, 200) << args[0];
        EXPECT_EQ(command.params.Section, c.params.Section) << args[0];
    }
    // Two cases: the later's values over the earlier's, the options over both.
    EXPECT_EQ(ParseArgs({"--case", file.Path(), "--case", second.Path()}).params.w, 300);
    EXPECT_EQ(ParseArgs({"--w", "5", "--case", file.Path(), "--case", second.Path()}).params.w, 5);
    // A constant before the case is no longer dropped: it contradicts the file's section.
    const TCliResult r = Cli({"--Jn", "5e-8", "--case", file.Path()});
    EXPECT_EQ(r.status, CliUsageError);
    EXPECT_EQ(r.err, "ringvib-cli: --Jn: 5.00e-08 is not the section's 4.50e-08 (flat:0.02:0.03 owns So, Jn, Jb "
                     "and Jk)\n");
    // A section given by an option, before or after a typed case, owns the constants.
    EXPECT_EQ(ParseArgs({"--section", "flat:0.02:0.03", "--case", second.Path()}).params.So,
              SectionProps(ParseSection("flat:0.02:0.03")).So);
}

// A kind that is none of the three: one line naming the option and the value, exit status 2, nothing
// computed.
TEST(CliTest, BadKindsOfPressureAreRefused) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--pressure-load", "fluid"}, "ringvib-cli: --pressure-load: 'fluid' is not fixed, follower or central\n"},
        {{"--pressure-load", "Follower"},
         "ringvib-cli: --pressure-load: 'Follower' is not fixed, follower or central\n"},
        {{"--pressure-load="}, "ringvib-cli: --pressure-load: '' is not fixed, follower or central\n"},
        {{"--pressure-load", "fixed|central", "--legend"},
         "ringvib-cli: --pressure-load: 'fixed|central' is not fixed, follower or central\n"},
        {{"--sweep", "1:10:3", "--pressure-load", "2"},
         "ringvib-cli: --pressure-load: '2' is not fixed, follower or central\n"},
        {{"--pressure-load"}, "ringvib-cli: --pressure-load: a value is missing\n"},
    };
    for (const auto& c : cases) {
        const TCliResult r = Cli(c.args);
        EXPECT_EQ(r.status, CliUsageError) << c.message;
        EXPECT_EQ(r.out, "") << c.message;
        EXPECT_EQ(r.err, c.message);
    }
    const TTemporaryFile file("fluid.json", CaseText({}, "fluid"));
    const TCliResult r = Cli({"--case", file.Path()});
    EXPECT_EQ(r.status, CliUsageError);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "ringvib-cli: --case " + ShortenForMessage(file.Path()) +
                         ": the field \"pressure_load\" takes \"fixed\", \"follower\" or \"central\"\n");
}

// A case of a newer version than the program reads is refused naming both versions.
TEST(CliTest, ACaseOfANewerVersionIsRefusedNamingBothVersions) {
    std::string newerText = CaseText({});
    newerText.replace(newerText.find("\"version\": 1"), 12, "\"version\": " + std::to_string(CaseFormatVersion + 1));
    const TTemporaryFile newer("newer.json", newerText);
    const TCliResult refused = Cli({"--case", newer.Path(), "--legend"});
    EXPECT_EQ(refused.status, CliUsageError);
    EXPECT_EQ(refused.out, "");
    EXPECT_EQ(refused.err, "ringvib-cli: --case " + ShortenForMessage(newer.Path()) + ": version " +
                               std::to_string(CaseFormatVersion + 1) + " is newer than this program reads (" +
                               std::to_string(CaseFormatVersion) + ")\n");
}

} // namespace
