// The attachments and the further forces through every entrance: the command line's texts, the case
// file's lists (to the bit, both ways), the window's tables; the same ring from each, the same refusal
// of a bad item with the same note at each, and the items named in the list, the CSV and the picture.
// The expected items, texts and notes are written out here, not taken from the program's tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "cli/Options.h"
#include "tests/InputCases.h"
#include "tests/NodeCompare.h"
#include "tests/TestFolder.h"
#include "view/Calculation.h"
#include "view/CaseFile.h"
#include "view/ChoiceRules.h"
#include "view/NodeItems.h"
#include "view/NumberFormat.h"
#include "view/RecordingCanvas.h"

namespace {

bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void ExpectAttachment(const TAttachment& a, int node, double mass, double kr, double kt, double kn, double krot) {
    EXPECT_EQ(a.node, node);
    EXPECT_TRUE(Same(a.mass, mass)) << a.mass;
    EXPECT_TRUE(Same(a.kr, kr)) << a.kr;
    EXPECT_TRUE(Same(a.kt, kt)) << a.kt;
    EXPECT_TRUE(Same(a.kn, kn)) << a.kn;
    EXPECT_TRUE(Same(a.krot, krot)) << a.krot;
}

TEST(NodeItemsTest, TheCommandLinesTextsReadEveryKeyIntoItsOwnValue) {
    ExpectAttachment(ParseAttachment("20:mass=2,kr=1e6", 0, 160), 20, 2, 1e6, 0, 0, 0);
    ExpectAttachment(ParseAttachment("0:kt=3,kn=4,krot=5", 0, 160), 0, 0, 0, 3, 4, 5);
    ExpectAttachment(ParseAttachment("7:", 0, 160), 7, 0, 0, 0, 0, 0);
    ExpectAttachment(ParseAttachment("7: kr = 2 ", 0, 160), 7, 0, 2, 0, 0, 0);
    // An angle goes to the nearest node, 2.25 degrees apart, any number of turns either way.
    bool byAngle = false;
    EXPECT_EQ(ParseAttachment("@45:kr=1", 0, 160, ".", &byAngle).node, 20);
    EXPECT_TRUE(byAngle);
    EXPECT_EQ(ParseAttachment("@46.2:kr=1", 0, 160).node, 21);
    EXPECT_EQ(ParseAttachment("@-90:kr=1", 0, 160).node, 120);
    EXPECT_EQ(ParseAttachment("@719:kr=1", 0, 160).node, 0);
    EXPECT_EQ(ParseAttachment("@90°:kr=1", 0, 160).node, 40);
    EXPECT_EQ(ParseAttachment("@45,5:kr=1", 0, 160, ",").node, 20);

    const TNodeForce f = ParseNodeForce("40:tangential:500:90", 0, 160);
    EXPECT_EQ(f.node, 40);
    EXPECT_EQ(f.direction, TForceDirection::Tangential);
    EXPECT_EQ(f.Q, 500);
    EXPECT_EQ(f.phase, 90);
    const TNodeForce g = ParseNodeForce("@180:normal:-3.5", 0, 160);
    EXPECT_EQ(g.node, 80);
    EXPECT_EQ(g.direction, TForceDirection::Normal);
    EXPECT_EQ(g.Q, -3.5);
    EXPECT_EQ(g.phase, 0);
    EXPECT_EQ(ParseNodeForce("1:radial:1", 0, 160).direction, TForceDirection::Radial);

    // And back, every number in its shortest exact text.
    EXPECT_EQ(AttachmentText({20, 2, 1e6, 0, 0, 0.1}), "20:mass=2,kr=1e+06,krot=0.1");
    EXPECT_EQ(AttachmentText({3, 0, 0, 0, 0, 0}), "3:");
    EXPECT_EQ(NodeForceText({40, TForceDirection::Tangential, 500, 90}), "40:tangential:500:90");
    EXPECT_EQ(NodeForceText({0, TForceDirection::Radial, -1.25, 0}), "0:radial:-1.25");
}

// A bad item, as each entrance is given it, and the note every entrance says.
struct TBadItem {
    const char* name;
    TListId list;
    const char* cli;  // after --attach or --add-force
    const char* json; // the item in the case file's list
    TListCells cells; // the window's row
    const char* note; // written out by hand
};

const std::vector<TBadItem>& BadItems() {
    static const std::vector<TBadItem> items{
        {"node outside",
         TListId::Attachments,
         "200:kr=1",
         R"({"node": 200, "kr_N_per_m": 1})",
         {{"200", "", "1", "", "", ""}},
         "the node 200 is outside 0 to 159"},
        {"negative node",
         TListId::Forces,
         "-1:radial:5",
         R"({"node": -1, "direction": "radial", "Q_N": 5})",
         {{"-1", "radial", "5", ""}},
         "the node -1 is outside 0 to 159"},
        {"negative stiffness",
         TListId::Attachments,
         "3:kn=-1",
         R"({"node": 3, "kn_N_per_m": -1})",
         {{"3", "", "", "", "-1", ""}},
         "kn must not be negative (spring across the plane (along n), N/m)"},
        {"negative mass",
         TListId::Attachments,
         "3:mass=-2",
         R"({"node": 3, "mass_kg": -2})",
         {{"3", "-2", "", "", "", ""}},
         "mass must not be negative (mass moving with the node, kg)"},
        {"negative turn",
         TListId::Attachments,
         "9:krot=-0.5",
         R"({"node": 9, "krot_N_m_per_rad": -0.5})",
         {{"9", "", "", "", "", "-0.5"}},
         "krot must not be negative (rotational spring about n (the slope in the plane), N m/rad)"},
    };
    return items;
}

std::string CaseWithList(const char* key, const std::string& items) {
    std::string text = CaseText({});
    text.replace(text.find("\"version\": 1"), 12, "\"version\": 4");
    return text.substr(0, text.rfind('}')) + ", \"" + key + "\": [" + items + "]}\n";
}

const char* ListKey(TListId list) { return list == TListId::Attachments ? "attachments" : "forces"; }
const char* ListOption(TListId list) { return list == TListId::Attachments ? "--attach" : "--add-force"; }

TEST(NodeItemsTest, EveryEntranceRefusesABadItemWithTheSameNote) {
    for (const TBadItem& bad : BadItems()) {
        SCOPED_TRACE(bad.name);
        // The command line.
        const TCliResult cli = Cli({ListOption(bad.list), bad.cli, "--legend"});
        EXPECT_EQ(cli.status, CliUsageError);
        EXPECT_EQ(cli.err,
                  std::string("ringvib-cli: ") + ListOption(bad.list) + " " + bad.cli + ": " + bad.note + "\n");
        EXPECT_EQ(cli.out, "");
        // The case file, as the window, ringvib-cli --case and the report open it.
        const TTemporaryFile file("bad.json", CaseWithList(ListKey(bad.list), bad.json));
        try {
            OpenCase(file.Path());
            ADD_FAILURE() << "read";
        } catch (const TCaseError& e) {
            EXPECT_EQ(e.Fault(), TCaseFault::BadItem);
            EXPECT_EQ(e.Field(), ListKey(bad.list));
            EXPECT_EQ(std::string(e.what()),
                      std::string("the field \"") + ListKey(bad.list) + "\", item 1: " + bad.note);
            ASSERT_TRUE(e.Item().has_value());
            EXPECT_EQ(e.Item()->Index(), 0u);
        }
        // The window's table, before anything changes; and a run without a window.
        THeadlessHost host;
        TCalcRun calc(".");
        calc.WriteDefaults(host);
        TRecordingCanvas canvas;
        calc.Run(host, canvas, PictureWidth, PictureHeight);
        const std::size_t drawn = canvas.lines.size();
        host.lists[static_cast<int>(bad.list)] = {{"5", bad.list == TListId::Forces ? "radial" : "", "1", ""}};
        host.lists[static_cast<int>(bad.list)].push_back(bad.cells[0]);
        try {
            calc.Run(host, canvas, PictureWidth, PictureHeight);
            ADD_FAILURE() << "ran";
        } catch (const TItemError& e) {
            EXPECT_EQ(std::string(e.what()), bad.note);
            EXPECT_EQ(e.Index(), 1u) << "the row of the table";
            EXPECT_EQ(e.List(), bad.list);
        }
        EXPECT_THROW(calc.BoxesCase(host), TItemError);
        EXPECT_EQ(canvas.lines.size(), drawn);
        EXPECT_TRUE(calc.params.Attachments.empty() && calc.params.Forces.empty());
    }
    // What only texts can get wrong, named the same at the command line and in a case's item.
    struct TTextFault {
        const char* cli;
        const char* note;
    };
    for (const TTextFault& t : std::vector<TTextFault>{
             {"5:kx=1", "unknown key 'kx' (mass, kr, kt, kn or krot)"},
             {"5:kr=1,kr=2", "the key 'kr' is given twice"},
             {"5:kr=abc", "kr: 'abc' is not a number"},
             {"five:kr=1", "the node 'five' is neither a whole number nor @DEG"},
             {"5;kr=1", "'5;kr=1' is not NODE:KEY=VALUE,..."},
         }) {
        SCOPED_TRACE(t.cli);
        EXPECT_EQ(Cli({"--attach", t.cli, "--legend"}).err,
                  std::string("ringvib-cli: --attach ") + t.cli + ": " + t.note + "\n");
    }
    EXPECT_EQ(Cli({"--add-force", "5:sideways:1", "--legend"}).err,
              "ringvib-cli: --add-force 5:sideways:1: 'sideways' is not radial, tangential or normal\n");
    EXPECT_EQ(Cli({"--add-force", "5:radial", "--legend"}).err,
              "ringvib-cli: --add-force 5:radial: '5:radial' is not NODE:DIRECTION:Q[:PHASE]\n");
    struct TCaseFault {
        const char* key;
        const char* item;
        const char* message;
    };
    for (const TCaseFault& c : std::vector<TCaseFault>{
             {"attachments", R"({"node": 5, "kx_N_per_m": 1})",
              "the field \"attachments\", item 1: unknown key 'kx_N_per_m' (mass, kr, kt, kn or krot)"},
             {"attachments", R"({"node": 5, "kr_N_per_m": 1, "kr_N_per_m": 2})",
              "the field \"attachments\", item 1: the key 'kr_N_per_m' is given twice"},
             {"attachments", R"({"node": 5.5})",
              "the field \"attachments\", item 1: the node '5.5' is neither a whole number nor @DEG"},
             {"attachments", R"({"kr_N_per_m": 1})", "the field \"attachments\", item 1: the key 'node' is missing"},
             {"attachments", R"({"node": 1}, 7)", "the field \"attachments\", item 2: not an object"},
             {"forces", R"({"node": 1, "direction": "up", "Q_N": 1})",
              "the field \"forces\", item 1: 'up' is not radial, tangential or normal"},
             {"forces", R"({"node": 1, "direction": "radial"})",
              "the field \"forces\", item 1: the key 'Q_N' is missing"},
             {"forces", R"({"node": 1, "direction": "radial", "Q_N": "5"})",
              "the field \"forces\", item 1: Q_N: '5' is not a number"},
         }) {
        SCOPED_TRACE(c.item);
        try {
            ReadCase(CaseWithList(c.key, c.item));
            ADD_FAILURE() << "read";
        } catch (const TCaseError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
    // A list that is none.
    std::string notAList = CaseText({});
    notAList.replace(notAList.rfind('}'), 1, ", \"forces\": {\"node\": 1}}");
    EXPECT_THROW(ReadCase(notAList), TCaseError);
}

// A case with items written and read again holds them to the bit, and its version says 4.
TEST(NodeItemsTest, ACaseWithItemsRoundTripsToTheBit) {
    TRingParams params;
    params.FoundationKt = 1.0 / 3;
    params.Attachments = {{0, 0.1, 1e12, 0, 0, 0}, {159, 0, 1.0 / 7, 5e-300, 2.5, 1e-3}, {20, -0.0, 0, 0, 0, 3}};
    params.Forces = {{40, TForceDirection::Tangential, 500, 90},
                     {7, TForceDirection::Normal, -1.0 / 3, -45.5},
                     {0, TForceDirection::Radial, 2, -0.0}};
    const std::string text = WriteCase(CaseOf(params));
    EXPECT_NE(text.find("\"version\": 4"), std::string::npos) << text;
    EXPECT_NE(text.find(R"({"node": 40, "direction": "tangential", "Q_N": 500, "phase_deg": 90})"), std::string::npos)
        << text;
    EXPECT_NE(text.find(R"({"node": 0, "mass_kg": 0.1, "kr_N_per_m": 1e+12})"), std::string::npos) << text;
    const TCase read = ReadCase(text);
    EXPECT_TRUE(SameItems(read.params.Attachments, params.Attachments));
    EXPECT_TRUE(SameItems(read.params.Forces, params.Forces));
    EXPECT_TRUE(SameInputs(read.params, params));
    EXPECT_EQ(WriteCase(read), text);
    // Without items the lists are left out, and nothing else changes.
    EXPECT_EQ(WriteCase(CaseOf(TRingParams{})).find("attachments"), std::string::npos);
    EXPECT_EQ(WriteCase(CaseOf(TRingParams{})).find("forces"), std::string::npos);
}

// The same items from every entrance give the same ring to the bit: the command line, the case file
// it reads and the window's tables (with an angle in one of them).
TEST(NodeItemsTest, EveryEntranceGivesTheSameRing) {
    const std::vector<std::string> args{"--attach",    "20:mass=2,kr=1e6",     "--attach",    "@90:kn=3e5,krot=40",
                                        "--add-force", "40:tangential:500:90", "--add-force", "0:radial:-400"};
    const TRingParams cli = ParseArgs(args).params;
    ASSERT_EQ(cli.Attachments.size(), 2u);
    ExpectAttachment(cli.Attachments[1], 40, 0, 0, 0, 3e5, 40);
    ASSERT_EQ(cli.Forces.size(), 2u);

    const TTemporaryFile file("ring.json", WriteCase(CaseOf(cli)));
    const TRingParams fromCase = OpenCase(file.Path()).params;

    THeadlessHost host;
    TCalcRun calc(".");
    calc.WriteDefaults(host);
    host.lists[0] = {{"20", "2", "1e6", "", "", ""}, {"", "", "", "", "", ""}, {"@90", "", "", "", "3e5", "40"}};
    host.lists[1] = {{"40", "tangential", "500", "90"}, {"0", "radial", "-400", ""}};
    TRecordingCanvas canvas;
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    // The angle's cell now names its node; the blank row stays.
    EXPECT_EQ(host.lists[0][2][0], "40");
    EXPECT_EQ(host.lists[0][1][0], "");

    const TCalculation run = Calculate(cli);
    ASSERT_FALSE(run.fault);
    EXPECT_EQ(NodeTableDifference(run.nodes, calc.solver.Nodes), "");
    EXPECT_EQ(NodeTableDifference(run.nodes, Calculate(fromCase).nodes), "");
    // The items reached the model: the mass and springs at their nodes, the forces with their phases.
    const std::vector<TNodeRec>& n = run.nodes;
    EXPECT_EQ(n[20].Mass, n[21].Mass + 2);
    EXPECT_EQ(n[20].Spring[2], 1e6);
    EXPECT_EQ(n[40].Spring[1], 3e5);
    EXPECT_EQ(n[40].Spring[4], 40);
    EXPECT_EQ(n[40].LoadForce[0].re, 0);
    EXPECT_EQ(n[40].LoadForce[0].im, 500);
    EXPECT_EQ(n[160].LoadForce[2].re, -400) << "node 0 is the cut: its load stands on node 160";
    EXPECT_FALSE(n[0].HasLoad);

    // The list and the CSV name them at their nodes, in the last column; the angle is said.
    std::vector<std::string> listArgs = args;
    listArgs.push_back("--list");
    const TCliResult list = Cli(listArgs);
    ASSERT_EQ(list.status, CliOk) << list.err;
    EXPECT_EQ(list.err, "ringvib-cli: --attach @90:kn=3e5,krot=40: the angle is taken to the nearest node, 40\n");
    const std::vector<std::string> lines = Lines(list.out);
    ASSERT_EQ(lines.size(), 163u);
    EXPECT_TRUE(lines[0].ends_with("  items")) << lines[0];
    EXPECT_TRUE(lines[2 + 20].ends_with("  mass=2 kr=1e+06")) << lines[22];
    EXPECT_TRUE(lines[2 + 40].ends_with("  kn=3e+05 krot=40; tangential:500:90")) << lines[42];
    EXPECT_TRUE(lines[2].ends_with("  radial:-400")) << lines[2];
    EXPECT_TRUE(lines[2 + 160].ends_with("  radial:-400")) << lines[162];
    EXPECT_EQ(lines[2 + 21].find("  ", 90), std::string::npos) << lines[23];
    std::vector<std::string> csvArgs = args;
    csvArgs.push_back("--csv");
    const std::vector<std::string> csv = Lines(Cli(csvArgs).out);
    EXPECT_TRUE(csv[0].ends_with(",Disp5_im,items")) << csv[0];
    EXPECT_TRUE(csv[1 + 40].ends_with(",kn=3e+05 krot=40; tangential:500:90")) << csv[41];
    EXPECT_TRUE(csv[1 + 41].ends_with(",")) << csv[42];
}

// The options' items add to the case's wherever they stand, the case's first, as every input option
// stands over the case files; of two cases the last one's lists count, as its every value does. A
// force across the plane on a ring held in its plane is refused whichever entrance brings it, named by
// its option or its case file.
TEST(NodeItemsTest, ItemsAddToTheCasesWhereverTheyStandAndTheSupportRefusesAForceAcrossIt) {
    const TTestFolder folder;
    TRingParams params;
    params.Attachments = {{3, 1, 0, 0, 0, 0}};
    params.Forces = {{7, TForceDirection::Normal, 2, 0}};
    const std::string file = folder.Write("ring.json", WriteCase(CaseOf(params)));
    TRingParams other;
    other.Attachments = {{9, 0, 5, 0, 0, 0}};
    const std::string otherFile = folder.Write("other.json", WriteCase(CaseOf(other)));
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--case", file, "--attach", "4:kr=2", "--add-force", "@90:radial:1"},
          std::vector<std::string>{"--attach", "4:kr=2", "--add-force", "@90:radial:1", "--case", file},
          std::vector<std::string>{"--attach", "4:kr=2", "--case", otherFile, "--add-force", "@90:radial:1", "--case",
                                   file}}) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        const TCommand command = ParseArgs(args);
        ASSERT_EQ(command.params.Attachments.size(), 2u);
        ExpectAttachment(command.params.Attachments[0], 3, 1, 0, 0, 0, 0);
        ExpectAttachment(command.params.Attachments[1], 4, 0, 2, 0, 0, 0);
        ASSERT_EQ(command.params.Forces.size(), 2u);
        EXPECT_EQ(command.params.Forces[0].node, 7);
        EXPECT_EQ(command.params.Forces[1].node, 40);
        EXPECT_EQ(command.notes,
                  std::vector<std::string>{"--add-force @90:radial:1: the angle is taken to the nearest node, 40"});
    }
    // The notes in the options' order, each with its own text.
    EXPECT_EQ(ParseArgs({"--add-force", "@-2.25:radial:1", "--attach", "5:", "--attach", "@2:kr=1"}).notes,
              (std::vector<std::string>{"--add-force @-2.25:radial:1: the angle is taken to the nearest node, 159",
                                        "--attach @2:kr=1: the angle is taken to the nearest node, 1"}));
    // The case's force across the plane under a support of an option, before or after it.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--case", file, "--support", "in-plane"},
                                                 std::vector<std::string>{"--support", "in-plane", "--case", file}}) {
        const TCliResult refused = Cli(args);
        EXPECT_EQ(refused.status, CliUsageError) << args[0];
        EXPECT_EQ(refused.err, "ringvib-cli: --case " + ShortenForMessage(file) +
                                   ": the field \"forces\" with --support in-plane: " + RefusedForceNote + "\n")
            << args[0];
    }

    const TCliResult refused = Cli({"--support", "in-plane", "--add-force", "3:normal:1", "--legend"});
    EXPECT_EQ(refused.status, CliUsageError);
    EXPECT_EQ(refused.err,
              std::string("ringvib-cli: --add-force 3:normal:1 with --support in-plane: ") + RefusedForceNote + "\n");
    EXPECT_EQ(Cli({"--support", "in-plane", "--add-force", "3:radial:1", "--legend"}).status, CliOk);
    TRingParams held;
    held.Support = TSupport::InPlane;
    held.Forces = {{1, TForceDirection::Radial, 1, 0}, {3, TForceDirection::Normal, 1, 0}};
    const TTemporaryFile heldFile("held.json", WriteCase(CaseOf(held)));
    try {
        OpenCase(heldFile.Path());
        ADD_FAILURE() << "read";
    } catch (const TCaseError& e) {
        EXPECT_EQ(std::string(e.what()), std::string("the field \"forces\", item 2: ") + RefusedForceNote);
    }
    EXPECT_THROW(Calculate(held), TRefusedForce);
}

// The picture draws the items only where there are some: without them every call is as it was, with
// them the springs stand in the supports' colour at their nodes and each force is named.
TEST(NodeItemsTest, TheSchemeDrawsEachItemAtItsNode) {
    TRingParams params;
    TRecordingCanvas bare, held;
    Calculate(params, bare);
    params.Attachments = {{40, 0, 1e6, 0, 0, 0}};
    params.Forces = {{120, TForceDirection::Radial, 5, 0}, {60, TForceDirection::Normal, -5, 0}};
    Calculate(params, held);
    std::vector<TRecordingCanvas::Line> supports;
    for (const auto& line : held.lines) {
        if (line.color == ScreenPalette.supports) supports.push_back(line);
    }
    for (const auto& line : bare.lines) EXPECT_NE(line.color, ScreenPalette.supports);
    // The radial spring at node 40, the right of the drawn ring, runs outwards: to the right.
    ASSERT_FALSE(supports.empty());
    EXPECT_LT(supports.front().from.x, supports.back().to.x);
    EXPECT_NEAR(static_cast<double>(supports.front().from.y - supports.back().to.y), 0, 12);
    std::vector<std::string> names;
    for (const auto& text : held.texts) names.push_back(text.text);
    EXPECT_NE(std::find(names.begin(), names.end(), "F1"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "F2"), names.end());
    for (const auto& text : bare.texts) EXPECT_NE(text.text, "F1");
}

} // namespace

namespace {

// On a foundation the pressure sweep states its critical pressures by the foundation's law (the oval
// mode's B = 9 E Jn / R^3 + kr R = 185050 N/m for kr = 1e5), and names the tilt as held up to kn R.
TEST(NodeItemsTest, ThePressureSweepNamesTheFoundationsLawsAndTheHeldTilt) {
    const TCliResult run = Cli(
        {"--foundation-kr", "1e5", "--foundation-kn", "3e4", "--pressure-sweep", "0:10000:3", "--resonances", "1:300"});
    ASSERT_EQ(run.status, CliOk) << run.err;
    EXPECT_NE(run.out.find("# critical pressure P2 = 4 B / 9 = 82244.44444444444 N/m (a pressure of fixed direction; "
                           "a follower pressure buckles the ring at B / 3 = 61683.33333333333 N/m)\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("# on the foundation B = E Jn (n^2 - 1)^2 / R^3 + (kr + kt / n^2) R in the plane"),
              std::string::npos);
    EXPECT_NE(run.out.find("its supports across the plane hold the tilt up to P = 30000 N/m\n"), std::string::npos)
        << run.out;
    // Beyond it the tilt is the free ring's again, with the pressure it is held to.
    const TCliResult beyond = Cli({"--foundation-kn", "3e4", "--pressure-sweep", "0:40000:3", "--resonances", "1:300"});
    EXPECT_NE(
        beyond.out.find("it is not counted as buckling; its supports across the plane hold it up to P = 30000 N/m\n"),
        std::string::npos)
        << beyond.out;
    // Without supports the lines are as they were.
    const TCliResult free = Cli({"--pressure-sweep", "0:10000:3", "--resonances", "1:300"});
    EXPECT_EQ(free.out.find("on the foundation"), std::string::npos);
    EXPECT_NE(free.out.find("# critical pressure P2 = 4 E Jn / R^3 = "), std::string::npos);
}

} // namespace
