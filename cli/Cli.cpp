#include "cli/Cli.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <sstream>

#include "model/FrequencySweep.h"
#include "model/PressureTrace.h"
#include "view/Calculation.h"
#include "view/CaseFile.h"
#include "view/FloatFault.h"
#include "view/Inputs.h"
#include "view/NumberFormat.h"
#include "view/ResultList.h"
#include "view/RunPipeline.h"

namespace {

constexpr const char* kSeparator = ".";
constexpr double kResonanceGridStep = 0.5; // rad/s between the sweep points behind --resonances

enum class TOutput { List, Csv, Legend, Sweep, Resonances, PressureSweep };
// PressureSweep: an output that takes its frequency window from the output --resonances.
enum class TAction { Parameter, Case, Output, PressureSweep, Threads, Help, Version };

// One option of the command line: how it is parsed and how --help shows it.
struct TOption {
    std::string name;
    const char* value; // what follows the option in --help; nullptr: it takes no value
    TAction action;
    // Parameter: the input it sets (its default in --help in the window's display format).
    const TInput* input;
    // Output: the one it selects.
    TOutput output;
    // Lines after the first are indented under the first.
    const char* help;
    const char* alias;
};

TOption Output(const char* name, const char* value, TOutput output, const char* help) {
    return {name, value, TAction::Output, nullptr, output, help, nullptr};
}

std::vector<TOption> MakeOptions() {
    std::vector<TOption> options;
    // The parameters first, as the input table lists them.
    for (const TInput& input : Inputs)
        options.push_back({std::string("--") + input.name, input.valueName, TAction::Parameter, &input, TOutput::List,
                           input.help, nullptr});
    const TOption rest[] = {
        {"--case", "FILE", TAction::Case, nullptr, TOutput::List,
         "all nine from a case file saved by the window (Ctrl+Shift+S);\n"
         "parameters given after it override its values",
         nullptr},
        Output("--list", nullptr, TOutput::List, "the result list of the F4 window (default)"),
        Output("--csv", nullptr, TOutput::Csv,
               "per node: n, x, y, re and im of Force0..5 and Disp0..5 (round-trip precision)"),
        Output("--legend", nullptr, TOutput::Legend, "the four legend captions"),
        Output("--sweep", "FROM:TO:COUNT", TOutput::Sweep,
               "per frequency: w, the four legend maxima, |Wb| and phase of Wb at the load\n"
               "node, the largest |Wb| over the ring (tab-separated; COUNT at most 100000)"),
        Output("--resonances", "FROM:TO", TOutput::Resonances,
               "the local maxima of |Wb| at the load node, refined to 7 significant digits"),
        {"--pressure-sweep", "FROM:TO:COUNT --resonances WFROM:WTO", TAction::PressureSweep, nullptr,
         TOutput::PressureSweep,
         "the bending resonances between WFROM and WTO rad/s at the pressure FROM,\n"
         "followed over COUNT pressures from FROM to TO N/m (COUNT at most 1001): per\n"
         "pressure P, then each resonance (tab-separated; \"-\" once a curve has stopped),\n"
         "then \"#\" lines: the critical pressure, why curves stopped, the crossings with w",
         nullptr},
        {"--threads", "N", TAction::Threads, nullptr, TOutput::List, "threads of a sweep (default: one per core)",
         nullptr},
        {"--help", nullptr, TAction::Help, nullptr, TOutput::List, "", "-h"},
        {"--version", nullptr, TAction::Version, nullptr, TOutput::List, "", nullptr},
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
3..5 moments (rotations) about k, n, b. Exit status: 0 done, 2 bad argument, 3 floating-point fault.
)";

constexpr std::size_t kOptionColumn = 17; // the option and its value, after two blanks
constexpr std::size_t kHelpColumn = 38;   // a parameter's help and unit, before its default

std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

std::string Usage() {
    const TRingParams defaults;
    const std::string indent(2 + kOptionColumn, ' ');
    std::string text = kUsageHead;
    std::string bare; // the options without help, listed together at the end
    for (const TOption& o : Options()) {
        const std::string head = o.name + (o.value ? std::string(" ") + o.value : "");
        if (o.action == TAction::Parameter) {
            text += "  " + Padded(head, kOptionColumn) +
                    Padded(std::string(o.help) + ", " + o.input->unit, kHelpColumn) + "(" +
                    FormatNumber(defaults.*o.input->field, o.input->format, kSeparator) + ")\n";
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

class TUsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

double ParseValue(const std::string& option, const std::string& text) {
    try {
        return ParseNumber(text, kSeparator);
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

// "must not be negative (radius of the centre line, m)"
std::string NegativeNote(TBox box) {
    const TInput& input = InputOf(box);
    return std::string("must not be negative (") + input.help + ", " + input.unit + ")";
}

struct TCommand {
    enum class Kind { Output, Help, Version };
    Kind kind = Kind::Output;
    TOutput output = TOutput::List;
    std::string outputOption;
    std::string spec;
    std::optional<std::string> pressureSpec;
    int threads = 0;
    TRingParams params;
};

const TOption* FindOption(const std::string& name) {
    for (const TOption& o : Options()) {
        if (name == o.name || (o.alias && name == o.alias)) return &o;
    }
    return nullptr;
}

TCommand ParseArgs(const std::vector<std::string>& args) {
    TCommand command;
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
        switch (option->action) {
        case TAction::Parameter:
            command.params.*option->input->field = ParseValue(name, takeValue());
            try {
                RefuseNegativeInputs(command.params);
            } catch (const TNegativeInput& e) {
                throw TUsageError(name + ": " + NegativeNote(e.Box()));
            }
            break;
        case TAction::Case: {
            // The file's values in place of what came before; options after it override them.
            const std::string file = takeValue();
            try {
                SetInputValues(command.params, ReadCaseFile(file));
                RefuseNegativeInputs(command.params);
            } catch (const TCaseError& e) {
                throw TUsageError("--case " + ShortenForMessage(file) + ": " + e.what());
            } catch (const TNegativeInput& e) {
                throw TUsageError("--case " + ShortenForMessage(file) + ": the field \"" + InputOf(e.Box()).caseKey +
                                  "\" " + NegativeNote(e.Box()));
            }
            break;
        }
        case TAction::Output:
            if (!command.outputOption.empty() && command.outputOption != name)
                throw TUsageError(name + ": only one output at a time (" + command.outputOption + " was given)");
            command.output = option->output;
            command.outputOption = name;
            if (option->value) command.spec = takeValue();
            break;
        case TAction::PressureSweep:
            command.pressureSpec = takeValue();
            break;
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
    if (command.pressureSpec) {
        if (command.outputOption.empty()) throw TUsageError("--pressure-sweep: needs --resonances WFROM:WTO");
        if (command.outputOption != "--resonances")
            throw TUsageError("--pressure-sweep: only one output at a time (" + command.outputOption + " was given)");
        command.output = TOutput::PressureSweep;
    }
    return command;
}

void ThrowIfFaulted(const std::optional<TFloatFaultKind>& fault) {
    if (fault) throw TFloatFault(*fault);
}

void WriteRun(const TCommand& command, std::ostream& out) {
    const TCalculation run = Calculate(command.params);
    if (run.fault) throw TFloatFault(run.fault->kind);
    const std::vector<TNodeRec>& nodes = run.nodes;
    const int N = command.params.N;

    if (command.output == TOutput::List) {
        for (const std::string& line : ResultListLines(nodes, N, kSeparator)) out << line << '\n';
    } else if (command.output == TOutput::Legend) {
        for (int i = 0; i < DiagramCount; ++i) out << LegendCaption(i, run.maxima[i], kSeparator) << '\n';
    } else {
        out << "n,x,y";
        for (const char* array : {"Force", "Disp"}) {
            for (int q = 0; q < 6; ++q) out << ',' << array << q << "_re," << array << q << "_im";
        }
        out << '\n';
        for (int i = 0; i <= N; ++i) {
            const TNodeRec& node = nodes[i];
            out << i << ',' << ExactNumber(node.Pos[0]) << ',' << ExactNumber(node.Pos[1]);
            for (const TComplex* array : {node.Force, node.Disp}) {
                for (int q = 0; q < 6; ++q) out << ',' << ExactNumber(array[q].re) << ',' << ExactNumber(array[q].im);
            }
            out << '\n';
        }
    }
}

void WriteSweep(const TCommand& command, std::ostream& out) {
    const std::vector<std::string> fields = SplitRange("--sweep", command.spec, 3);
    const double from = ParseValue("--sweep FROM", fields[0]);
    const double to = ParseValue("--sweep TO", fields[1]);
    const int count = ParseCount("--sweep COUNT", fields[2]);
    CheckRange("--sweep", from, to);
    if (count < 1) throw TUsageError("--sweep: COUNT must be at least 1");
    if (count > CliMaxSweepCount)
        throw TUsageError("--sweep: COUNT must be at most " + std::to_string(CliMaxSweepCount));
    if (count > 1 && from == to) throw TUsageError("--sweep: an empty range holds one frequency (COUNT 1)");

    const TFrequencyResponse response(command.params);
    ThrowIfFaulted(response.StaticFault());
    const std::vector<TSweepPoint> points = response.Sweep(EvenFrequencies(from, to, count), command.threads);
    for (const TSweepPoint& p : points) ThrowIfFaulted(p.fault);

    const std::string wb = Quantity(TQuantity::Wb).label;
    out << 'w';
    for (int i = 0; i < DiagramCount; ++i) out << '\t' << ResultQuantities[i].label << "_max";
    out << '\t' << wb << "_load_abs\t" << wb << "_load_phase\t" << wb << "_abs_max\n";
    for (const TSweepPoint& p : points) {
        out << ExactNumber(p.w);
        for (double m : p.maxima) out << '\t' << ExactNumber(m);
        out << '\t' << ExactNumber(CAbs(p.loadDisp)) << '\t' << ExactNumber(std::atan2(p.loadDisp.im, p.loadDisp.re))
            << '\t' << ExactNumber(p.maxDisp) << '\n';
    }
}

void WriteResonances(const TCommand& command, std::ostream& out) {
    const std::vector<std::string> fields = SplitRange("--resonances", command.spec, 2);
    const double from = ParseValue("--resonances FROM", fields[0]);
    const double to = ParseValue("--resonances TO", fields[1]);
    CheckRange("--resonances", from, to);
    const double steps = std::ceil((to - from) / kResonanceGridStep);
    if (!(steps + 1 <= CliMaxSweepCount))
        throw TUsageError("--resonances: the range is wider than " +
                          ExactNumber(kResonanceGridStep * (CliMaxSweepCount - 1)) + " rad/s");
    const int count = std::max(3, static_cast<int>(steps) + 1);

    const TFrequencyResponse response(command.params);
    ThrowIfFaulted(response.StaticFault());
    const std::vector<TSweepPoint> points = response.Sweep(EvenFrequencies(from, to, count), command.threads);
    for (const TSweepPoint& p : points) ThrowIfFaulted(p.fault);
    const std::vector<TResonance> resonances = response.Resonances(points, command.threads);

    out << "w\t" << Quantity(TQuantity::Wb).label << "_load_abs\n";
    for (const TResonance& r : resonances) out << ExactNumber(r.w) << '\t' << ExactNumber(r.amplitude) << '\n';
}

const char* StopNote(TTraceStop stop) {
    switch (stop) {
    case TTraceStop::Critical:
        return "the pressure reaches the critical P2, the ring buckles";
    case TTraceStop::Lost:
        return "the resonance is lost";
    case TTraceStop::Fault:
        return "floating-point fault";
    default:
        return "stopped";
    }
}

void WritePressureSweep(const TCommand& command, std::ostream& out) {
    const std::vector<std::string> fields = SplitRange("--pressure-sweep", *command.pressureSpec, 3);
    const double from = ParseValue("--pressure-sweep FROM", fields[0]);
    const double to = ParseValue("--pressure-sweep TO", fields[1]);
    const int count = ParseCount("--pressure-sweep COUNT", fields[2]);
    if (from > to) throw TUsageError("--pressure-sweep: the range is reversed (FROM is above TO)");
    if (count < 1 || count > MaxTracePressures)
        throw TUsageError("--pressure-sweep: COUNT must be 1 to " + std::to_string(MaxTracePressures));
    if (count > 1 && from == to) throw TUsageError("--pressure-sweep: an empty range holds one pressure (COUNT 1)");
    const std::vector<std::string> window = SplitRange("--resonances", command.spec, 2);
    const double wFrom = ParseValue("--resonances WFROM", window[0]);
    const double wTo = ParseValue("--resonances WTO", window[1]);
    CheckRange("--resonances", wFrom, wTo);

    const TRingParams& params = command.params;
    const TPressureTrace trace = TracePressure(params, wFrom, wTo, EvenFrequencies(from, to, count), command.threads);
    ThrowIfFaulted(trace.fault);

    out << "P";
    for (const TTracedMode& mode : trace.modes) out << "\tw" << mode.n;
    out << '\n';
    for (std::size_t k = 0; k < trace.pressures.size(); ++k) {
        out << ExactNumber(trace.pressures[k]);
        for (const TTracedMode& mode : trace.modes)
            out << '\t' << (k < mode.points.size() ? ExactNumber(mode.points[k].w) : "-");
        out << '\n';
    }
    out << "# critical pressure P2 = 4 E Jn / R^3 = " << ExactNumber(trace.criticalPressure)
        << " N/m (a pressure of fixed direction; a follower pressure buckles the ring at 3 E Jn / R^3 = "
        << ExactNumber(0.75 * trace.criticalPressure) << " N/m)\n";
    if (trace.modes.empty())
        out << "# no resonance between " << ExactNumber(wFrom) << " and " << ExactNumber(wTo)
            << " rad/s at P = " << ExactNumber(from) << '\n';
    for (const TTracedMode& mode : trace.modes) {
        if (mode.stop == TTraceStop::Complete) continue;
        out << "# w" << mode.n << " stops at P = " << ExactNumber(mode.stopPressure) << ": " << StopNote(mode.stop);
        if (mode.fault) out << " (" << FloatFaultMessage(*mode.fault) << ')';
        out << '\n';
    }
    for (const TPressureCrossing& c : Crossings(trace, params.w))
        out << "# crosses w = " << ExactNumber(params.w) << " rad/s: P = " << ExactNumber(c.P) << ", n = " << c.n
            << '\n';
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::ostringstream text;
    try {
        const TCommand command = ParseArgs(args);
        if (command.kind == TCommand::Kind::Help)
            text << Usage();
        else if (command.kind == TCommand::Kind::Version)
            text << "ringvib-cli 1.0.0\n";
        else if (command.output == TOutput::Sweep)
            WriteSweep(command, text);
        else if (command.output == TOutput::Resonances)
            WriteResonances(command, text);
        else if (command.output == TOutput::PressureSweep)
            WritePressureSweep(command, text);
        else
            WriteRun(command, text);
    } catch (const TUsageError& e) {
        err << "ringvib-cli: " << e.what() << '\n';
        return CliUsageError;
    } catch (const TConvertError& e) {
        err << "ringvib-cli: " << e.what() << '\n';
        return CliUsageError;
    } catch (const TFloatFault& e) {
        err << "ringvib-cli: " << e.what() << '\n';
        return CliFloatFault;
    }
    out << text.str();
    out.flush();
    return CliOk;
}
