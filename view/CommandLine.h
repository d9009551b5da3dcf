// The input options both programs take from a script — ringvib-cli for its outputs, ringvib --report
// for its report: one option per row of the input tables, the section, one per list of items
// (--attach, --add-force), --case and --phase. One table
// drives the parsing, the help lines and the manual pages of both, so neither can forget an input or
// read one otherwise than the other. Also the pieces of a command line they share: a value after its
// option or after "=", a number with "." and a range FROM:TO.
//
// Every input option overrides the case files wherever it stands: the cases' values come first, in
// their order, then the options in theirs. `--R 2 --case ring.json` runs with R = 2. A list's option
// adds its item to the list of the case files: `--attach 4:kr=2 --case ring.json` runs with the
// case's attachments and then the one at node 4.
//
// A number may carry a unit of its quantity (view/Quantities.h): `--R 1500mm`, `--E 210GPa`, `--w 25Hz`,
// `--section flat:20mm:30mm`; a decimal unit gives exactly the double of the SI spelling. A case file
// stays in SI.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/Range.h"
#include "model/RingModel.h"
#include "view/CaseFile.h"
#include "view/Inputs.h"
#include "view/NodeItems.h"
#include "view/Phase.h"
#include "view/ReportFields.h"

// Numbers are read and written with "." whatever the locale.
inline constexpr const char* CliSeparator = ".";

// A bad argument; the message names it, in English.
class TUsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class TInputOptionKind { Parameter, Choice, Section, List, Case, Phase };

// One input option: how it is read and how the help shows it.
struct TInputOption {
    std::string name;  // "--So"
    const char* value; // what follows it in the help ("AREA")
    TInputOptionKind kind;
    const TInput* input;   // Parameter: the number it sets
    const TChoice* choice; // Choice: the choice it sets
    const TListRow* list;  // List: the list it adds an item to
    const char* help;      // lines after the first are indented under the first
};

// The input options in the order of the help: the numbers and the choices as the input tables list
// them, the section, the lists, --case, --phase.
const std::vector<TInputOption>& InputOptions();
const TInputOption* FindInputOption(std::string_view name);

// The lines of the help for the input options, each ending in a line end.
std::string InputOptionsHelp();
// The paragraph of the help on the units a number may carry, each quantity's in a line, ending in a
// line end.
std::string UnitsHelp();
// One option of the help: "  --name VALUE    help", the help's own lines under its first, or below
// the option where the option fills its column.
std::string OptionHelp(const std::string& head, const char* help);

// The manual page's entries of the parameter options, in roff: each number and choice of the input
// tables, the section and the lists, with its help and default (or, for a choice, its values) as the
// help gives them.
std::string ManParameterEntries();
// The parameter options that must not be negative ("\\-\\-So, \\-\\-Jn ... and \\-\\-eta"), or those that may.
std::string ManSignList(bool negativeAllowed);
// The manual page's paragraph on the units a number may carry, each quantity's an entry, in roff.
std::string ManUnitEntries();
// Text for roff: "-" as "\\-", a backslash as "\\e".
std::string Roff(std::string_view text);

// What the input options of one command line give.
struct TCommandInputs {
    TRingParams params;
    TPhase phase;
    bool phaseGiven = false; // --phase was given (a case file's phase is not)
    // The first option that sets an input or names a case ("--R"), --phase not counted; empty when
    // none did.
    std::string firstOption;
    // The last case file named, as given; empty when none was.
    std::string caseFile;
    // The report's title block of the case files, the last one's over the earlier.
    TReportFields report;
    // What the error output says before the output, in the options' order: the node an angle was
    // taken to ("--attach @45:kn=1e5: the angle is taken to the nearest node, 20").
    std::vector<std::string> notes;
};

// Reads the input options of a command line one by one, then gives their inputs.
class TInputOptionReader {
public:
    // The option (found by FindInputOption) under the name it was given with, and its value: read
    // and checked here (a number, a sign its input allows, a choice's word, a section, a case file that
    // opens); throws TUsageError naming the option.
    void Take(const TInputOption& option, const std::string& value);
    // The cases' inputs, then every other option over them, the lists' items after the cases'; the
    // section's constants where it owns them. Throws TUsageError for a force its support refuses (Q's
    // or a further one, named by its option or its case file) and for a constant that is not its
    // section's.
    TCommandInputs Inputs() const;
    // The first option taken that sets an input or names a case, --phase not counted; empty when none.
    const std::string& FirstOption() const { return firstOption_; }

private:
    struct TGiven {
        const TInputOption* option = nullptr;
        std::optional<double> number; // Parameter
        std::size_t choice = 0;       // Choice
        TSection section;             // Section
        TPhase phase;                 // Phase
        TAttachment attachment;       // List of attachments
        TNodeForce force;             // List of further forces
        std::string origin;           // List: the option and its text, for the support's refusal
    };
    struct TGivenCase {
        TCase c;
        std::string file; // as given
    };
    std::vector<TGivenCase> cases_;
    std::vector<std::string> notes_;
    std::vector<TGiven> given_;
    std::string firstOption_, caseFile_;
};

// An argument split as an option: "--R=2" into "--R" and "2"; any other argument whole, no value.
std::pair<std::string, std::optional<std::string>> SplitOption(const std::string& argument);

// A number of an option's value, with "." and optionally a unit of its quantity after it ("1500mm",
// "25Hz"), in SI; throws TUsageError naming `what`, and for a unit of another quantity the unit and the
// quantity.
double ParseValue(const std::string& what, const std::string& text, TPhysical physical);
// A whole number; throws TUsageError naming `what`.
int ParseCount(const std::string& what, const std::string& text);
// The numbers of "FROM:TO:COUNT", or of "FROM:TO" (count 0) without a count, FROM and TO of the
// quantity (each may carry a unit of it: "5Hz:100Hz"); a bad one is named "<option> FROM" (or by the
// names given).
TRange ReadRange(const std::string& option, const std::string& text, bool withCount, TPhysical physical,
                 const char* from = "FROM", const char* to = "TO");
// A range of frequencies: neither end negative, FROM not above TO.
void CheckRange(const std::string& option, double from, double to);

// The system's words for an error number in English, whatever locale the process has set: the
// command lines speak English.
std::string EnglishError(int error);
