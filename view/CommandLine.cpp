/*
 * Builds one table of input options from the rows of inputs, choices, section and lists, and uses
 * it both to write the help and manual texts and to read a command line. A caller finds an option
 * by name, passes it with its value to TInputOptionReader::Take, and after the last one calls
 * Inputs for the merged result. Take checks a value by itself and stores it; Inputs lays the case
 * files down first, puts the options over them in their order and then applies the rules that join
 * several inputs. What the user got wrong leaves as a TUsageError that names the option.
 */
#include "view/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstring>
#include <iterator>

#include "view/ChoiceRules.h"
#include "view/NumberFormat.h"
#include "view/SectionInput.h"

namespace {

// The kind says which of the three row pointers is set: input for a parameter, choice for a
// choice, list for a list, none for the rest. The order of the pushes is the order of the entries
// in the help and the manual.
std::vector<TInputOption> MakeInputOptions() {
    std::vector<TInputOption> options;
    for (const TInput& input : Inputs)
        options.push_back({std::string("--") + input.option, input.valueName, TInputOptionKind::Parameter, &input,
                           nullptr, nullptr, input.help});
    for (const TChoice& choice : Choices)
        options.push_back({std::string("--") + choice.option, choice.valueName, TInputOptionKind::Choice, nullptr,
                           &choice, nullptr, choice.help});
    options.push_back({std::string("--") + SectionRow.option, SectionRow.valueName, TInputOptionKind::Section, nullptr,
                       nullptr, nullptr, SectionRow.help});
    for (const TListRow& list : ListRows)
        options.push_back({std::string("--") + list.option, list.valueName, TInputOptionKind::List, nullptr, nullptr,
                           &list, list.help});
    options.push_back({"--case", "FILE", TInputOptionKind::Case, nullptr, nullptr, nullptr,
                       "every input and the phase from a case file saved by the window\n"
                       "(Ctrl+Shift+S) or by ringvib-cli --save-case; every option overrides its\n"
                       "values, wherever it stands; --attach and --add-force add to its items"});
    options.push_back({"--phase", "DEG|peak", TInputOptionKind::Phase, nullptr, nullptr, nullptr,
                       "the instant of the period shown (--list, --legend, a saved case, the\n"
                       "report's picture): each amplitude U as Re(U e^(i DEG)) at DEG degrees, or at\n"
                       "\"peak\", where Wb at the load node is largest (default 0: the real parts)"});
    return options;
}

constexpr std::size_t kOptionColumn = 17; // the option and its value, after two blanks
constexpr std::size_t kHelpColumn = 38;   // a parameter's help and unit, before its default

// A text already at the width comes back unchanged with no blank after it, so callers that need a
// gap test for a smaller size first.
std::string Padded(std::string text, std::size_t width) {
    if (text.size() < width) text.append(width - text.size(), ' ');
    return text;
}

// Words wrapped to the width of the help, every line after the first after the indent.
std::string Wrapped(const std::string& words, const std::string& indent) {
    // The 19 is the indent the caller passes, 2 + kOptionColumn, which leaves 73 characters; a
    // change of that column must be made here too.
    constexpr std::size_t kWidth = 92 - 19; // as the choices' help is written
    std::string text, line;
    std::size_t start = 0;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos) end = words.size();
        const std::string word = words.substr(start, end - start);
        // The 1 counts the blank before the word. A word longer than the width is not cut: it gets
        // a line of its own, because an empty line is never broken.
        if (!line.empty() && line.size() + 1 + word.size() > kWidth) {
            text += line + "\n" + indent;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        start = end + 1;
    }
    return text + line;
}

// An input's default as the help shows it: the window's format, or what an empty one means.
std::string DefaultText(const TInput& input) {
    // The default is read from a freshly constructed parameter set, so the help follows a changed
    // default without an edit here.
    const std::optional<double> value = InputValue(TRingParams{}, input);
    if (!value) return input.emptyHelp;
    return FormatNumber(*value, input.format, CliSeparator);
}

// ", m^2" after an input's help: its SI unit, nothing for a pure number.
std::string UnitAfter(const TInput& input) {
    const char* unit = SIUnit(input.physical).spelling;
    return *unit ? std::string(", ") + unit : "";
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

// Splits at every colon and keeps empty fields, so "5:100:20" gives three fields and "5::20" three
// with an empty one in the middle; what a field holds is left to the caller. For the last field
// the count runs past the end and substr cuts it there.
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

} // namespace

// Built once at the first call and not changed afterwards, so the pointers FindInputOption hands
// out, which the reader keeps in its given options, stay valid.
const std::vector<TInputOption>& InputOptions() {
    static const std::vector<TInputOption> options = MakeInputOptions();
    return options;
}

// The name must match whole, with its leading dashes; an abbreviation is not found and gives a
// null pointer.
const TInputOption* FindInputOption(std::string_view name) {
    for (const TInputOption& o : InputOptions()) {
        if (name == o.name) return &o;
    }
    return nullptr;
}

// A head of 17 characters or more would touch the help, so it takes a line of its own and the help
// starts below it. Line breaks inside the help are kept and followed by the same indent.
std::string OptionHelp(const std::string& head, const char* help) {
    const std::string indent(2 + kOptionColumn, ' ');
    std::string text = "  " + (head.size() < kOptionColumn ? Padded(head, kOptionColumn) : head + "\n" + indent);
    for (const char* c = help; *c; ++c) text += *c == '\n' ? "\n" + indent : std::string(1, *c);
    return text + '\n';
}

std::string InputOptionsHelp() {
    const std::string indent(2 + kOptionColumn, ' ');
    std::string text;
    for (const TInputOption& o : InputOptions()) {
        const std::string head = o.name + " " + o.value;
        if (o.kind != TInputOptionKind::Parameter) {
            text += OptionHelp(head, o.help);
            continue;
        }
        // The unit belongs to the help's column, so it counts towards the width that decides
        // between the two layouts.
        const std::string help = o.help + UnitAfter(*o.input);
        if (head.size() < kOptionColumn && help.size() < kHelpColumn) {
            // The help and its default in their columns.
            text +=
                "  " + Padded(head, kOptionColumn) + Padded(help, kHelpColumn) + "(" + DefaultText(*o.input) + ")\n";
        } else {
            // A longer one below its option where the option fills its column, its words wrapped as
            // the choices' help is.
            text += "  " + (head.size() < kOptionColumn ? Padded(head, kOptionColumn) : head + "\n" + indent) +
                    Wrapped(help + " (" + DefaultText(*o.input) + ")", indent) + "\n";
        }
    }
    return text;
}

namespace {

// The quantities of the inputs, in the order of the table, and the section's length.
std::vector<TPhysical> InputQuantities() {
    std::vector<TPhysical> quantities;
    // Keeps the first occurrence of a quantity, so inputs that share one give a single line of
    // units.
    auto add = [&](TPhysical physical) {
        if (std::find(quantities.begin(), quantities.end(), physical) == quantities.end())
            quantities.push_back(physical);
    };
    for (const TInput& input : Inputs) add(input.physical);
    // The section's dimensions are lengths but have no row among the inputs; this has no effect
    // where an input has already brought the length.
    add(TPhysical::Length);
    return quantities;
}

constexpr const char* kUnitsIntro = "A number may carry a unit of its quantity, as a drawing gives it: --R 1500mm,\n"
                                    "--E 210GPa, --w 25Hz, --P 20kN/m, --resonances 5Hz:100Hz,\n"
                                    "--section flat:20mm:30mm. A case file stays in SI.";

} // namespace

std::string UnitsHelp() {
    std::string text = std::string(kUnitsIntro) + " The units:\n";
    for (TPhysical physical : InputQuantities())
        text += "  " + Padded(QuantityOf(physical).name, kHelpColumn) + UnitSpellings(physical) + "\n";
    return text;
}

std::string ManUnitEntries() {
    std::string intro = kUnitsIntro;
    // The line breaks are set for a terminal; in the manual they become blanks, since roff fills
    // its lines itself.
    for (char& c : intro) c = c == '\n' ? ' ' : c;
    std::string page = Roff(intro) + " The units of each quantity:\n";
    for (TPhysical physical : InputQuantities())
        page += ".TP\n" + Roff(QuantityOf(physical).name) + "\n" + Roff(UnitSpellings(physical)) + "\n";
    // Drops the final line break, so that the caller decides what follows; the page holds at least
    // the intro's line here.
    page.pop_back();
    return page;
}

// The texts are the help's: none starts a line with a control character.
std::string Roff(std::string_view text) {
    // A bare backslash would start a roff escape, and a bare hyphen may be set as a typographic
    // one, which no longer works when an option is copied from the page.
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

std::string ManParameterEntries() {
    std::string page;
    for (const TInputOption& o : InputOptions()) {
        if (o.kind == TInputOptionKind::Case || o.kind == TInputOptionKind::Phase) continue;
        // The macro .BI sets its arguments in turn bold and italic with nothing between them, so
        // the blank between option and value stands inside the quotes.
        page += ".TP\n.BI " + Roff(o.name) + " \" " + o.value + "\"\n";
        std::string help = o.help;
        for (char& c : help) c = c == '\n' ? ' ' : c;
        if (o.kind == TInputOptionKind::List) {
            page += Roff(help + ".") +
                    " An angle is said on the error output with the node it was taken to. A bad item (a node "
                    "outside 0 to 159, a negative mass or stiffness, an unknown key) is refused with exit status 2.\n";
        } else if (o.kind == TInputOptionKind::Section) {
            page += Roff(help + ".") + " A bad section is refused with exit status 2.\n";
        } else if (o.kind == TInputOptionKind::Parameter) {
            page += Roff(help + UnitAfter(*o.input) + " (" + DefaultText(*o.input) + ")") + "\n";
        } else {
            const std::string note = *o.choice->manNote ? std::string(" ") + o.choice->manNote : "";
            page += Roff(help + "." + note) + " Any other value is refused with exit status 2.\n";
        }
    }
    if (!page.empty() && page.back() == '\n') page.pop_back();
    return page;
}

// The two calls split the inputs between them: true lists those that take any sign, false all the
// others. Three names are joined as "--a, --b and --c".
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

// Values are stored and not yet applied, which lets an option win over a case file that comes
// after it. The first option's name is noted before its value is checked.
void TInputOptionReader::Take(const TInputOption& option, const std::string& value) {
    const std::string& name = option.name;
    // The phase only chooses the instant an output shows.
    if (firstOption_.empty() && option.kind != TInputOptionKind::Phase) firstOption_ = name;
    TGiven given;
    given.option = &option;
    switch (option.kind) {
    case TInputOptionKind::Parameter:
        // An input that may be left empty is emptied by an empty value, as its box is.
        if (!(option.input->optional && value.find_first_not_of(" \t") == std::string::npos)) {
            given.number = ParseValue(name, value, option.input->physical);
            if (!SignAllowed(*option.input, *given.number))
                throw TUsageError(name + ": " + NegativeNote(*option.input));
        }
        break;
    case TInputOptionKind::Choice: {
        // The position in the choice's table is stored, not the text, and is handed to the row's
        // set function when the inputs are merged.
        const std::optional<std::size_t> named = ChoiceNamed(*option.choice, value);
        if (!named)
            throw TUsageError(name + ": '" + ShortenForMessage(value) + "' is not " +
                              ChoiceNames(*option.choice, ", ", " or "));
        given.choice = *named;
        break;
    }
    case TInputOptionKind::Section:
        try {
            given.section = ParseSection(value, TSectionUnits::Allowed);
        } catch (const TSectionTextError& e) {
            throw TUsageError(name + ": " + e.what());
        }
        break;
    case TInputOptionKind::List: {
        // Each item is checked as it comes, so that the message names its own text. The ring's number
        // of pieces is no input: a case cannot change the nodes an item may stand at.
        const int N = TRingParams{}.N;
        given.origin = name + " " + ShortenForMessage(value);
        try {
            // The parser reports through byAngle that the place was given as an angle; the user is
            // then told which node it became, since the nearest one may lie off the angle asked
            // for.
            bool byAngle = false;
            int node = 0;
            if (option.list->id == TListId::Attachments) {
                given.attachment = ParseAttachment(value, 0, N, CliSeparator, &byAngle);
                RefuseBadAttachment(given.attachment, 0, N);
                node = given.attachment.node;
            } else {
                given.force = ParseNodeForce(value, 0, N, CliSeparator, &byAngle);
                RefuseBadForce(given.force, 0, N);
                node = given.force.node;
            }
            if (byAngle)
                notes_.push_back(given.origin + ": the angle is taken to the nearest node, " + std::to_string(node));
        } catch (const TItemError& e) {
            throw TUsageError(given.origin + ": " + e.what());
        }
        break;
    }
    case TInputOptionKind::Case:
        try {
            // The file is opened at once, so its faults are reported at its place in the command
            // line. It goes into a list of its own and returns before the push below, because
            // cases are applied ahead of the options.
            cases_.push_back({OpenCase(value), value});
        } catch (const TCaseError& e) {
            throw TUsageError("--case " + ShortenForMessage(value) + ": " + e.what());
        }
        caseFile_ = value;
        return;
    case TInputOptionKind::Phase:
        given.phase = ReadPhase(value);
        break;
    }
    given_.push_back(given);
}

// The order matters: cases, options, the support's rule, the section's rule, and last the section
// itself. Checking pairs earlier would refuse a combination that a later option still changes.
TCommandInputs TInputOptionReader::Inputs() const {
    TCommandInputs inputs;
    // Where each further force came from, for the support's rule: the last case file, whose lists
    // replace the earlier ones', then each --add-force.
    std::vector<std::string> forceOrigins;
    // With several case files, the phase and the report's texts are those of the last one. A phase
    // from a case leaves phaseGiven untouched, which tells it from one given by --phase.
    for (const TGivenCase& given : cases_) {
        const TCase& c = given.c;
        SetCaseInputs(inputs.params, c);
        inputs.phase = c.phase;
        inputs.report = c.report;
        forceOrigins.assign(c.params.Forces.size(), "--case " + ShortenForMessage(given.file) + ": the field \"" +
                                                        std::string(ListOf(TListId::Forces).caseKey) + "\"");
    }
    // The constants a section owns that an option set, for the section's rule.
    std::vector<TBox> typed;
    for (const TGiven& g : given_) {
        switch (g.option->kind) {
        case TInputOptionKind::Parameter:
            SetInputValue(inputs.params, *g.option->input, g.number);
            // An input emptied by an empty value is not a typed constant, so it cannot contradict
            // the section.
            if (g.number) typed.push_back(g.option->input->box);
            break;
        case TInputOptionKind::Choice:
            g.option->choice->set(inputs.params, g.choice);
            break;
        case TInputOptionKind::Section:
            inputs.params.Section = g.section;
            break;
        case TInputOptionKind::List:
            if (g.option->list->id == TListId::Attachments) {
                // List items add up, while a repeated parameter or choice keeps its last value.
                inputs.params.Attachments.push_back(g.attachment);
            } else {
                inputs.params.Forces.push_back(g.force);
                // The origins must grow in step with Forces, since the refusal below uses a
                // force's index to find the text that names its source.
                forceOrigins.push_back(g.origin);
            }
            break;
        case TInputOptionKind::Phase:
            inputs.phase = g.phase;
            inputs.phaseGiven = true;
            break;
        case TInputOptionKind::Case:
            break;
        }
    }
    if (ForceRefusedBySupport(inputs.params.Force, inputs.params.Support))
        throw TUsageError(std::string("--force normal with --support in-plane: ") + RefusedForceNote);
    if (const std::optional<std::size_t> i = ListedForceRefusedBySupport(inputs.params))
        throw TUsageError(forceOrigins[*i] + " with --support in-plane: " + RefusedForceNote);
    // This must come before ApplySection: the comparison needs the constants as the user typed
    // them, not as the section sets them.
    if (const std::optional<TBox> box = SectionConflict(inputs.params, typed))
        throw TUsageError("--" + std::string(InputOf(*box).option) + ": " + SectionConflictNote(inputs.params, *box));
    ApplySection(inputs.params);
    inputs.firstOption = firstOption_;
    inputs.caseFile = caseFile_;
    inputs.notes = notes_;
    return inputs;
}

// Splits at the first equals sign, so "--case=a=b" gives "--case" and "a=b". "--R=" gives an empty
// value, which differs from no value at all; an argument without two leading dashes comes back
// whole.
std::pair<std::string, std::optional<std::string>> SplitOption(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (argument.rfind("--", 0) != 0 || equals == std::string::npos) return {argument, std::nullopt};
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// The text may carry a unit of the given quantity. Both kinds of failure become a usage error
// headed by what was being read, so callers need to handle one type.
double ParseValue(const std::string& what, const std::string& text, TPhysical physical) {
    try {
        return ParseQuantity(text, physical, CliSeparator);
    } catch (const TConvertError& e) {
        throw TUsageError(what + ": " + e.what());
    } catch (const TUnitError& e) {
        throw TUsageError(what + ": " + e.what());
    }
}

// The whole text must be used up, so "20.5", "12x", " 5" and an empty text are refused, as is a
// number too large for an int. A minus sign is accepted, so the sign is the caller's to check.
int ParseCount(const std::string& what, const std::string& text) {
    int count = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), count);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        throw TUsageError(what + ": '" + ShortenForMessage(text) + "' is not a whole number");
    return count;
}

// The bounds are read separately and may carry different units. Without a count the field stays 0.
// The order and sign of the bounds are not looked at here; that is the job of CheckRange.
TRange ReadRange(const std::string& option, const std::string& text, bool withCount, TPhysical physical,
                 const char* from, const char* to) {
    const std::vector<std::string> fields = SplitRange(option, text, withCount ? 3 : 2);
    TRange range{ParseValue(option + " " + from, fields[0], physical),
                 ParseValue(option + " " + to, fields[1], physical), 0};
    if (withCount) range.count = ParseCount(option + " COUNT", fields[2]);
    return range;
}

// Equal bounds pass, so a range may be a single point.
void CheckRange(const std::string& option, double from, double to) {
    if (from < 0 || to < 0) throw TUsageError(option + ": the range must not be negative");
    if (from > to) throw TUsageError(option + ": the range is reversed (FROM is above TO)");
}

// The text is taken in the "C" locale, whatever the process has set. It is copied before the
// locale is freed, as the system's string may not outlive it. If no locale can be made, the
// process's own language is used.
std::string EnglishError(int error) {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (!c) return std::strerror(error);
    const std::string text = strerror_l(error, c);
    freelocale(c);
    return text;
}
