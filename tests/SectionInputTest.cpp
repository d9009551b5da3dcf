// The section as an input: its text, and the rule between a section of dimensions and the four
// constants it owns, the same at every entrance (the command line, a case file; the window's run in
// its own test).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/Options.h"
#include "tests/InputCases.h"
#include "tests/ScratchFolder.h"
#include "view/CaseFile.h"
#include "view/HeadlessHost.h"
#include "view/RecordingCanvas.h"
#include "view/SectionInput.h"

namespace {

TEST(SectionInputTest, TextsOfEveryShape) {
    struct {
        const char* text;
        TSection section;
    } const cases[] = {
        {"typed", {}},
        {"flat:0.02:0.03", {TSectionShape::Flat, {0.02, 0.03, 0, 0}, false}},
        {"round:0.04", {TSectionShape::Round, {0.04, 0, 0, 0}, false}},
        {"tube:0.06:0.005", {TSectionShape::Tube, {0.06, 0.005, 0, 0}, false}},
        {"i:0.1:0.01:0.1:0.005", {TSectionShape::I, {0.1, 0.01, 0.1, 0.005}, false}},
        {"t:0.1:0.01:0.1:0.005:inside", {TSectionShape::T, {0.1, 0.01, 0.1, 0.005}, true}},
        {"t:0.1:0.01:0.1:0.005:outside", {TSectionShape::T, {0.1, 0.01, 0.1, 0.005}, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseSection(c.text), c.section) << c.text;
        EXPECT_EQ(SectionText(c.section), c.text) << c.text;
    }
    // Every dimension to the bit.
    const TSection odd{TSectionShape::Tube, {0.1 / 3, 0.001234567890123, 0, 0}, false};
    EXPECT_EQ(ParseSection(SectionText(odd)), odd);
    EXPECT_EQ(ParseSection("flat:2e-2:3.0e-2"), ParseSection("flat:0.02:0.03"));
}

TEST(SectionInputTest, TextsThatNameNoSection) {
    struct {
        const char* text;
        const char* message;
    } const cases[] = {
        {"", "'' names no section (typed, flat, round, tube, i, t)"},
        {"Flat:0.02:0.03", "'Flat:0.02:0.03' names no section (typed, flat, round, tube, i, t)"},
        {"flat:0.02", "'flat:0.02' is not flat:B:H"},
        {"round:0.04:0.01", "'round:0.04:0.01' is not round:D"},
        {"typed:1", "'typed:1' is not typed"},
        {"t:0.1:0.01:0.1:0.005", "'t:0.1:0.01:0.1:0.005' is not t:B:TF:HW:TW:inside|outside"},
        {"t:0.1:0.01:0.1:0.005:up", "'t:0.1:0.01:0.1:0.005:up': the flange is \"inside\" or \"outside\""},
        {"flat:0,02:0.03", "'flat:0,02:0.03': '0,02' is not a valid floating point value"},
        {"flat:0:0.03", "'flat:0:0.03': every dimension must be a positive number"},
        {"tube:0.04:0.03", "'tube:0.04:0.03': the wall t must be at most D / 2"},
        {"i:0.1:0.01:0.1:0.2", "'i:0.1:0.01:0.1:0.2': the web TW must be at most as wide as the flange B"},
    };
    for (const auto& c : cases) {
        try {
            ParseSection(c.text);
            ADD_FAILURE() << c.text << " was taken";
        } catch (const TSectionTextError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.text;
        }
    }
}

TEST(SectionInputTest, TheSectionOwnsItsFourConstants) {
    TRingParams params;
    params.Section = ParseSection("flat:0.02:0.03");
    ApplySection(params);
    const TSectionProps p = SectionProps(params.Section);
    EXPECT_EQ(params.So, p.So);
    EXPECT_EQ(params.Jn, p.Jn);
    EXPECT_EQ(params.Jb, p.Jb);
    EXPECT_EQ(params.Jk, p.Jk);
    EXPECT_FALSE(SectionConflict(params, SectionOwnedBoxes));

    // A value agrees where its box shows the section's: So and Jn to their three figures, Jb and Jk
    // (general format) to fifteen.
    struct {
        const char* name;
        TBox box;
        std::optional<double> value;
        bool agrees;
    } const cases[] = {
        {"So as its box shows it", TBox::e1, 6.004e-4, true},
        {"So of another figure", TBox::e1, 6.01e-4, false},
        {"Jn as its box shows it", TBox::e2, 4.5e-8, true},
        {"Jb to 15 digits", TBox::Jb, 2.000000000000001e-8, true},
        {"Jb in its 15th digit", TBox::Jb, 2.00000000000001e-8, false},
        {"Jk empty", TBox::Jk, std::nullopt, false},
        {"E, not the section's", TBox::e3, 1.0, true},
    };
    for (const auto& c : cases) {
        TRingParams typed = params;
        SetInputValue(typed, InputOf(c.box), c.value);
        const TBox given[] = {c.box};
        EXPECT_EQ(SectionConflict(typed, given).has_value(), !c.agrees) << c.name;
        // Only the given boxes count.
        EXPECT_FALSE(SectionConflict(typed, {})) << c.name;
    }
    TRingParams typed = params;
    typed.So = 7e-4;
    EXPECT_EQ(SectionConflictNote(typed, TBox::e1),
              "7.00e-04 is not the section's 6.00e-04 (flat:0.02:0.03 owns So, Jn, Jb and Jk)");
    // A typed section owns nothing.
    typed.Section = {};
    EXPECT_FALSE(SectionConflict(typed, SectionOwnedBoxes));
    ApplySection(typed);
    EXPECT_EQ(typed.So, 7e-4);
}

TEST(SectionInputTest, TheCommandLineSetsTheConstantsOrRefusesAConflict) {
    const TCommand c = ParseArgs({"--section", "flat:0.02:0.03"});
    EXPECT_EQ(c.params.Section, ParseSection("flat:0.02:0.03"));
    EXPECT_DOUBLE_EQ(c.params.So, 6e-4);
    EXPECT_DOUBLE_EQ(c.params.Jn, 4.5e-8);
    EXPECT_EQ(c.params.Jn, SectionProps(c.params.Section).Jn);
    EXPECT_EQ(c.params.Jb, SectionProps(c.params.Section).Jb);
    EXPECT_EQ(c.params.Jk, SectionProps(c.params.Section).Jk);
    // The same value in either order; E is no constant of the section.
    const TCommand both = ParseArgs({"--So", "6e-4", "--section", "flat:0.02:0.03", "--E", "2e11"});
    EXPECT_EQ(both.params.So, c.params.So);
    EXPECT_EQ(both.params.E, 2e11);
    EXPECT_THROW(ParseArgs({"--section=tube:0.06:0.005", "--Jk", "0"}), TUsageError);
    EXPECT_THROW(ParseArgs({"--section", "flat:0.02:0.03", "--Jb", "1e-8"}), TUsageError);
    EXPECT_EQ(ParseArgs({"--section", "flat:0.02:0.03", "--section", "typed", "--Jb", "1e-8"}).params.Jb, 1e-8);
}

TEST(SectionInputTest, EveryEntranceRefusesTheSameConflict) {
    // The command line.
    const TCliResult cli = Cli({"--section", "flat:0.02:0.03", "--Jn", "5e-8", "--list"});
    EXPECT_EQ(cli.status, 2);
    EXPECT_EQ(cli.err, "ringvib-cli: --Jn: 5.00e-08 is not the section's 4.50e-08 (flat:0.02:0.03 owns So, Jn, Jb "
                       "and Jk)\n");
    // A case file: its own Jn beside its section.
    TRingParams params;
    params.Section = ParseSection("flat:0.02:0.03");
    ApplySection(params);
    const std::string written = WriteCase(CaseOf(params));
    EXPECT_NE(written.find("\"section\": \"flat:0.02:0.03\""), std::string::npos) << written;
    EXPECT_NE(written.find("\"version\": 3"), std::string::npos) << written;
    const TCase back = ReadCase(written);
    EXPECT_EQ(back.params.Section, params.Section);
    EXPECT_TRUE(SameInputs(back.params, params));

    std::string changed = written;
    const std::size_t jn = changed.find("\"Jn_m4\": ");
    changed.replace(jn, changed.find(',', jn) - jn, "\"Jn_m4\": 5e-08");
    try {
        ReadCase(changed);
        ADD_FAILURE() << "the case was read";
    } catch (const TCaseError& e) {
        EXPECT_EQ(e.Fault(), TCaseFault::SectionConflict);
        EXPECT_EQ(e.Field(), "Jn_m4");
        EXPECT_STREQ(e.what(), "the field \"Jn_m4\" holds 5.00e-08, not the section's 4.50e-08: the section "
                               "flat:0.02:0.03 sets So, Jn, Jb and Jk itself, so the field may be left out");
    }
    // A file's section text is read as the option's.
    std::string bad = written;
    bad.replace(bad.find("flat:0.02:0.03"), 14, "flat:0.02");
    try {
        ReadCase(bad);
        ADD_FAILURE() << "the case was read";
    } catch (const TCaseError& e) {
        EXPECT_EQ(e.Field(), "section");
        EXPECT_EQ(e.Detail(), "a section: 'flat:0.02' is not flat:B:H");
    }
    // The command line's --case carries the section to its run: the check has its fibres.
    const std::filesystem::path file = ScratchFolder() / "section-case.json";
    {
        std::ofstream out(file);
        out << written;
    }
    const TCliResult fromCase = Cli({"--case", file.string(), "--check"});
    std::filesystem::remove(file);
    ASSERT_EQ(fromCase.status, 0) << fromCase.err;
    EXPECT_NE(fromCase.out.find("inner fibre"), std::string::npos) << fromCase.out;
    EXPECT_EQ(Cli({"--case", "/nonexistent", "--check"}).status, 2);

    // A typed section is not written: the file of today's inputs stays as it was.
    EXPECT_EQ(WriteCase(CaseOf(TRingParams{})).find("section"), std::string::npos);
}

// A case with a section of dimensions may leave out the four constants it owns, So and Jn of the
// first version too; with a typed section they are required again.
TEST(SectionInputTest, ACaseOfASectionMayLeaveOutTheConstantsItOwns) {
    TRingParams params;
    params.Section = ParseSection("tube:0.06:0.005");
    ApplySection(params);
    params.R = 1.5;
    std::string text = WriteCase(CaseOf(params));
    for (const char* key : {"So_m2", "Jn_m4", "Jb_m4", "Jk_m4"}) {
        const std::size_t at = text.find(std::string("\"") + key + "\"");
        ASSERT_NE(at, std::string::npos) << key << " in " << text;
        text.erase(text.rfind('\n', at) + 1, text.find('\n', at) - text.rfind('\n', at));
    }
    const TCase back = ReadCase(text);
    EXPECT_TRUE(SameInputs(back.params, params)) << text;
    // The tube's area pi/4 (D^2 - d^2) = pi/4 (0.06^2 - 0.05^2).
    EXPECT_NEAR(back.params.So, 8.6393797973719e-4, 1e-15);
    EXPECT_EQ(back.params.R, 1.5);

    std::string typed = text;
    typed.replace(typed.find("tube:0.06:0.005"), 15, "typed");
    try {
        ReadCase(typed);
        ADD_FAILURE() << "the case was read";
    } catch (const TCaseError& e) {
        EXPECT_EQ(e.Fault(), TCaseFault::MissingField);
        EXPECT_EQ(e.Field(), "So_m2");
    }
}

TEST(SectionInputTest, TheWindowsRunRefusesTheSameConflict) {
    // The window's run without the window: the host's section, its boxes.
    THeadlessHost host;
    TCalcRun calc(".");
    calc.WriteDefaults(host);
    host.section = ParseSection("flat:0.02:0.03");
    TRecordingCanvas canvas;
    // The default So of 6.00e-03 is not the section's 6.00e-04: refused at e1 before anything is drawn.
    try {
        calc.Run(host, canvas, PictureWidth, PictureHeight);
        ADD_FAILURE() << "the run went on";
    } catch (const TSectionConflict& e) {
        EXPECT_EQ(e.Box(), TBox::e1);
        EXPECT_STREQ(e.what(), "6.00e-03 is not the section's 6.00e-04 (flat:0.02:0.03 owns So, Jn, Jb and Jk)");
    }
    EXPECT_TRUE(canvas.lines.empty());
    EXPECT_THROW(calc.BoxesCase(host), TSectionConflict);
    // The boxes as the dialog fills them: the run takes the section's exact values, and so does a
    // case saved from them.
    const TSectionProps p = SectionProps(host.section);
    for (TBox box : SectionOwnedBoxes)
        host.SetBoxText(box, FormatNumber(SectionOwnedValue(p, box), InputOf(box).format, "."));
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    EXPECT_EQ(calc.params.So, p.So);
    EXPECT_EQ(calc.params.Jk, p.Jk);
    EXPECT_EQ(calc.params.Section, host.section);
    const TCase c = calc.BoxesCase(host);
    EXPECT_EQ(c.params.Section, host.section);
    EXPECT_EQ(c.params.Jn, p.Jn);
}

} // namespace
