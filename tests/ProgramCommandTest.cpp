// The window program's command line without the program: which arguments open the window, answer
// --help and --version, or make a report; that a report takes every input option of ringvib-cli as
// ringvib-cli does, its ranges, measured curve, title block and language; and the one line that
// refuses anything else.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "cli/Options.h"
#include "tests/TestFolder.h"
#include "view/CaseFile.h"
#include "view/NumberFormat.h"
#include "view/ProgramCommand.h"
#include "view/SectionInput.h"

namespace {

using TArgs = std::vector<std::string>;

// Parses and hands back the run by value, so a test can read it after the command is gone. The
// kind is checked with EXPECT because gtest's ASSERT macros return without a value and so need a
// void function. A refusal leaves the parser as a TUsageError, which this helper lets through, and
// the calling test then fails.
TReportRun ReportRun(const TArgs& args) {
    const TProgramCommand command = ParseProgramArgs(args);
    EXPECT_EQ(command.kind, TProgramCommand::Kind::Report);
    return command.report.run;
}

// Compares the ends exactly, with no tolerance, so an expected end has to be the same double the
// parser yields. The name goes into every message because a failure is reported at these lines,
// not at the caller's.
void ExpectRange(const TRange& range, double from, double to, int count, const char* name) {
    EXPECT_EQ(range.from, from) << name;
    EXPECT_EQ(range.to, to) << name;
    EXPECT_EQ(range.count, count) << name;
}

TEST(ProgramCommandTest, TheWindowHelpVersionOrAReport) {
    EXPECT_EQ(ParseProgramArgs({}).kind, TProgramCommand::Kind::Window);
    for (const char* help : {"--help", "-h"}) EXPECT_EQ(ParseProgramArgs({help}).kind, TProgramCommand::Kind::Help);
    EXPECT_EQ(ParseProgramArgs({"--version"}).kind, TProgramCommand::Kind::Version);
    // The help answers whatever follows it, as ringvib-cli's does.
    EXPECT_EQ(ParseProgramArgs({"--report", "r.pdf", "--help"}).kind, TProgramCommand::Kind::Help);

    const TProgramCommand plain = ParseProgramArgs({"--report", "r.pdf"});
    // ASSERT, since the fields read below have a meaning only for a report.
    ASSERT_EQ(plain.kind, TProgramCommand::Kind::Report);
    EXPECT_EQ(plain.report.out, "r.pdf");
    EXPECT_EQ(plain.report.language, TReportLanguage::System);
    EXPECT_FALSE(plain.report.measured);
    EXPECT_TRUE(SameInputs(plain.report.run.params, TRingParams{}));
    EXPECT_EQ(plain.report.run.caseFile, "");
    // The resonance window's first ranges: 1 to 600 rad/s in 1000 points; the default free ring under a
    // pressure of fixed direction buckles out of its plane first, at 1.9328859 E Jb / R^3 = 18265.77 N/m,
    // the range from -18266 (five figures) to 0.95 of it in 50 steps.
    ExpectRange(plain.report.run.curveRange, 1, 600, 1000, "curve");
    // 18265.77 to five figures is 18266; the upper end is 0.95 of that rounded figure, 17352.7,
    // not of the exact pressure. It is left as a product so that it rounds to the same double.
    // Fifty steps need 51 points, both ends counted.
    ExpectRange(plain.report.run.pressureRange, -18266, 0.95 * 18266, 51, "pressures");
    EXPECT_EQ(ParseProgramArgs({"--report=r.pdf"}).report.out, "r.pdf");
}

// The input options are ringvib-cli's: each one reaches what it sets, wherever it stands beside
// --report, and the ranges take the counts of the resonance window.
TEST(ProgramCommandTest, AReportTakesTheInputOptionsOfTheCommandLine) {
    // Each row pairs arguments with a predicate that tells whether they arrived in the run. The
    // lambdas capture nothing, which is what lets them convert to a plain function pointer; a row
    // that needs a local variable would not compile here.
    const struct {
        TArgs args;
        bool (*reached)(const TReportRun&);
    } inputs[] = {
        {{"--R", "1.5"}, [](const TReportRun& r) { return r.params.R == 1.5; }},
        // The I's area: two flanges 0.1 x 0.01 and a web 0.18 x 0.008.
        {{"--section", "i:0.1:0.01:0.18:0.008"},
         [](const TReportRun& r) {
             // The area is 2 * 0.001 + 0.00144 = 0.00344 m2. The tolerance of 1e-18 is about two
             // units in the last place at that size: it forgives a different order of the
             // additions and nothing more.
             return r.params.Section == ParseSection("i:0.1:0.01:0.18:0.008") &&
                    std::abs(r.params.So - (2 * 0.1 * 0.01 + 0.18 * 0.008)) < 1e-18;
         }},
        {{"--force", "tangential", "--support", "in-plane"},
         [](const TReportRun& r) {
             // Tangential is a direction that goes with an in-plane support; a normal force with
             // it is refused, as the table of refusals below shows.
             return r.params.Force == TForceDirection::Tangential && r.params.Support == TSupport::InPlane;
         }},
        {{"--eta", "0.01", "--damping-c-rot", "0"},
         [](const TReportRun& r) { return r.params.Eta == 0.01 && r.params.NodeRotDamp == 0; }},
        {{"--phase", "peak"}, [](const TReportRun& r) { return r.phase.peak; }},
        {{"--phase=-30"}, [](const TReportRun& r) { return !r.phase.peak && r.phase.degrees == -30; }},
        {{"--pressure-load=follower", "--P", "-250"},
         [](const TReportRun& r) { return r.params.PressureLoad == TPressureLoad::Follower && r.params.P == -250; }},
        {{"--Jb", "9e-08", "--allowable-stress", "2e8"},
         [](const TReportRun& r) { return r.params.Jb == 9e-08 && r.params.Allowable == 2e8; }},
        {{"--attach", "@45:kn=1e5", "--add-force", "3:tangential:5:90"},
         [](const TReportRun& r) {
             // The ring has nodes 0 to 159, so they stand 360 / 160 = 2.25 degrees apart and 45
             // degrees is node 45 / 2.25 = 20. The key that was not given, kr, has to stay 0.
             return r.params.Attachments.size() == 1 && r.params.Attachments[0].node == 20 &&
                    r.params.Attachments[0].kn == 1e5 && r.params.Attachments[0].kr == 0 &&
                    r.params.Forces.size() == 1 && r.params.Forces[0].node == 3 &&
                    r.params.Forces[0].direction == TForceDirection::Tangential && r.params.Forces[0].Q == 5 &&
                    r.params.Forces[0].phase == 90;
         }},
    };
    // Every row is parsed twice, with its options after --report and before it, so a parser that
    // acts on an option before it has seen the whole line would be caught. The row's first
    // argument names it in a failure.
    for (const auto& c : inputs) {
        TArgs after = {"--report", "r.pdf"};
        after.insert(after.end(), c.args.begin(), c.args.end());
        TArgs before = c.args;
        before.insert(before.end(), {"--report", "r.pdf"});
        EXPECT_TRUE(c.reached(ReportRun(after))) << c.args[0];
        EXPECT_TRUE(c.reached(ReportRun(before))) << c.args[0];
        // Nothing else moved.
        TRingParams others = ReportRun(after).params;
        // No row gives --Q, so the main force keeps its default. The last row matters most here:
        // its added force has a Q of its own, 5, which must go into Forces and leave this one
        // alone.
        EXPECT_EQ(others.Q, 999) << c.args[0];
    }

    // The option gives the two ends alone; the count stays 1000 whatever they are, here and for
    // 20:80 below.
    ExpectRange(ReportRun({"--report", "r.pdf", "--curve-range", "1:1000"}).curveRange, 1, 1000, 1000, "1:1000");
    ExpectRange(ReportRun({"--curve-range=20:80", "--report", "r.pdf"}).curveRange, 20, 80, 1000, "20:80");
    // A value that begins with a minus is taken as the option's value, not as another option, and
    // may be written with an exponent: 2e4 is 20000.
    ExpectRange(ReportRun({"--report", "r.pdf", "--pressure-range", "-5000:2e4"}).pressureRange, -5000, 20000, 51,
                "pressures");
    // The default range follows w, which an option sets: up to 1.5 w above 400 rad/s.
    ExpectRange(ReportRun({"--report", "r.pdf", "--w", "500"}).curveRange, 1, 750, 1000, "w 500");
    // The node an angle was taken to, for the error output before the report.
    EXPECT_EQ(
        ParseProgramArgs({"--attach", "@45:kn=1e5", "--report", "r.pdf", "--add-force", "@-90:radial:1"}).report.notes,
        (std::vector<std::string>{"--attach @45:kn=1e5: the angle is taken to the nearest node, 20",
                                  "--add-force @-90:radial:1: the angle is taken to the nearest node, 120"}));
    // Without the @ the 45 is a node number, so no angle was converted and there is nothing to
    // note. With it a note is made even where the angle falls exactly on a node, as 45 degrees
    // does on node 20; -90 is 270 degrees, and 270 / 2.25 = 120.
    EXPECT_TRUE(ParseProgramArgs({"--report", "r.pdf", "--attach", "45:kn=1e5"}).report.notes.empty());
}

// The case sets R, w, the phase, one attachment and two title fields, all to values the options do
// not repeat. What the options name must win, R going from 1.25 to 2; attachments add up instead
// of replacing one another; the rest must come through from the file.
TEST(ProgramCommandTest, TheCaseFileUnderTheOptionsWithItsNameAndTitleBlock) {
    const TTestFolder folder;
    TCase c;
    c.params.R = 1.25;
    c.params.w = 200;
    c.phase = TPhase{false, 30};
    c.report.project = "Rib 12";
    c.report.author = "A. Petrov";
    c.params.Attachments = {{12, 3, 0, 0, 0, 0}};
    const std::string file = folder.Write("ring.json", WriteCase(c));
    // The case is named after the options in the first line and before them in the second. Both
    // must give the same run: the file lies under the options by rule, not by its place, so
    // reading it where it stands would put R back to 1.25 in the first.
    for (const TArgs& args : {TArgs{"--R", "2", "--attach", "5:kt=7", "--case", file, "--report", "r.pdf"},
                              TArgs{"--report", "r.pdf", "--case", file, "--R", "2", "--attach", "5:kt=7"}}) {
        const TReportRun run = ReportRun(args);
        EXPECT_EQ(run.params.R, 2) << args[0];
        // The case's items first, then the option's.
        ASSERT_EQ(run.params.Attachments.size(), 2u) << args[0];
        EXPECT_EQ(run.params.Attachments[0].node, 12) << args[0];
        EXPECT_EQ(run.params.Attachments[0].mass, 3) << args[0];
        EXPECT_EQ(run.params.Attachments[1].node, 5) << args[0];
        EXPECT_EQ(run.params.Attachments[1].kt, 7) << args[0];
        EXPECT_EQ(run.params.w, 200) << args[0];
        EXPECT_EQ(run.phase, (TPhase{false, 30})) << args[0];
        // The file was given with its folder; the report keeps the bare name.
        EXPECT_EQ(run.caseFile, "ring.json") << args[0];
        EXPECT_EQ(run.project, "Rib 12") << args[0];
    }
    // Fields stand on both sides of --case here: the author replaces the case's, the checker fills
    // one the case left unset, and the project, not given, stays as in the file.
    const TReportRun titled = ReportRun(
        {"--report", "r.pdf", "--report-field", "author=B. Ivanova", "--case", file, "--report-field", "checker=C"});
    EXPECT_EQ(titled.project, "Rib 12");
    EXPECT_EQ(titled.author, "B. Ivanova");
    EXPECT_EQ(titled.checker, "C");
    // An empty text is still a value: it blanks the case's "Rib 12", which leaving the option out
    // would keep.
    EXPECT_EQ(ReportRun({"--report", "r.pdf", "--report-field", "project=", "--case", file}).project, "");
}

TEST(ProgramCommandTest, AMeasuredCurveAndTheLanguage) {
    const TTestFolder folder;
    const std::string rig = folder.Write("rig.csv", "f (Hz),amplitude (m)\n5,0.001\n6,0.01\n7,0.002\n");
    const TProgramCommand command = ParseProgramArgs({"--report", "r.pdf", "--measured", rig, "--lang", "en"});
    ASSERT_TRUE(command.report.measured);
    EXPECT_EQ(command.report.measured->name, "rig.csv");
    ASSERT_EQ(command.report.measured->points.size(), 3u);
    // The file's frequencies are in Hz and the points hold rad/s: the second row's 6 Hz becomes 2
    // pi * 6 = 37.699. EXPECT_DOUBLE_EQ allows a few units in the last place, as the factors may
    // be multiplied in another order.
    EXPECT_DOUBLE_EQ(command.report.measured->points[1].w, 2 * 3.141592653589793 * 6);
    EXPECT_EQ(command.report.language, TReportLanguage::English);
    EXPECT_EQ(ParseProgramArgs({"--report", "r.pdf", "--lang", "ru"}).report.language, TReportLanguage::Russian);
}

// Anything else is refused with one line that names it; no window opens for it.
TEST(ProgramCommandTest, RefusesWhatItDoesNotTakeInOneLine) {
    const TTestFolder folder;
    TCase held;
    // The support comes from the file and the normal force from the command line, so the conflict
    // exists only once the two are merged. The message names --support in-plane although nobody
    // typed it.
    held.params.Support = TSupport::InPlane;
    const std::string heldCase = folder.Write("held.json", WriteCase(held));
    const std::string notJson = folder.Write("bad.json", "{ not json");
    // For flat:0.02:0.03 the section's Jn is 0.02 * 0.03^3 / 12 = 4.5e-8, which the row with --Jn
    // 5e-8 contradicts.
    const std::string section = folder.Write("section.json", R"({"format": "ringvib-case", "version": 3,
        "E_N_per_m2": 2.1e11, "G_N_per_m2": 1.6e11, "d_kg_per_m3": 7800, "R_m": 1, "Q_N": 999, "w_rad_per_s": 354,
        "P_N_per_m": 100, "section": "flat:0.02:0.03"})");
    // A message here is the beginning of the expected one, so a row may stop where the wording
    // goes on, as "--measured " does. Equal and reversed ends of a curve range have different
    // messages, and below zero is refused for the curve range but not for pressures.
    const struct {
        TArgs args;
        std::string message;
    } cases[] = {
        {{"--reprot", "x.pdf"}, "unknown option '--reprot' (see ringvib --help)"},
        {{"x.pdf"}, "unexpected argument 'x.pdf' (see ringvib --help)"},
        {{"--report"}, "--report: the name of the PDF file is missing (ringvib --report FILE.pdf)"},
        {{"--report", "--case", "ring.json"},
         "--report: the name of the PDF file is missing (ringvib --report FILE.pdf)"},
        {{"--report="}, "--report: the name of the PDF file is empty"},
        {{"--R", "2"}, "--R: only with --report FILE (the window itself takes no options)"},
        {{"--curve-range", "1:1000"}, "--curve-range: only with --report FILE (the window itself takes no options)"},
        {{"--report", "r.pdf", "--R", "-1"}, "--R: must not be negative (radius of the centre line, m)"},
        {{"--report", "r.pdf", "--R", "abc"}, "--R: 'abc' is not a valid"},
        {{"--report", "r.pdf", "--force", "normal", "--case", heldCase},
         "--force normal with --support in-plane: a force across the plane is refused for a ring held in its "
         "plane (only its in-plane modes count)"},
        {{"--report", "r.pdf", "--add-force", "3:normal:1", "--case", heldCase},
         "--add-force 3:normal:1 with --support in-plane: a force across the plane is refused for a ring held in "
         "its plane (only its in-plane modes count)"},
        {{"--report", "r.pdf", "--attach", "200:kr=1"}, "--attach 200:kr=1: the node 200 is outside 0 to 159"},
        {{"--report", "r.pdf", "--add-force", "5:sideways:1"},
         "--add-force 5:sideways:1: 'sideways' is not radial, tangential or normal"},
        {{"--attach", "1:kr=1"}, "--attach: only with --report FILE (the window itself takes no options)"},
        {{"--report", "r.pdf", "--Jn", "5e-8", "--case", section},
         "--Jn: 5.00e-08 is not the section's 4.50e-08 (flat:0.02:0.03 owns So, Jn, Jb and Jk)"},
        {{"--report", "r.pdf", "--case", notJson}, "--case " + ShortenForMessage(notJson) + ": not JSON: "},
        {{"--report", "r.pdf", "--curve-range", "600:1"}, "--curve-range: the range is reversed (FROM is above TO)"},
        {{"--report", "r.pdf", "--curve-range", "5:5"}, "--curve-range: FROM must be below TO"},
        {{"--report", "r.pdf", "--curve-range", "-1:5"}, "--curve-range: the range must not be negative"},
        {{"--report", "r.pdf", "--curve-range", "1:2:3"}, "--curve-range: '1:2:3' is not FROM:TO"},
        {{"--report", "r.pdf", "--pressure-range", "100:-100"}, "--pressure-range: FROM must be below TO"},
        {{"--report", "r.pdf", "--pressure-range", "0:x"}, "--pressure-range TO: 'x' is not a valid"},
        {{"--report", "r.pdf", "--measured", folder.Write("flat.csv", "w\n")}, "--measured "},
        {{"--report", "r.pdf", "--lang", "de"}, "--lang: 'de' is not ru or en"},
        {{"--report", "r.pdf", "--lang"}, "--lang: a value is missing"},
        {{"--report", "r.pdf", "--report-field", "boss=X"},
         "--report-field: 'boss=X' is not NAME=TEXT with NAME project, author or checker"},
        {{"--report", "r.pdf", "--report-field", "project"},
         "--report-field: 'project' is not NAME=TEXT with NAME project, author or checker"},
        {{"--version=2"}, "--version: takes no value"},
        {{"--report", "r.pdf", "--sweep", "1:2:3"}, "unknown option '--sweep' (see ringvib --help)"},
    };
    for (const auto& c : cases) {
        std::string name;
        for (const std::string& a : c.args) name += a + " ";
        try {
            ParseProgramArgs(c.args);
            // Reached when nothing was thrown. ADD_FAILURE records the failure and goes on, so the
            // remaining rows still run; an exception of another type is not caught below and ends
            // the test.
            ADD_FAILURE() << name << ": taken";
        } catch (const TUsageError& e) {
            const std::string message = e.what();
            // The message is cut to the expected length before comparing; one shorter than
            // expected is kept whole by substr and fails.
            EXPECT_EQ(message.substr(0, c.message.size()), c.message) << name;
            EXPECT_EQ(message.find('\n'), std::string::npos) << name;
        }
    }
}

// The help lists the input options as ringvib-cli's does, line for line, and the report's own.
TEST(ProgramCommandTest, TheHelpListsTheInputOptionsOfTheCommandLine) {
    const std::string help = ProgramUsage();
    // The whole block is looked for in both helps, so a line changed in one alone would fail.
    EXPECT_NE(help.find(InputOptionsHelp()), std::string::npos);
    EXPECT_NE(Usage().find(InputOptionsHelp()), std::string::npos);
    for (const char* option : {"--report FILE", "--curve-range FROM:TO", "--pressure-range FROM:TO", "--measured FILE",
                               "--report-field NAME=TEXT", "--lang ru|en", "--help", "--version", "--So AREA",
                               "--case FILE", "--attach NODE:KEY=VALUE,...", "--add-force NODE:DIRECTION:Q[:PHASE]"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
