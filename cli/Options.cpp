#include "cli/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>

#include "model/PressureTrace.h"
#include "view/CaseFile.h"
#include "view/ChoiceRules.h"
#include "view/Inputs.h"
#include "view/NodeItems.h"
#include "view/NumberFormat.h"
#include "view/RunPipeline.h"
#include "view/SectionInput.h"

namespace {

constexpr double kResonanceGridStep = 0.5; // rad/s between the sweep points behind --resonances

enum class TAction {
    Parameter,
    Choice,
    Section,
    List,
    Case,
    Phase,
    Output,
    Stress,
    PressureSweep,
    Measured,
    Verify,
    Threads,
    Help,
    Version
};

// One option of the command line: how it is parsed and how --help shows it.
struct TOption {
    std::string name;
    const char* value; // what follows the option in --help; nullptr: it takes no value
    TAction action;
    // Parameter: the input it sets (its default in --help in the window's display format).
    const TInput* input;
    // Choice: the choice it sets.
    const TChoice* choice;
    // Output: the one it selects.
    TOutput output;
    // Lines after the first are indented under the first.
    const char* help;
    const char* alias;
    // List: the list it adds an item to.
    const TListRow* list;
};

TOption Output(const char* name, const char* value, TOutput output, const char* help) {
    return {name, value, TAction::Output, nullptr, nullptr, output, help, nullptr, nullptr};
}

std::vector<TOption> MakeOptions() {
    std::vector<TOption> options;
    // The parameters first, as the input tables list them: the numbers, then the choices.
    for (const TInput& input : Inputs)
        options.push_back({std::string("--") + input.option, input.valueName, TAction::Parameter, &input, nullptr,
                           TOutput::List, input.help, nullptr, nullptr});
    for (const TChoice& choice : Choices)
        options.push_back({std::string("--") + choice.option, choice.valueName, TAction::Choice, nullptr, &choice,
                           TOutput::List, choice.help, nullptr, nullptr});
    options.push_back({std::string("--") + SectionRow.option, SectionRow.valueName, TAction::Section, nullptr, nullptr,
                       TOutput::List, SectionRow.help, nullptr, nullptr});
    for (const TListRow& list : ListRows)
        options.push_back({std::string("--") + list.option, list.valueName, TAction::List, nullptr, nullptr,
                           TOutput::List, list.help, nullptr, &list});
    const TOption rest[] = {
        {"--case", "FILE", TAction::Case, nullptr, nullptr, TOutput::List,
         "every input and the phase from a case file saved by the window\n"
         "(Ctrl+Shift+S); options given after it override its values",
         nullptr, nullptr},
        {"--phase", "DEG|peak", TAction::Phase, nullptr, nullptr, TOutput::List,
         "the phase of --list and --legend: each amplitude U shown as Re(U e^(i DEG))\n"
         "at DEG degrees of the period, or at \"peak\", where Wb at the load node is\n"
         "largest (default 0: the real parts)",
         nullptr, nullptr},
        Output("--list", nullptr, TOutput::List, "the result list of the F4 window (default)"),
        Output("--csv", nullptr, TOutput::Csv,
               "per node: n, x, y, re and im of Force0..5 and Disp0..5 (round-trip precision)"),
        {"--stress", nullptr, TAction::Stress, nullptr, nullptr, TOutput::List,
         "with --list or --csv and a --section: the normal stress of the extreme\n"
         "fibres after the columns (at the phase, its amplitude, static + amplitude)",
         nullptr, nullptr},
        Output("--legend", nullptr, TOutput::Legend, "the four legend captions"),
        Output("--sweep", "FROM:TO:COUNT", TOutput::Sweep,
               "per frequency: w, the four legend maxima, |Wb| and phase of Wb at the load\n"
               "node, the largest |Wb| over the ring (tab-separated; COUNT at most 100000)"),
        Output("--resonances", "FROM:TO", TOutput::Resonances,
               "the local maxima of |Wb| at the load node, refined to 7 significant digits,\n"
               "with the damping ratio zeta of each from its half-power band"),
        {"--pressure-sweep", "FROM:TO:COUNT --resonances WFROM:WTO", TAction::PressureSweep, nullptr, nullptr,
         TOutput::PressureSweep,
         "the bending resonances between WFROM and WTO rad/s at the pressure FROM,\n"
         "followed over COUNT pressures from FROM to TO N/m (COUNT at most 1001): per\n"
         "pressure P, then each resonance (tab-separated; \"-\" once a curve has stopped),\n"
         "then \"#\" lines: the critical pressure, why curves stopped, the crossings with w",
         nullptr, nullptr},
        {"--measured", "FILE --resonances FROM:TO", TAction::Measured, nullptr, nullptr, TOutput::Resonances,
         "after the resonances, \"#\" lines with the peaks of a measured curve between\n"
         "FROM and TO and their damping ratio by the same half-power rule: FILE a CSV or\n"
         "tab-separated table of frequency (its header naming Hz or rad/s), amplitude (m)\n"
         "and optionally phase",
         nullptr, nullptr},
        {"--verify", nullptr, TAction::Verify, nullptr, nullptr, TOutput::Verify,
         "the verification manual: every reference case (closed forms, benchmarks) with\n"
         "ringvib's value, its deviation and verdict; exit 1 when a case fails (with --csv:\n"
         "for a script, with each case's source, inputs and reasons)",
         nullptr, nullptr},
        Output("--check", nullptr, TOutput::Check,
               "the design check: the pressure against buckling, the largest stress\n"
               "against the allowable one, w against the nearest resonance of each\n"
               "family; the verdicts in the text and in a column (exit status 0)"),
        {"--threads", "N", TAction::Threads, nullptr, nullptr, TOutput::List,
         "threads of a sweep (default: one per core)", nullptr, nullptr},
        {"--help", nullptr, TAction::Help, nullptr, nullptr, TOutput::List, "", "-h", nullptr},
        {"--version", nullptr, TAction::Version, nullptr, nullptr, TOutput::List, "", nullptr, nullptr},
    };
    options.insert(options.end(), std::begin(rest), std::end(rest));
    return options;
}

const std::vector<TOption>& Options() {
    static const std::vector<TOption> options = MakeOptions();
    return options;
}

const char* const kUsageHead = R"(Usage: ringvib-cli [PARAMETERS] [OUTPUT]

Forced harmonic oscillations of a closed elastic ring under uniform pressure, as the ringvib window
computes them. Numbers are written as in the window's boxes, with "." as decimal separator.

Parameters (defaults of the window):
)";

const char* const kUsageTail = R"(
Component order: 0..2 forces (displacements) along k (the ring), n (its normal), b (radial),
3..5 moments (rotations) about k, n, b.
Exit status: 0 done, 1 a case of --verify failed, 2 bad argument, 3 floating-point fault.
)";

constexpr std::size_t kOptionColumn = 17; // the option and its value, after two blanks
constexpr std::size_t kHelpColumn = 38;   // a parameter's help and unit, before its default

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Words wrapped to the width of the help, every line after the first after the indent.
std::string Wrapped(const std::string& words, const std::string& indent) {
    constexpr std::size_t kWidth = 92 - 19; // as the choices' help is written
    std::string text, line;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos) end = words.size();
        const std::string word = words.substr(start, end - start);
        if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
            text += line + "\n" + indent;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return text + line;
}

double ParseValue(const std::string& option, const std::string& text) {
    try {
        return ParseNumber(text, CliSeparator);
    } catch (const TConvertError& e) {
        throw TUsageError(option + ": " + e.what());
    }
}

int ParseCount(const std::string& option, const std::string& text) {
    int count = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), count);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        throw TUsageError(option + ": '" + ShortenForMessage(text) + "' is not a whole number");
    return count;
}

std::vector<std::string> SplitRange(const std::string& option, const std::string& text, std::size_t parts) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t colon = text.find(':', start);
        fields.push_back(text.substr(start, colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (fields.size() != parts)
        throw TUsageError(option + ": '" + ShortenForMessage(text) + "' is not " +
                          (parts == 3 ? "FROM:TO:COUNT" : "FROM:TO"));
    return fields;
}

void CheckRange(const std::string& option, double from, double to) {
    if (from < 0 || to < 0) throw TUsageError(option + ": the range must not be negative");
    if (from > to) throw TUsageError(option + ": the range is reversed (FROM is above TO)");
}

// The numbers of "FROM:TO:COUNT", or of "FROM:TO" (count 0) without a count; a bad one is named
// "<option> FROM" (or by the names given).
TRange ReadRange(const std::string& option, const std::string& text, bool withCount, const char* from = "FROM",
                 const char* to = "TO") {
    const std::vector<std::string> fields = SplitRange(option, text, withCount ? 3 : 2);
    TRange range{ParseValue(option + " " + from, fields[0]), ParseValue(option + " " + to, fields[1]), 0};
    if (withCount) range.count = ParseCount(option + " COUNT", fields[2]);
    return range;
}

// --sweep FROM:TO:COUNT.
TRange SweepRange(const std::string& text) {
    const TRange range = ReadRange("--sweep", text, true);
    CheckRange("--sweep", range.from, range.to);
    if (range.count < 1) throw TUsageError("--sweep: COUNT must be at least 1");
    if (range.count > CliMaxSweepCount)
        throw TUsageError("--sweep: COUNT must be at most " + std::to_string(CliMaxSweepCount));
    if (range.count > 1 && range.from == range.to)
        throw TUsageError("--sweep: an empty range holds one frequency (COUNT 1)");
    return range;
}

// --resonances FROM:TO, with the grid its search starts from.
TRange ResonanceGrid(const std::string& text) {
    TRange range = ReadRange("--resonances", text, false);
    CheckRange("--resonances", range.from, range.to);
    const double steps = std::ceil((range.to - range.from) / kResonanceGridStep);
    if (!(steps + 1 <= CliMaxSweepCount))
        throw TUsageError("--resonances: the range is wider than " +
                          ExactNumber(kResonanceGridStep * (CliMaxSweepCount - 1)) + " rad/s");
    range.count = std::max(3, static_cast<int>(steps) + 1);
    return range;
}

// --pressure-sweep FROM:TO:COUNT; a suction (below zero) too.
TRange PressureRange(const std::string& text) {
    const TRange range = ReadRange("--pressure-sweep", text, true);
    if (range.from > range.to) throw TUsageError("--pressure-sweep: the range is reversed (FROM is above TO)");
    if (range.count < 1 || range.count > MaxTracePressures)
        throw TUsageError("--pressure-sweep: COUNT must be 1 to " + std::to_string(MaxTracePressures));
    if (range.count > 1 && range.from == range.to)
        throw TUsageError("--pressure-sweep: an empty range holds one pressure (COUNT 1)");
    return range;
}

// --resonances WFROM:WTO beside --pressure-sweep: the window the resonances are looked for in.
TRange ResonanceWindow(const std::string& text) {
    const TRange range = ReadRange("--resonances", text, false, "WFROM", "WTO");
    CheckRange("--resonances", range.from, range.to);
    return range;
}

// --phase DEG or --phase peak.
TPhase ReadPhase(const std::string& text) {
    if (text == PeakPhaseWord) return TPhase{true, 0};
    try {
        return TPhase{false, ParseNumber(text, CliSeparator)};
    } catch (const TConvertError&) {
        throw TUsageError("--phase: '" + ShortenForMessage(text) + "' is neither a number of degrees nor \"" +
                          std::string(PeakPhaseWord) + "\"");
    }
}

// An input's default as --help shows it: the window's format, or what an empty one means.
std::string DefaultText(const TInput& input) {
    const std::optional<double> value = InputValue(TRingParams{}, input);
    if (!value) return input.emptyHelp;
    return FormatNumber(*value, input.format, CliSeparator);
}

const TOption* FindOption(const std::string& name) {
    for (const TOption& o : Options()) {
        if (name == o.name || (o.alias && name == o.alias)) return &o;
    }
    return nullptr;
}

} // namespace

std::string Usage() {
    const std::string indent(2 + kOptionColumn, ' ');
    std::string text = kUsageHead;
    std::string bare; // the options without help, listed together at the end
    for (const TOption& o : Options()) {
        const std::string head = o.name + (o.value ? std::string(" ") + o.value : "");
        if (o.action == TAction::Parameter) {
            const std::string unit = *o.input->unit ? std::string(", ") + o.input->unit : "";
            const std::string help = o.help + unit;
            if (head.size() < kOptionColumn && help.size() < kHelpColumn) {
                // The help and its default in their columns.
                text += "  " + Padded(head, kOptionColumn) + Padded(help, kHelpColumn) + "(" + DefaultText(*o.input) +
                        ")\n";
            } else {
                // A longer one below its option where the option fills its column, its words wrapped
                // as the choices' help is.
                text += "  " + (head.size() < kOptionColumn ? Padded(head, kOptionColumn) : head + "\n" + indent) +
                        Wrapped(help + " (" + DefaultText(*o.input) + ")", indent) + "\n";
            }
            continue;
        }
        // The outputs, the first of them --list, follow the parameters.
        if (o.action == TAction::Output && o.output == TOutput::List) text += "\nOutput (one of):\n";
        if (!*o.help) {
            bare += (bare.empty() ? "" : ", ") + o.name;
            continue;
        }
        text += "  " + (head.size() < kOptionColumn ? Padded(head, kOptionColumn) : head + "\n" + indent);
        for (const char* c = o.help; *c; ++c) text += *c == '\n' ? "\n" + indent : std::string(1, *c);
        text += '\n';
    }
    return text + "  " + bare + "\n" + kUsageTail;
}

namespace {

// Text for roff: every "-" written "\\-" (a minus, not a hyphen, as options are typed), a backslash
// "\\e". The texts are the help's: none starts a line with a control character.
std::string Roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\')
            out += "\\e";
        else if (c == '-')
            out += "\\-";
        else
            out += c;
    }
    return out;
}

} // namespace

std::string ManParameterEntries() {
    std::string page;
    for (const TOption& o : Options()) {
        if (o.action != TAction::Parameter && o.action != TAction::Choice && o.action != TAction::Section &&
            o.action != TAction::List)
            continue;
        page += ".TP\n.BI " + Roff(o.name) + " \" " + o.value + "\"\n";
        std::string help = o.help;
        for (char& c : help) c = c == '\n' ? ' ' : c;
        if (o.action == TAction::List) {
            page += Roff(help + ".") +
                    " Items given after \\fB\\-\\-case\\fR add to the case's; an angle is said on the error output "
                    "with the node it was taken to. A bad item (a node outside 0 to 159, a negative mass or "
                    "stiffness, an unknown key) is refused with exit status 2.\n";
        } else if (o.action == TAction::Section) {
            page += Roff(help + ".") + " A bad section is refused with exit status 2.\n";
        } else if (o.action == TAction::Parameter) {
            const std::string unit = *o.input->unit ? std::string(", ") + o.input->unit : "";
            page += Roff(help + unit + " (" + DefaultText(*o.input) + ")") + "\n";
        } else {
            const std::string note = *o.choice->manNote ? std::string(" ") + o.choice->manNote : "";
            page += Roff(help + "." + note) + " Any other value is refused with exit status 2.\n";
        }
    }
    if (!page.empty() && page.back() == '\n') page.pop_back();
    return page;
}

std::string ManSignList(bool negativeAllowed) {
    std::vector<std::string> names;
    for (const TInput& input : Inputs) {
        if ((input.sign == TSign::Any) == negativeAllowed) names.push_back(std::string("--") + input.option);
    }
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i)
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return Roff(list);
}

TCommand ParseArgs(const std::vector<std::string>& args) {
    TCommand command;
    // The output option given and the range texts, read into ranges once every option is known.
    std::string outputOption;
    std::string rangeText;
    std::optional<std::string> pressureText;
    bool phaseGiven = false;
    bool verify = false;
    std::string inputOption; // the first option that sets an input, refused beside --verify
    // The constants a section owns that an option set after the last --case, for the section's rule.
    std::vector<TBox> typed;
    // Where each further force came from ("--add-force TEXT", or the case file), for the support's rule.
    std::vector<std::string> forceOrigins;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        const std::size_t equals = name.find('=');
        if (name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        auto takeValue = [&]() -> std::string {
            if (value) return *value;
            if (i + 1 >= args.size()) throw TUsageError(name + ": a value is missing");
            return args[++i];
        };

        const TOption* option = FindOption(name);
        if (!option) throw TUsageError("unknown option '" + ShortenForMessage(name) + "' (see --help)");
        if (inputOption.empty() && (option->action == TAction::Parameter || option->action == TAction::Choice ||
                                    option->action == TAction::Case || option->action == TAction::List))
            inputOption = name;
        switch (option->action) {
        case TAction::Parameter: {
            const std::string text = takeValue();
            // An input that may be left empty is emptied by an empty value, as its box is.
            if (option->input->optional && text.find_first_not_of(" \t") == std::string::npos) {
                SetInputValue(command.params, *option->input, std::nullopt);
                break;
            }
            const double v = ParseValue(name, text);
            if (!SignAllowed(*option->input, v)) throw TUsageError(name + ": " + NegativeNote(*option->input));
            SetInputValue(command.params, *option->input, v);
            typed.push_back(option->input->box);
            break;
        }
        case TAction::Section: {
            const std::string text = takeValue();
            try {
                command.params.Section = ParseSection(text);
            } catch (const TSectionTextError& e) {
                throw TUsageError(name + ": " + e.what());
            }
            break;
        }
        case TAction::Stress:
            command.stress = true;
            break;
        case TAction::List: {
            // Each item is checked as it comes, so that the message names its own text.
            const std::string text = takeValue();
            const std::string where = name + " " + ShortenForMessage(text);
            const int N = command.params.N;
            try {
                bool byAngle = false;
                int node = 0;
                if (option->list->id == TListId::Attachments) {
                    const TAttachment a = ParseAttachment(text, 0, N, CliSeparator, &byAngle);
                    RefuseBadAttachment(a, 0, N);
                    command.params.Attachments.push_back(a);
                    node = a.node;
                } else {
                    const TNodeForce f = ParseNodeForce(text, 0, N, CliSeparator, &byAngle);
                    RefuseBadForce(f, 0, N);
                    command.params.Forces.push_back(f);
                    forceOrigins.push_back(where);
                    node = f.node;
                }
                if (byAngle)
                    command.notes.push_back(where + ": the angle is taken to the nearest node, " +
                                            std::to_string(node));
            } catch (const TItemError& e) {
                throw TUsageError(where + ": " + e.what());
            }
            break;
        }
        case TAction::Choice: {
            const std::string word = takeValue();
            const std::optional<std::size_t> named = ChoiceNamed(*option->choice, word);
            if (!named)
                throw TUsageError(name + ": '" + ShortenForMessage(word) + "' is not " +
                                  ChoiceNames(*option->choice, ", ", " or "));
            option->choice->set(command.params, *named);
            break;
        }
        case TAction::Case: {
            // The file's values in place of what came before; options after it override them.
            const std::string file = takeValue();
            try {
                const TCase c = OpenCase(file);
                SetCaseInputs(command.params, c);
                command.phase = c.phase;
                typed.clear();
                forceOrigins.assign(c.params.Forces.size(), "--case " + ShortenForMessage(file) + ": the field \"" +
                                                                std::string(ListOf(TListId::Forces).caseKey) + "\"");
            } catch (const TCaseError& e) {
                throw TUsageError("--case " + ShortenForMessage(file) + ": " + e.what());
            }
            break;
        }
        case TAction::Phase:
            command.phase = ReadPhase(takeValue());
            phaseGiven = true;
            break;
        case TAction::Output:
            if (!outputOption.empty() && outputOption != name)
                throw TUsageError(name + ": only one output at a time (" + outputOption + " was given)");
            command.output = option->output;
            outputOption = name;
            if (option->value) rangeText = takeValue();
            break;
        case TAction::PressureSweep:
            pressureText = takeValue();
            break;
        case TAction::Verify:
            verify = true;
            break;
        case TAction::Measured: {
            const std::string file = takeValue();
            try {
                command.measured = ReadMeasuredFile(file);
            } catch (const TMeasuredError& e) {
                throw TUsageError("--measured " + ShortenForMessage(file) + ": " + e.what());
            }
            break;
        }
        case TAction::Threads:
            command.threads = ParseCount(name, takeValue());
            if (command.threads < 1 || command.threads > 256) throw TUsageError("--threads: must be 1 to 256");
            break;
        case TAction::Help:
            command.kind = TCommand::Kind::Help;
            return command;
        case TAction::Version:
            command.kind = TCommand::Kind::Version;
            return command;
        }
        if (value && !option->value) throw TUsageError(name + ": takes no value");
    }
    if (verify) {
        // Each case brings its own inputs; --csv only chooses the form of the table.
        if (pressureText) throw TUsageError("--verify: only one output at a time (--pressure-sweep was given)");
        if (!outputOption.empty() && outputOption != "--csv")
            throw TUsageError("--verify: only one output at a time (" + outputOption + " was given)");
        if (!inputOption.empty())
            throw TUsageError("--verify: its cases bring their own inputs (" + inputOption + " was given)");
        command.verifyCsv = outputOption == "--csv";
        command.output = TOutput::Verify;
        outputOption = "--verify";
    }
    if (ForceRefusedBySupport(command.params.Force, command.params.Support))
        throw TUsageError(std::string("--force normal with --support in-plane: ") + RefusedForceNote);
    if (const std::optional<std::size_t> i = ListedForceRefusedBySupport(command.params))
        throw TUsageError(forceOrigins[*i] + " with --support in-plane: " + RefusedForceNote);
    if (pressureText) {
        if (outputOption.empty()) throw TUsageError("--pressure-sweep: needs --resonances WFROM:WTO");
        if (outputOption != "--resonances")
            throw TUsageError("--pressure-sweep: only one output at a time (" + outputOption + " was given)");
        command.output = TOutput::PressureSweep;
    }
    if (command.measured && command.output != TOutput::Resonances)
        throw TUsageError(
            "--measured: needs --resonances FROM:TO" +
            (outputOption.empty()
                 ? std::string()
                 : " (" + (pressureText ? std::string("--pressure-sweep") : outputOption) + " was given)"));
    // The complex amplitudes of --csv and the moduli of the sweeps have no instant of the period.
    if (phaseGiven && command.output != TOutput::List && command.output != TOutput::Legend)
        throw TUsageError("--phase: only for --list and --legend (" +
                          (pressureText ? std::string("--pressure-sweep") : outputOption) + " was given)");
    if (const std::optional<TBox> box = SectionConflict(command.params, typed))
        throw TUsageError("--" + std::string(InputOf(*box).option) + ": " + SectionConflictNote(command.params, *box));
    ApplySection(command.params);
    if (command.stress && command.output != TOutput::List && command.output != TOutput::Csv)
        throw TUsageError("--stress: only for --list and --csv (" +
                          (pressureText ? std::string("--pressure-sweep") : outputOption) + " was given)");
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
        command.pressures = PressureRange(*pressureText);
        command.frequencies = ResonanceWindow(rangeText);
        break;
    default:
        break;
    }
    return command;
}
