/*
 * Turns the arguments into one checked TCommand and builds the --help text, both from the same
 * option table. ParseArgs works in two passes: a loop over the arguments collects flags and raw
 * texts, then the code after it settles which output is meant, refuses combinations that do not
 * fit and converts the range texts. The conversion has to wait because --resonances is read
 * differently beside --pressure-sweep, which may come before or after it. Bad input leaves as an
 * exception, so a returned command has passed the checks here.
 */
#include "cli/Options.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "model/PressureTrace.h"
#include "view/NumberFormat.h"

namespace {

// Also fixes the widest range ResonanceGrid accepts: with the limit of 100000 points that --help
// states, 99999 steps of 0.5 make 49999.5 rad/s.
constexpr double kResonanceGridStep = 0.5; // rad/s between the sweep points behind --resonances

// The quantities of the ranges: the frequency's and the pressure's, as their inputs take them.
constexpr TPhysical kFrequency = InputOf(TBox::Ew).physical;
constexpr TPhysical kPressure = InputOf(TBox::eT).physical;

// Options that merely select an output share the action Output and differ in their table entry;
// the others have a branch of their own in ParseArgs.
enum class TAction { Output, Stress, PressureSweep, Measured, Verify, Threads, Help, Version };

// One option of the command line beside the input options: how it is parsed and how --help shows it.
struct TOption {
    const char* name;
    // ParseArgs relies on it too: with nullptr, a value attached to the name is refused.
    const char* value; // what follows the option in --help; nullptr: it takes no value
    TAction action;
    // Output: the one it selects.
    TOutput output;
    // Lines after the first are indented under the first.
    const char* help;
    // A second name that FindOption accepts, or nullptr. Usage prints `name` alone, so an alias
    // does not show in --help.
    const char* alias;
};

TOption Output(const char* name, const char* value, TOutput output, const char* help) {
    return {name, value, TAction::Output, output, help, nullptr};
}

// The outputs and the others, in the order of --help after the input options.
const TOption Options[] = {
    Output("--list", nullptr, TOutput::List, "the result list of the F4 window (default)"),
    Output("--csv", nullptr, TOutput::Csv,
           "per node: n, x, y, re and im of Force0..5 and Disp0..5 (round-trip precision)"),
    {"--stress", nullptr, TAction::Stress, TOutput::List,
     "with --list or --csv and a --section: the normal stress of the extreme\n"
     "fibres after the columns (at the phase, its amplitude, static + amplitude)",
     nullptr},
    Output("--legend", nullptr, TOutput::Legend, "the four legend captions"),
    Output("--sweep", "FROM:TO:COUNT", TOutput::Sweep,
           "per frequency: w, the four legend maxima, |Wb| and phase of Wb at the load\n"
           "node, the largest |Wb| over the ring (tab-separated; COUNT at most 100000)"),
    Output("--resonances", "FROM:TO", TOutput::Resonances,
           "the local maxima of |Wb| at the load node, refined to 7 significant digits,\n"
           "with the damping ratio zeta of each from its half-power band"),
    {"--pressure-sweep", "FROM:TO:COUNT --resonances WFROM:WTO", TAction::PressureSweep, TOutput::PressureSweep,
     "the bending resonances between WFROM and WTO rad/s at the pressure FROM,\n"
     "followed over COUNT pressures from FROM to TO N/m (COUNT at most 1001): per\n"
     "pressure P, then each resonance (tab-separated; \"-\" once a curve has stopped),\n"
     "then \"#\" lines: the critical pressure, why curves stopped, the crossings with w",
     nullptr},
    {"--measured", "FILE --resonances FROM:TO", TAction::Measured, TOutput::Resonances,
     "after the resonances, \"#\" lines with the peaks of a measured curve between\n"
     "FROM and TO and their damping ratio by the same half-power rule: FILE a CSV or\n"
     "tab-separated table of frequency (its header naming rad/s, Hz, kHz or rpm),\n"
     "amplitude (m, or the mm, cm or um its header names) and optionally phase",
     nullptr},
    {"--verify", nullptr, TAction::Verify, TOutput::Verify,
     "the verification manual: every reference case (closed forms, benchmarks) with\n"
     "ringvib's value, its deviation and verdict; exit 1 when a case fails (with --csv:\n"
     "for a script, with each case's source, inputs and reasons)",
     nullptr},
    Output("--check", nullptr, TOutput::Check,
           "the design check: the pressure against buckling, the largest stress\n"
           "against the allowable one, w against the nearest resonance of each\n"
           "family; the verdicts in the text and in a column (exit status 0)"),
    Output("--save-case", "FILE", TOutput::SaveCase,
           "the case of the inputs and the phase into FILE, as the window saves it\n"
           "(Ctrl+Shift+S), in place of an output: nothing is computed; exit 1 when\n"
           "the file cannot be written"),
    {"--threads", "N", TAction::Threads, TOutput::List, "threads of a sweep (default: one per core)", nullptr},
    {"--help", nullptr, TAction::Help, TOutput::List, "", "-h"},
    {"--version", nullptr, TAction::Version, TOutput::List, "", nullptr},
};

const char* const kUsageHead = R"(Usage: ringvib-cli [PARAMETERS] [OUTPUT]

Forced harmonic oscillations of a closed elastic ring under uniform pressure, as the ringvib window
computes them. Numbers are written as in the window's boxes, with "." as decimal separator.

Parameters (defaults of the window):
)";

// The exit statuses are typed out here and not taken from the constants in cli/Cli.h, so a change
// there has to be repeated in this text.
const char* const kUsageTail = R"(
Component order: 0..2 forces (displacements) along k (the ring), n (its normal), b (radial),
3..5 moments (rotations) about k, n, b.
Exit status: 0 done, 1 a case of --verify failed or --save-case wrote nothing, 2 bad argument,
3 floating-point fault.
)";

// --sweep FROM:TO:COUNT.
TRange SweepRange(const std::string& text) {
    const TRange range = ReadRange("--sweep", text, true, kFrequency);
    CheckRange("--sweep", range.from, range.to);
    if (range.count < 1) throw TUsageError("--sweep: COUNT must be at least 1");
    if (range.count > CliMaxSweepCount)
        throw TUsageError("--sweep: COUNT must be at most " + std::to_string(CliMaxSweepCount));
    // 5:5:3 would ask for the same frequency three times and is refused; 5:5:1 passes this test.
    if (range.count > 1 && range.from == range.to)
        throw TUsageError("--sweep: an empty range holds one frequency (COUNT 1)");
    return range;
}

// --resonances FROM:TO, with the grid its search starts from.
TRange ResonanceGrid(const std::string& text) {
    TRange range = ReadRange("--resonances", text, false, kFrequency);
    CheckRange("--resonances", range.from, range.to);
    // Rounded up, so that evenly spread points lie no further apart than the grid step: 1:600
    // gives 599 / 0.5 = 1198 steps and 1199 points, 1:10.2 gives 18.4, hence 19 steps and 20
    // points.
    const double steps = std::ceil((range.to - range.from) / kResonanceGridStep);
    // Tested as a double before the cast below, since converting a value that int cannot hold is
    // undefined. The negated form also refuses a NaN, for which any comparison with <= is false.
    if (!(steps + 1 <= CliMaxSweepCount))
        throw TUsageError("--resonances: the range is wider than " +
                          ExactNumber(kResonanceGridStep * (CliMaxSweepCount - 1)) + " rad/s");
    // A local maximum needs a neighbour on either side, hence at least three points: 1:1.2 comes
    // to one step and two points and is raised to three.
    range.count = std::max(3, static_cast<int>(steps) + 1);
    return range;
}

// --pressure-sweep FROM:TO:COUNT; a suction (below zero) too.
TRange PressureRange(const std::string& text) {
    const TRange range = ReadRange("--pressure-sweep", text, true, kPressure);
    if (range.from > range.to) throw TUsageError("--pressure-sweep: the range is reversed (FROM is above TO)");
    // The upper limit comes from the trace itself (model/PressureTrace.h), not from the limit of
    // the frequency sweeps.
    if (range.count < 1 || range.count > MaxTracePressures)
        throw TUsageError("--pressure-sweep: COUNT must be 1 to " + std::to_string(MaxTracePressures));
    if (range.count > 1 && range.from == range.to)
        throw TUsageError("--pressure-sweep: an empty range holds one pressure (COUNT 1)");
    return range;
}

// --resonances WFROM:WTO beside --pressure-sweep: the window the resonances are looked for in.
TRange ResonanceWindow(const std::string& text) {
    // The last two arguments name the ends as the help of --pressure-sweep does. Unlike
    // ResonanceGrid, this works out no number of points and sets no limit on the width.
    const TRange range = ReadRange("--resonances", text, false, kFrequency, "WFROM", "WTO");
    CheckRange("--resonances", range.from, range.to);
    return range;
}

// The pointer leads into the static table, so it stays valid and is not to be freed. An unknown
// name gives nullptr, which ParseArgs turns into a usage error.
const TOption* FindOption(const std::string& name) {
    for (const TOption& o : Options) {
        if (name == o.name || (o.alias && name == o.alias)) return &o;
    }
    return nullptr;
}

} // namespace

std::string Usage() {
    std::string text = kUsageHead + InputOptionsHelp() + "\n" + UnitsHelp() + "\nOutput (one of):\n";
    std::string bare; // the options without help, listed together at the end
    for (const TOption& o : Options) {
        // An empty help text marks an option for the closing line, here "--help, --version". The
        // text is dereferenced, so an entry without help needs "" and not nullptr.
        if (!*o.help) {
            bare += (bare.empty() ? "" : ", ") + std::string(o.name);
            continue;
        }
        text += OptionHelp(std::string(o.name) + (o.value ? std::string(" ") + o.value : ""), o.help);
    }
    return text + "  " + bare + "\n" + kUsageTail;
}

TCommand ParseArgs(const std::vector<std::string>& args) {
    TCommand command;
    // The output option given and the range texts, read into ranges once every option is known.
    std::string outputOption;
    // Holds the value of whichever output option takes one, so for --save-case it is the file
    // name. If an output option is repeated, the last value stands.
    std::string rangeText;
    // Doubles as the flag that --pressure-sweep was given, which an empty string could not tell
    // from an empty value.
    std::optional<std::string> pressureText;
    bool verify = false;
    TInputOptionReader inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto [name, value] = SplitOption(args[i]);
        // Prefers the value attached to the name; otherwise it takes the next argument and
        // advances `i`, so that the loop does not read it as an option. Call it once per option,
        // or it swallows a further argument. The next argument is taken whatever it looks like:
        // "--threads --csv" tries "--csv" as the count. The init-captures are there because C++17
        // lambdas cannot capture structured bindings directly.
        auto takeValue = [&, &name = name, &value = value]() -> std::string {
            if (value) return *value;
            if (i + 1 >= args.size()) throw TUsageError(name + ": a value is missing");
            return args[++i];
        };

        if (const TInputOption* input = FindInputOption(name)) {
            inputs.Take(*input, takeValue());
            continue;
        }
        const TOption* option = FindOption(name);
        if (!option) throw TUsageError("unknown option '" + ShortenForMessage(name) + "' (see --help)");
        if (value && !option->value) throw TUsageError(name + ": takes no value");
        switch (option->action) {
        case TAction::Stress:
            command.stress = true;
            break;
        case TAction::Output:
            // Compares names, so repeating the same output passes while "--list --csv" is refused.
            if (!outputOption.empty() && outputOption != name)
                throw TUsageError(name + ": only one output at a time (" + outputOption + " was given)");
            command.output = option->output;
            outputOption = name;
            if (option->value) rangeText = takeValue();
            break;
        case TAction::PressureSweep:
            // Leaves `outputOption` alone, because --resonances has to accompany this option and
            // fills that place itself.
            pressureText = takeValue();
            break;
        case TAction::Verify:
            verify = true;
            break;
        case TAction::Measured: {
            const std::string file = takeValue();
            try {
                // Read while the arguments are still being walked, so a bad file is reported
                // before any combination that the checks after the loop would refuse.
                command.measured = ReadMeasuredFile(file);
            } catch (const TMeasuredError& e) {
                // Rethrown as the type RunCli reports as a usage error, with the option and the
                // file named.
                throw TUsageError("--measured " + ShortenForMessage(file) + ": " + e.what());
            }
            break;
        }
        case TAction::Threads:
            command.threads = ParseCount(name, takeValue());
            if (command.threads < 1 || command.threads > 256) throw TUsageError("--threads: must be 1 to 256");
            break;
        case TAction::Help:
            // Returns at once: later arguments are not looked at and the checks below are skipped.
            // "--help --bogus" shows the help, while "--bogus --help" fails on the unknown option.
            command.kind = TCommand::Kind::Help;
            return command;
        case TAction::Version:
            command.kind = TCommand::Kind::Version;
            return command;
        }
    }
    if (verify) {
        // Each case brings its own inputs; --csv only chooses the form of the table.
        if (pressureText) throw TUsageError("--verify: only one output at a time (--pressure-sweep was given)");
        if (!outputOption.empty() && outputOption != "--csv")
            throw TUsageError("--verify: only one output at a time (" + outputOption + " was given)");
        // Has to be read before `outputOption` is overwritten below.
        command.verifyCsv = outputOption == "--csv";
        command.output = TOutput::Verify;
        // Lets the later messages name the right option: "--verify --stress" is refused with
        // "--verify was given".
        outputOption = "--verify";
    }
    if (verify && !inputs.FirstOption().empty())
        throw TUsageError("--verify: its cases bring their own inputs (" + inputs.FirstOption() + " was given)");
    const TCommandInputs given = inputs.Inputs();
    command.params = given.params;
    command.phase = given.phase;
    command.report = given.report;
    command.notes = given.notes;
    if (pressureText) {
        if (outputOption.empty()) throw TUsageError("--pressure-sweep: needs --resonances WFROM:WTO");
        if (outputOption != "--resonances")
            throw TUsageError("--pressure-sweep: only one output at a time (" + outputOption + " was given)");
        // Replaces the Resonances that --resonances selected, so the next check refuses --measured
        // beside a pressure sweep.
        command.output = TOutput::PressureSweep;
    }
    if (command.measured && command.output != TOutput::Resonances)
        throw TUsageError(
            "--measured: needs --resonances FROM:TO" +
            (outputOption.empty()
                 ? std::string()
                 : " (" + (pressureText ? std::string("--pressure-sweep") : outputOption) + " was given)"));
    // The complex amplitudes of --csv and the moduli of the sweeps have no instant of the period; a case
    // keeps it.
    if (given.phaseGiven && command.output != TOutput::List && command.output != TOutput::Legend &&
        command.output != TOutput::SaveCase)
        throw TUsageError("--phase: only for --list, --legend and --save-case (" +
                          (pressureText ? std::string("--pressure-sweep") : outputOption) + " was given)");
    // With no output option the command stays at its default, the list, so --stress alone passes
    // and the message has an option to name whenever it is thrown.
    if (command.stress && command.output != TOutput::List && command.output != TOutput::Csv)
        throw TUsageError("--stress: only for --list and --csv (" +
                          (pressureText ? std::string("--pressure-sweep") : outputOption) + " was given)");
    // Looks at the section, so it has to follow the copying of the inputs into `command.params`.
    if (command.stress && command.params.Section.shape == TSectionShape::Typed)
        throw TUsageError("--stress: needs a section of dimensions (--section): typed constants have no fibres");
    switch (command.output) {
    case TOutput::Sweep:
        command.frequencies = SweepRange(rangeText);
        break;
    case TOutput::Resonances:
        command.frequencies = ResonanceGrid(rangeText);
        break;
    case TOutput::PressureSweep:
        // The text is present here, since this output is set nowhere but under the test of
        // `pressureText` above.
        command.pressures = PressureRange(*pressureText);
        command.frequencies = ResonanceWindow(rangeText);
        break;
    case TOutput::SaveCase:
        // takeValue notices a missing value but lets an empty one through, so the empty name is
        // caught here, before anything tries to write.
        if (rangeText.empty()) throw TUsageError("--save-case: the file name is empty");
        command.caseOut = rangeText;
        break;
    default:
        break;
    }
    return command;
}
