#include "cli/Cli.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "model/FrequencySweep.h"
#include "ui/FloatFault.h"
#include "ui/HeadlessHost.h"
#include "ui/NumberFormat.h"
#include "ui/RecordingCanvas.h"
#include "ui/ResultList.h"
#include "view/CaseFile.h"

namespace {

constexpr const char* kSeparator = ".";
constexpr double kResonanceGridStep = 0.5; // rad/s between the sweep points behind --resonances

const char* const kUsage = R"(Usage: ringvib-cli [PARAMETERS] [OUTPUT]

Forced harmonic oscillations of a closed elastic ring under uniform pressure, as the ringvib window
computes them. Numbers are written as in the window's boxes, with "." as decimal separator.

Parameters (defaults of the window):
  --So AREA        cross-section area, m^2               (6.00e-03)
  --Jn MOMENT      second moment of area, m^4            (4.50e-08)
  --E MODULUS      Young's modulus, N/m^2                (2.10e+11)
  --G MODULUS      shear modulus, N/m^2                  (1.60e+11)
  --d DENSITY      density, kg/m^3                       (7.80e+03)
  --R RADIUS       radius of the centre line, m          (1.00)
  --Q FORCE        amplitude of the point force, N       (999.00)
  --w FREQUENCY    circular frequency, rad/s             (354)
  --P PRESSURE     pressure, N/m                         (100)
  --case FILE      all nine from a case file saved by the window (Ctrl+Shift+S);
                   parameters given after it override its values

Output (one of):
  --list           the result list of the F4 window (default)
  --csv            per node: n, x, y, re and im of Force0..5 and Disp0..5 (round-trip precision)
  --legend         the four legend captions
  --sweep FROM:TO:COUNT
                   per frequency: w, the four legend maxima, |Wb| and phase of Wb at the load
                   node, the largest |Wb| over the ring (tab-separated; COUNT at most 100000)
  --resonances FROM:TO
                   the local maxima of |Wb| at the load node, refined to 0.01 rad/s
  --threads N      threads of a sweep (default: one per core)
  --help, --version

Component order: 0..2 forces (displacements) along k (the ring), n (its normal), b (radial),
3..5 moments (rotations) about k, n, b. Exit status: 0 done, 2 bad argument, 3 floating-point fault.
)";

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

struct TCommand {
    enum class Output { List, Csv, Legend, Sweep, Resonances, Help, Version };
    Output output = Output::List;
    std::string outputOption;
    std::string spec;
    int threads = 0;
    // The texts of the nine boxes, as the window would hold them.
    THeadlessHost host;
};

TCommand ParseArgs(const std::vector<std::string>& args) {
    TCommand command;
    TCalcRun().WriteDefaults(command.host);
    const std::map<std::string, TBox> boxes = {{"--So", TBox::e1}, {"--Jn", TBox::e2}, {"--E", TBox::e3},
                                               {"--G", TBox::e4},  {"--d", TBox::e5},  {"--R", TBox::e6},
                                               {"--Q", TBox::e7},  {"--w", TBox::Ew},  {"--P", TBox::eT}};
    auto setOutput = [&](TCommand::Output output, const std::string& option) {
        if (!command.outputOption.empty() && command.outputOption != option)
            throw TUsageError(option + ": only one output at a time (" + command.outputOption + " was given)");
        command.output = output;
        command.outputOption = option;
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string option = args[i];
        std::optional<std::string> value;
        const std::size_t equals = option.find('=');
        if (option.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = option.substr(equals + 1);
            option.resize(equals);
        }
        auto takeValue = [&]() -> std::string {
            if (value) return *value;
            if (i + 1 >= args.size()) throw TUsageError(option + ": a value is missing");
            return args[++i];
        };

        if (const auto box = boxes.find(option); box != boxes.end()) {
            const std::string text = takeValue();
            ParseValue(option, text);
            command.host.SetBoxText(box->second, text);
        } else if (option == "--case") {
            const std::string file = takeValue();
            try {
                const TCaseValues values = ReadCaseFile(file);
                for (std::size_t b = 0; b < values.size(); ++b)
                    command.host.SetBoxText(static_cast<TBox>(b), ExactNumber(values[b]));
            } catch (const TCaseError& e) {
                throw TUsageError("--case " + ShortenForMessage(file) + ": " + e.what());
            }
        } else if (option == "--list") {
            setOutput(TCommand::Output::List, option);
        } else if (option == "--csv") {
            setOutput(TCommand::Output::Csv, option);
        } else if (option == "--legend") {
            setOutput(TCommand::Output::Legend, option);
        } else if (option == "--sweep") {
            setOutput(TCommand::Output::Sweep, option);
            command.spec = takeValue();
        } else if (option == "--resonances") {
            setOutput(TCommand::Output::Resonances, option);
            command.spec = takeValue();
        } else if (option == "--threads") {
            command.threads = ParseCount(option, takeValue());
            if (command.threads < 1 || command.threads > 256) throw TUsageError("--threads: must be 1 to 256");
        } else if (option == "--help" || option == "-h") {
            command.output = TCommand::Output::Help;
            return command;
        } else if (option == "--version") {
            command.output = TCommand::Output::Version;
            return command;
        } else {
            throw TUsageError("unknown option '" + ShortenForMessage(option) + "' (see --help)");
        }
        if (value && boxes.find(option) == boxes.end() && option != "--sweep" && option != "--resonances" &&
            option != "--threads" && option != "--case")
            throw TUsageError(option + ": takes no value");
    }
    return command;
}

// The parameter set as one calculation run reads it from the boxes.
TRingParams ParamsOf(const THeadlessHost& host) {
    TRingParams p;
    double* fields[9] = {&p.So, &p.Jn, &p.E, &p.G, &p.d, &p.R, &p.Q, &p.w, &p.P};
    for (int i = 0; i < 9; ++i) *fields[i] = ParseNumber(host.texts[i], kSeparator);
    return p;
}

void WriteRun(const TCommand& command, std::ostream& out) {
    THeadlessHost host = command.host;
    TCalcRun calc(kSeparator);
    TRecordingCanvas canvas;
    calc.Run(host, canvas, 646, 517);
    const std::vector<TNodeRec>& nodes = calc.solver.Nodes;
    const int N = calc.params.N;

    if (command.output == TCommand::Output::List) {
        for (const std::string& line : ResultListLines(nodes, N, kSeparator)) out << line << '\n';
    } else if (command.output == TCommand::Output::Legend) {
        for (const auto& box : host.boxes) out << box.caption << '\n';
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

void ThrowIfFaulted(const std::optional<TFloatFaultKind>& fault) {
    if (fault) throw TFloatFault(*fault);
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

    const TFrequencyResponse response(ParamsOf(command.host));
    ThrowIfFaulted(response.StaticFault());
    const std::vector<TSweepPoint> points = response.Sweep(EvenFrequencies(from, to, count), command.threads);
    for (const TSweepPoint& p : points) ThrowIfFaulted(p.fault);

    out << "w\tWb_max\tVn_max\tNb_max\tMn_max\tWb_load_abs\tWb_load_phase\tWb_abs_max\n";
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

    const TFrequencyResponse response(ParamsOf(command.host));
    ThrowIfFaulted(response.StaticFault());
    const std::vector<TSweepPoint> points = response.Sweep(EvenFrequencies(from, to, count), command.threads);
    for (const TSweepPoint& p : points) ThrowIfFaulted(p.fault);
    const std::vector<TResonance> resonances = response.Resonances(points, command.threads);

    out << "w\tWb_load_abs\n";
    for (const TResonance& r : resonances) out << ExactNumber(r.w) << '\t' << ExactNumber(r.amplitude) << '\n';
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::ostringstream text;
    try {
        const TCommand command = ParseArgs(args);
        switch (command.output) {
        case TCommand::Output::Help:
            text << kUsage;
            break;
        case TCommand::Output::Version:
            text << "ringvib-cli 1.0.0\n";
            break;
        case TCommand::Output::Sweep:
            WriteSweep(command, text);
            break;
        case TCommand::Output::Resonances:
            WriteResonances(command, text);
            break;
        default:
            WriteRun(command, text);
            break;
        }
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
