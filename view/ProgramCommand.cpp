/*
 * Turns the program's arguments into a TProgramCommand and composes the --help text. One table of
 * options serves both jobs, while names known to FindInputOption go to a TInputOptionReader
 * instead. The parsing loop gathers most values in locals, and the report run is put together only
 * after it, because the run's defaults are computed from the complete parameters. Arguments
 * refused here end in a TUsageError whose text names the option or argument at fault.
 */
#include "view/ProgramCommand.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

#include "view/NumberFormat.h"

namespace {

// A new action needs a row in ProgramOptions and a case in the switch of ParseProgramArgs.
enum class TAction { Report, CurveRange, PressureRange, Measured, ReportField, Lang, Help, Version };

// One option of the program beside the input options: how it is parsed and how --help shows it.
struct TProgramOption {
    const char* name;
    const char* value; // what follows the option in --help; nullptr: it takes no value
    TAction action;
    // An empty string, not nullptr, moves the option to the closing line of names in ProgramUsage,
    // which dereferences this pointer unchecked.
    const char* help; // lines after the first are indented under the first
    // A second spelling accepted when parsing but not shown by ProgramUsage; nullptr for none.
    const char* alias;
};

// The order of the rows is their order in --help.
const TProgramOption ProgramOptions[] = {
    {"--report", "FILE", TAction::Report,
     "the calculation report of the inputs as a PDF into FILE, without a window, as\n"
     "Ctrl+R writes it: the inputs of the options above (the window's defaults\n"
     "without them)",
     nullptr},
    {"--curve-range", "FROM:TO", TAction::CurveRange,
     "the frequencies of the resonance curve and its resonances, rad/s, in 1000\n"
     "points (default 1:600, up to 1.5 w when w is above 400 rad/s)",
     nullptr},
    {"--pressure-range", "FROM:TO", TAction::PressureRange,
     "the pressures of the frequencies against the pressure, N/m, in 50 steps\n"
     "(default: from -P2 to 0.95 P2 of the governing critical pressure P2, from 0\n"
     "under a central pressure)",
     nullptr},
    {"--measured", "FILE", TAction::Measured,
     "a measured curve laid over the resonance curve, its peaks listed with their\n"
     "damping ratio: a table as ringvib-cli --measured reads it",
     nullptr},
    {"--report-field", "NAME=TEXT", TAction::ReportField,
     "the title block of the first page, over the case file's: NAME project,\n"
     "author or checker (each as often as wanted, the last one counting)",
     nullptr},
    {"--lang", "ru|en", TAction::Lang, "the report's language (default: the system's, as the windows take it)",
     nullptr},
    {"--help", nullptr, TAction::Help, "", "-h"},
    {"--version", nullptr, TAction::Version, "", nullptr},
};

// Takes the bare name, without "=VALUE", and matches it in full, so abbreviations are not found.
// The result points into the static table and stays valid; nullptr means the name is unknown. The
// alias is tested first because comparing a std::string with a null pointer is undefined.
const TProgramOption* FindProgramOption(const std::string& name) {
    for (const TProgramOption& o : ProgramOptions) {
        if (name == o.name || (o.alias && name == o.alias)) return &o;
    }
    return nullptr;
}

const char* const kUsageHead = R"(Usage: ringvib
       ringvib --report FILE [PARAMETERS] [REPORT OPTIONS]
       ringvib --help | --version

Forced harmonic oscillations of a closed elastic ring under uniform pressure. Without arguments the
window opens. With --report the calculation report is written as a PDF without a window or a display.
Numbers are written with "." as decimal separator; the report shows them as the window does, with
the locale's.

Parameters (defaults of the window), as ringvib-cli takes them:
)";

const char* const kUsageTail = R"(
Exit status: 0 written (or --help, --version answered), 1 not written, 2 bad argument or case file,
3 written for a run that stopped at a floating-point fault.
)";

// A range FROM:TO of an input's quantity whose FROM lies below its TO, as the resonance window's range
// rows require.
TRange ReadRangeBelow(const std::string& option, const std::string& text, TBox input, bool negativeAllowed) {
    const TRange range = ReadRange(option, text, false, InputOf(input).physical);
    if (!negativeAllowed) CheckRange(option, range.from, range.to);
    // Written as a negated "less than" so that equal ends, and a NaN at either one, are refused as
    // well.
    if (!(range.from < range.to)) throw TUsageError(option + ": FROM must be below TO");
    return range;
}

} // namespace

std::string ProgramUsage() {
    std::string text = kUsageHead + InputOptionsHelp() + "\n" + UnitsHelp() + "\nReport options:\n";
    std::string bare; // the options without help, listed together at the end
    for (const TProgramOption& o : ProgramOptions) {
        // With the present table this collects "--help, --version".
        if (!*o.help) {
            bare += (bare.empty() ? "" : ", ") + std::string(o.name);
            continue;
        }
        text += OptionHelp(std::string(o.name) + (o.value ? std::string(" ") + o.value : ""), o.help);
    }
    // The tail's raw string starts with a line break, which together with the "\n" here leaves a
    // blank line before the exit statuses.
    return text + "  " + bare + "\n" + kUsageTail;
}

TProgramCommand ParseProgramArgs(const std::vector<std::string>& args) {
    TProgramCommand command;
    std::optional<std::string> out;
    std::optional<TRange> curveRange, pressureRange;
    // One slot for each row of ReportFieldRows. An unset slot leaves the case file's text alone,
    // whereas "author=" fills the slot with an empty string and so blanks it.
    std::optional<std::string> fields[std::size(ReportFieldRows)];
    // The first option that only a report takes: refused without --report.
    std::string reportOnly;
    TInputOptionReader inputs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto [name, value] = SplitOption(args[i]);
        // Yields the value attached to the option, or else takes the next argument and advances i,
        // so the loop does not read that argument as an option. Without an attached value a second
        // call would swallow another argument, hence each option calls it once. The init captures
        // are there because C++17 lambdas cannot capture structured bindings directly.
        auto takeValue = [&, &name = name, &value = value]() -> std::string {
            if (value) return *value;
            if (i + 1 >= args.size()) throw TUsageError(name + ": a value is missing");
            return args[++i];
        };
        // Input options are looked up first, so a name present in both tables would be taken as an
        // input.
        if (const TInputOption* input = FindInputOption(name)) {
            if (reportOnly.empty()) reportOnly = name;
            inputs.Take(*input, takeValue());
            continue;
        }
        const TProgramOption* option = FindProgramOption(name);
        if (!option) {
            // rfind with position 0 tests only the start of the name: a leading dash makes it an
            // unknown option, other text a stray argument.
            if (name.rfind("-", 0) == 0)
                throw TUsageError("unknown option '" + ShortenForMessage(name) + "' (see ringvib --help)");
            throw TUsageError("unexpected argument '" + ShortenForMessage(name) + "' (see ringvib --help)");
        }
        // Refuses forms such as "--help=x", whose value would otherwise be dropped silently.
        if (value && !option->value) throw TUsageError(name + ": takes no value");
        if (option->action != TAction::Report && option->action != TAction::Help &&
            option->action != TAction::Version && reportOnly.empty())
            reportOnly = name;
        switch (option->action) {
        case TAction::Report: {
            // An option where the file should be: the file was left out.
            const bool missing = !value && (i + 1 >= args.size() || FindInputOption(args[i + 1]) ||
                                            FindProgramOption(SplitOption(args[i + 1]).first));
            // Without this, "--report --lang ru" would write a PDF called "--lang". An attached
            // value skips the test, so "--report=--lang" still allows such a name.
            if (missing) throw TUsageError("--report: the name of the PDF file is missing (ringvib --report FILE.pdf)");
            out = takeValue();
            if (out->empty()) throw TUsageError("--report: the name of the PDF file is empty");
            break;
        }
        case TAction::CurveRange:
            curveRange = ReadRangeBelow(name, takeValue(), TBox::Ew, false);
            break;
        case TAction::PressureRange:
            // Negative pressures are let through, as the default range itself may start at -P2;
            // only the order of the ends is checked.
            pressureRange = ReadRangeBelow(name, takeValue(), TBox::eT, true);
            break;
        case TAction::Measured: {
            const std::string file = takeValue();
            // The file is read while parsing, so its errors become usage errors like those of a
            // bad argument. If the option is repeated the last curve stays, but the earlier files
            // must be readable too.
            try {
                command.report.measured = ReadMeasuredFile(file);
            } catch (const TMeasuredError& e) {
                throw TUsageError("--measured " + ShortenForMessage(file) + ": " + e.what());
            }
            break;
        }
        case TAction::ReportField: {
            const std::string field = takeValue();
            const std::size_t equals = field.find('=');
            const std::string key = field.substr(0, equals);
            const auto row = std::find_if(std::begin(ReportFieldRows), std::end(ReportFieldRows),
                                          [&](const TReportFieldRow& r) { return key == r.key; });
            // Without "=" the key is the whole text, so a plain "author" would match a row; the
            // test for npos is what refuses it.
            if (equals == std::string::npos || row == std::end(ReportFieldRows))
                throw TUsageError("--report-field: '" + ShortenForMessage(field) +
                                  "' is not NAME=TEXT with NAME project, author or checker");
            // Only the first "=" separates, so "project=a=b" stores "a=b"; a repeated name
            // overwrites its slot.
            fields[row - std::begin(ReportFieldRows)] = field.substr(equals + 1);
            break;
        }
        case TAction::Lang: {
            const std::string word = takeValue();
            if (word == "ru")
                command.report.language = TReportLanguage::Russian;
            else if (word == "en")
                command.report.language = TReportLanguage::English;
            else
                throw TUsageError("--lang: '" + ShortenForMessage(word) + "' is not ru or en");
            break;
        }
        case TAction::Help:
            // Returns at once: arguments after --help are not looked at, while a bad one before it
            // has already thrown.
            command.kind = TProgramCommand::Kind::Help;
            return command;
        case TAction::Version:
            command.kind = TProgramCommand::Kind::Version;
            return command;
        }
    }
    // Checked after the loop so that --report may stand anywhere among the options. With no
    // arguments at all, the command is returned as it was constructed.
    if (!out) {
        if (!reportOnly.empty())
            throw TUsageError(reportOnly + ": only with --report FILE (the window itself takes no options)");
        return command;
    }
    command.kind = TProgramCommand::Kind::Report;
    command.report.out = *out;
    const TCommandInputs given = inputs.Inputs();
    TReportRun& run = command.report.run;
    // Replaces the whole run, so it has to come before the fields set below, which it would
    // otherwise reset.
    run = DefaultReportRun(given.params);
    run.phase = given.phase;
    command.report.notes = given.notes;
    // Only the last path component is kept: "cases/ring.txt" becomes "ring.txt".
    if (!given.caseFile.empty()) run.caseFile = std::filesystem::path(given.caseFile).filename().string();
    // Starts from the fields that came with the inputs, then lets each --report-field given
    // replace its own, wherever it stood on the command line.
    TReportFields block = given.report;
    for (std::size_t k = 0; k < std::size(ReportFieldRows); ++k) {
        if (fields[k]) block.*ReportFieldRows[k].text = *fields[k];
    }
    run.project = block.project;
    run.author = block.author;
    run.checker = block.checker;
    // A range that was not given keeps what DefaultReportRun chose for these parameters.
    if (curveRange) run.curveRange.from = curveRange->from, run.curveRange.to = curveRange->to;
    if (pressureRange) run.pressureRange.from = pressureRange->from, run.pressureRange.to = pressureRange->to;
    return command;
}
