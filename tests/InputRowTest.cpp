// The inputs of the model window and the choices, each followed to every place it must reach: the
// window's box (or choice), the case file read and written, the command-line option, its --help line
// and the manual page's entry. Where each must arrive is written out here, not taken from the tables,
// so that a wrong row fails. The main window's nine inputs have the same tests in CliTest and
// CaseFileTest.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/Options.h"
#include "tests/InputCases.h"
#include "tests/NodeCompare.h"
#include "view/CaseFile.h"
#include "view/HeadlessHost.h"
#include "view/Inputs.h"
#include "view/RecordingCanvas.h"

namespace {

enum class TReach { Results, ModelOnly, Nothing };

struct TModelRow {
    const char* name;
    TBox box;
    std::function<std::optional<double>(const TRingParams&)> value;
    const char* option;
    const char* caseKey;
    const char* changed; // as typed
    double changedValue;
    // Its line of --help as far as the default, and the default written there.
    const char* helpStart;
    const char* helpDefault;
    // What of the default ring's run (a radial force) changes with it: its node results; its model
    // only (the section's constants of the other axes); nothing (the check's requirements, which judge
    // the results).
    TReach reach;
    // The case version that a file carrying it says.
    int version = 3;
};

const std::vector<TModelRow>& ModelRows() {
    static const std::vector<TModelRow> rows{
        {"Jb", TBox::Jb, [](const TRingParams& p) { return p.Jb; }, "--Jb", "Jb_m4", "3e-8", 3e-8,
         "  --Jb MOMENT      second moment about b: bending out of the plane, m^4", "(empty: Jn)", TReach::ModelOnly},
        {"Jk", TBox::Jk, [](const TRingParams& p) { return p.Jk; }, "--Jk", "Jk_m4", "7e-8", 7e-8,
         "  --Jk MOMENT      torsion constant of the section, m^4", "(empty: 2 Jn)", TReach::ModelOnly},
        {"c", TBox::DampC, [](const TRingParams& p) -> std::optional<double> { return p.NodeDamp; }, "--damping-c",
         "damping_c", "0.5", 0.5,
         "  --damping-c COEFF\n                   viscous damping coefficient of every node translation, N s/m",
         "(0.05)", TReach::Results},
        {"cφ", TBox::DampCRot, [](const TRingParams& p) -> std::optional<double> { return p.NodeRotDamp; },
         "--damping-c-rot", "damping_c_rot", "0.5", 0.5,
         "  --damping-c-rot COEFF\n                   viscous damping coefficient of every node rotation, N m s",
         "(0.05)", TReach::Results, 4},
        {"τE", TBox::TauE, [](const TRingParams& p) -> std::optional<double> { return p.TauE; }, "--tau-E", "tau_E_s",
         "2e-5", 2e-5, "  --tau-E TIME     retardation time of E (Kelvin-Voigt material), s", "(5e-06)",
         TReach::Results},
        {"τG", TBox::TauG, [](const TRingParams& p) -> std::optional<double> { return p.TauG; }, "--tau-G", "tau_G_s",
         "3e-5", 3e-5, "  --tau-G TIME     retardation time of G (Kelvin-Voigt material), s", "(5e-06)",
         TReach::Results},
        {"η", TBox::Eta, [](const TRingParams& p) { return p.Eta; }, "--eta", "eta", "0.02", 0.02,
         "  --eta FACTOR     structural loss factor", "(empty: the retardation times)", TReach::Results},
        {"nB", TBox::SafetyFactor, [](const TRingParams& p) -> std::optional<double> { return p.RequiredSafety; },
         "--safety-factor", "required_safety_factor", "2.5", 2.5,
         "  --safety-factor FACTOR\n                   required safety factor against buckling (--check)", "(3)",
         TReach::Nothing},
        {"[σ]", TBox::Allowable, [](const TRingParams& p) { return p.Allowable; }, "--allowable-stress",
         "allowable_stress_N_per_m2", "2e8", 2e8,
         "  --allowable-stress STRESS\n                   allowable stress (--check), N/m^2", "(empty: no verdict)",
         TReach::Nothing},
        {"Δw", TBox::Separation, [](const TRingParams& p) -> std::optional<double> { return p.RequiredSeparation; },
         "--separation", "required_separation", "0.1", 0.1,
         "  --separation FRACTION\n                   required distance of w from every resonance, as a fraction "
         "(--check)",
         "(0.15)", TReach::Nothing},
        {"kr", TBox::FoundationKr, [](const TRingParams& p) { return p.FoundationKr; }, "--foundation-kr",
         "foundation_kr_N_per_m2", "2e5", 2e5,
         "  --foundation-kr STIFFNESS\n                   radial stiffness of an elastic foundation", "(empty: none)",
         TReach::Results, 4},
        {"kt", TBox::FoundationKt, [](const TRingParams& p) { return p.FoundationKt; }, "--foundation-kt",
         "foundation_kt_N_per_m2", "3e5", 3e5,
         "  --foundation-kt STIFFNESS\n                   tangential stiffness of an elastic foundation",
         "(empty: none)", TReach::Results, 4},
        // The foundation across the plane holds the out-of-plane family only: its model changes, a
        // radial force's results do not.
        {"kn", TBox::FoundationKn, [](const TRingParams& p) { return p.FoundationKn; }, "--foundation-kn",
         "foundation_kn_N_per_m2", "4e5", 4e5,
         "  --foundation-kn STIFFNESS\n                   stiffness across the plane of an elastic foundation",
         "(empty: none)", TReach::ModelOnly, 4},
    };
    return rows;
}

// The window's run (without a window) with one box's text changed.
struct TRun {
    TRingParams params;
    std::vector<TNodeRec> nodes;
};
TRun WindowRunWith(TBox box, const std::string& text) {
    THeadlessHost host;
    TCalcRun calc(".");
    calc.WriteDefaults(host);
    host.SetBoxText(box, text);
    TRecordingCanvas canvas;
    calc.Run(host, canvas, PictureWidth, PictureHeight);
    return {calc.params, calc.solver.Nodes};
}

// A case of version 3 with the defaults of the first nine fields and the given later ones.
std::string CaseWith(const std::string& fields) {
    std::string text = CaseText({});
    text.replace(text.find("\"version\": 1"), 12, "\"version\": 3");
    return text.substr(0, text.rfind('}')) + fields + "}\n";
}

TEST(InputRowTest, EveryModelWindowRowReachesEveryEntrance) {
    const TRun defaults = WindowRunWith(TBox::e1, "6.00e-03");
    const std::string usage = Usage();
    const std::string man = ManParameterEntries();
    for (const TModelRow& row : ModelRows()) {
        SCOPED_TRACE(row.name);
        // The default: today's model, an optional box left empty.
        EXPECT_EQ(row.value(TRingParams{}), row.value(defaults.params));

        // The window's box, into its own member only.
        const TRun window = WindowRunWith(row.box, row.changed);
        ASSERT_EQ(row.value(window.params), row.changedValue);
        for (const TModelRow& other : ModelRows()) {
            if (&other != &row) {
                EXPECT_EQ(other.value(window.params), other.value(TRingParams{})) << other.name;
            }
        }
        EXPECT_EQ(window.params.So, TRingParams{}.So);
        switch (row.reach) {
        case TReach::Results:
            EXPECT_NE(NodeTableDifference(window.nodes, defaults.nodes), "") << "changes nothing";
            break;
        case TReach::ModelOnly:
            // A constant of the out-of-plane axes changes the model but not a radial force's results.
            EXPECT_NE(NodeTableDifference(window.nodes, defaults.nodes, TNodeFields::ModelOnly), "");
            EXPECT_EQ(NodeTableDifference(window.nodes, defaults.nodes, TNodeFields::ResultsOnly), "");
            break;
        case TReach::Nothing:
            EXPECT_EQ(NodeTableDifference(window.nodes, defaults.nodes), "");
            break;
        }

        // The command line, both spellings, to the same member and the same node table.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{row.option, row.changed}, {std::string(row.option) + "=" + row.changed}}) {
            EXPECT_EQ(row.value(ParseArgs(args).params), row.changedValue) << args[0];
            std::vector<std::string> csv = args;
            csv.push_back("--csv");
            const TCliResult r = Cli(csv);
            ASSERT_EQ(r.status, CliOk) << r.err;
            EXPECT_EQ(CsvDifference(r.out, window.nodes), "") << args[0];
        }

        // The case file: read under its key, and written under it (as version 3) only when it is not
        // its default.
        const TTemporaryFile file("row.json", CaseWith(std::string(", \"") + row.caseKey + "\": " + row.changed));
        EXPECT_EQ(row.value(OpenCase(file.Path()).params), row.changedValue);
        const std::string written = WriteCase(CaseOf(window.params));
        EXPECT_NE(written.find(std::string("\"") + row.caseKey + "\": " + ExactNumber(row.changedValue)),
                  std::string::npos)
            << written;
        EXPECT_NE(written.find("\"version\": " + std::to_string(row.version)), std::string::npos) << written;
        EXPECT_EQ(WriteCase(CaseOf(defaults.params)).find(row.caseKey), std::string::npos);
        EXPECT_EQ(row.value(ReadCase(written).params), row.changedValue);

        // --help's line with its default, and the manual page's entry.
        const std::size_t line = usage.find(row.helpStart);
        ASSERT_NE(line, std::string::npos) << usage;
        const std::size_t end = usage.find("\n  -", line + 3);
        EXPECT_NE(usage.substr(line, end - line).find(row.helpDefault), std::string::npos)
            << usage.substr(line, end - line);
        std::string manOption;
        for (const char c : std::string(row.option)) manOption += c == '-' ? std::string("\\-") : std::string(1, c);
        EXPECT_NE(man.find(".BI " + manOption + " \""), std::string::npos) << man;
    }
}

// An optional row's empty box, an absent case field and no option all mean "none"; a number below zero
// is refused by every entrance the same way.
TEST(InputRowTest, EmptyAndNegativeValuesOfTheModelRows) {
    for (const TModelRow& row : ModelRows()) {
        SCOPED_TRACE(row.name);
        const bool optional = !row.value(TRingParams{}).has_value();
        if (optional) {
            EXPECT_FALSE(row.value(WindowRunWith(row.box, "").params).has_value());
            EXPECT_FALSE(row.value(WindowRunWith(row.box, "  ").params).has_value());
            // An empty value of its option empties it, also after a case that set it; so does null in
            // a case file.
            const TTemporaryFile set("set.json", CaseWith(std::string(", \"") + row.caseKey + "\": " + row.changed));
            EXPECT_EQ(row.value(ParseArgs({"--case", set.Path()}).params), row.changedValue);
            EXPECT_FALSE(row.value(ParseArgs({"--case", set.Path(), std::string(row.option) + "="}).params));
            EXPECT_FALSE(row.value(ParseArgs({"--case", set.Path(), row.option, " "}).params));
            const TTemporaryFile null("null.json", CaseWith(std::string(", \"") + row.caseKey + "\": null"));
            EXPECT_FALSE(row.value(OpenCase(null.Path()).params).has_value());
        } else {
            // A number's option needs a number, and a case's field one too.
            EXPECT_EQ(Cli({std::string(row.option) + "=", "--legend"}).status, CliUsageError);
            const TTemporaryFile null("null.json", CaseWith(std::string(", \"") + row.caseKey + "\": null"));
            EXPECT_THROW(OpenCase(null.Path()), TCaseError);
        }
        // The window.
        THeadlessHost host;
        TCalcRun calc(".");
        calc.WriteDefaults(host);
        host.SetBoxText(row.box, "-1");
        TRecordingCanvas canvas;
        EXPECT_THROW(calc.Run(host, canvas, PictureWidth, PictureHeight), TNegativeInput);
        // The command line.
        const TCliResult option = Cli({row.option, "-1", "--legend"});
        EXPECT_EQ(option.status, CliUsageError);
        EXPECT_EQ(option.err.rfind(std::string("ringvib-cli: ") + row.option + ": must not be negative (", 0), 0u)
            << option.err;
        // The case file.
        const TTemporaryFile file("negative.json", CaseWith(std::string(", \"") + row.caseKey + "\": -1"));
        try {
            OpenCase(file.Path());
            ADD_FAILURE() << "a negative " << row.caseKey << " was read";
        } catch (const TCaseError& e) {
            EXPECT_EQ(e.Fault(), TCaseFault::NegativeValue);
            EXPECT_EQ(e.Field(), row.caseKey);
        }
    }
}

// The choices of the model window: window, case file (read and written) and option reach the same
// member, each value under its own name.
struct TChoiceCase {
    TChoiceId id;
    const char* option;
    const char* caseKey;
    const char* name;
    std::function<bool(const TRingParams&)> holds;
};

TEST(InputRowTest, EveryChoiceValueReachesEveryEntrance) {
    const std::vector<TChoiceCase> cases{
        {TChoiceId::Force, "--force", "force", "radial",
         [](const TRingParams& p) { return p.Force == TForceDirection::Radial; }},
        {TChoiceId::Force, "--force", "force", "tangential",
         [](const TRingParams& p) { return p.Force == TForceDirection::Tangential; }},
        {TChoiceId::Force, "--force", "force", "normal",
         [](const TRingParams& p) { return p.Force == TForceDirection::Normal; }},
        {TChoiceId::Support, "--support", "support", "free",
         [](const TRingParams& p) { return p.Support == TSupport::Free; }},
        {TChoiceId::Support, "--support", "support", "in-plane",
         [](const TRingParams& p) { return p.Support == TSupport::InPlane; }},
        {TChoiceId::PressureLoad, "--pressure-load", "pressure_load", "central",
         [](const TRingParams& p) { return p.PressureLoad == TPressureLoad::Central; }},
    };
    for (const TChoiceCase& c : cases) {
        SCOPED_TRACE(std::string(c.option) + " " + c.name);
        EXPECT_TRUE(c.holds(ParseArgs({c.option, c.name}).params));
        const TTemporaryFile file("choice.json", CaseWith(std::string(", \"") + c.caseKey + "\": \"" + c.name + '"'));
        const TCase read = OpenCase(file.Path());
        EXPECT_TRUE(c.holds(read.params));
        const std::string written = WriteCase(read);
        EXPECT_TRUE(c.holds(ReadCase(written).params)) << written;

        // The window's choice, by the value's index in its row.
        const std::optional<std::size_t> index = ChoiceNamed(ChoiceOf(c.id), c.name);
        ASSERT_TRUE(index.has_value());
        THeadlessHost host;
        TCalcRun calc(".");
        calc.WriteDefaults(host);
        host.SetChoice(c.id, *index);
        EXPECT_TRUE(c.holds(calc.BoxesCase(host).params));

        EXPECT_NE(Usage().find(std::string("  ") + c.option + " "), std::string::npos);
    }
    // Any other name is refused on the command line and in a case.
    EXPECT_EQ(Cli({"--force", "sideways", "--legend"}).status, CliUsageError);
    EXPECT_EQ(Cli({"--support", "Free", "--legend"}).status, CliUsageError);
    const TTemporaryFile bad("bad.json", CaseWith(", \"force\": \"up\""));
    EXPECT_THROW(OpenCase(bad.Path()), TCaseError);
}

} // namespace
