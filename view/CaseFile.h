// A case: the inputs of a calculation run and the settings of its picture in a small JSON file, so
// that a run can be repeated later in the window or in a batch by ringvib-cli. The file is one flat
// object:
//
//   {
//     "format": "ringvib-case",
//     "version": 2,
//     "So_m2": 0.006,
//     ...
//     "P_N_per_m": 100,
//     "pressure_load": "fixed",
//     "phase_deg": 30
//   }
//
// Its fields are the case keys of the input tables (view/Inputs.h), each with the version of the
// format that brought it, and the phase. Every number is written in its shortest form that reads back
// to the same double, so a case holds its values to the bit.
//
// Versions: 1 holds the nine inputs of the main window; 2 brought the kind of pressure and the phase of
// the picture; 3 the inputs of the model window (the section's other constants, the force's direction,
// the support, the damping; the section from its dimensions, "section": "flat:0.02:0.03", and the
// requirements of the design check); 4 the damping coefficient of the node rotations apart from that of
// the translations (damping_c_rot), the elastic foundation (foundation_kr_N_per_m2 ...) and the lists
// of the point attachments and the further forces, each a list of flat objects:
//
//     "attachments": [{"node": 20, "mass_kg": 2, "kr_N_per_m": 1000000}],
//     "forces": [{"node": 40, "direction": "tangential", "Q_N": 500, "phase_deg": 90}]
//
// (an attachment's key left out is 0, a force's phase too). A field added later raises the version: a program refuses a
// file of a version newer than it reads. Every field after version 1 may be left out and then reads as its default,
// which is what every run computed before it existed. The writer leaves out each later field at its default (the kind
// of pressure excepted, written since version 2) and the phase at 0, and says the lowest version that holds what it
// wrote: a case of today's inputs alone still reads in a program of version 2. The version a file says is no limit on
// its fields: a field the program knows reads in a file of any version.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "view/Inputs.h"
#include "view/NodeItems.h"
#include "view/Phase.h"
#include "view/ReportFields.h"

inline constexpr std::string_view CaseFormatName = "ringvib-case";
inline constexpr int CaseFormatVersion = 4;
// A case is a few hundred bytes; anything much larger is not one.
inline constexpr std::size_t CaseFileMaxBytes = 1024 * 1024;

inline constexpr const char* PressureLoadCaseKey = "pressure_load";
inline constexpr const char* PhaseCaseKey = "phase_deg";

struct TCase {
    // Every input of the tables; the number of pieces is not one.
    TRingParams params;
    // "phase_deg": a number of degrees or "peak".
    TPhase phase{};
    // "project", "author", "checker": the report's title block, texts written only when not empty.
    TReportFields report;
};

// The case of a parameter set and a phase, and the case's inputs into a parameter set (its other
// fields, the number of pieces, stay).
TCase CaseOf(const TRingParams& params, const TPhase& phase = {});
void SetCaseInputs(TRingParams& params, const TCase& c);

// A field of the file, for the help's table: its key, the version that brought it and its row.
struct TCaseField {
    const char* key;
    int sinceVersion;
    const TInput* input;                // a number's row, or
    const TChoice* choice;              // a choice's row, or
    const TSectionRow* section;         // the section's, or
    const TReportFieldRow* reportField; // a text of the report's title block, or
    const TListRow* list;               // a list of items; none of them: the phase
};
std::vector<TCaseField> CaseFields();

// The name a save dialog suggests for what was computed from these inputs: "ring-R1-w354-P100" (the
// radius, the frequency and the pressure, each in its shortest exact text), then the ending
// (".pdf").
std::string SuggestedFileName(const TRingParams& params, std::string_view ending);

enum class TCaseFault {
    Unreadable,     // the file cannot be opened or read (detail: the system's reason)
    TooLarge,       // over CaseFileMaxBytes
    Binary,         // control characters or bytes that are not UTF-8
    NotJson,        // detail: what is wrong and where
    OtherFormat,    // "format" names something else (detail: that name)
    NewerVersion,   // detail: the version found
    BadVersion,     // not a whole number from 1
    UnknownField,   // field: its key
    DuplicateField, // field: its key
    MissingField,   // field: its key
    NotANumber,     // field: its key
    NotFinite,      // field: its key; beyond the range of a double
    BadValue,       // field: its key, a setting with a value it does not take (detail: what it takes)
    NegativeValue,  // field: its key, a number below zero that its input does not allow (detail: the value)
    RefusedForce,   // field: the force's key; the file's support refuses its force (view/ChoiceRules.h)
    // field: the key of a constant the file's section owns whose value is not the section's (detail:
    // the rest of the sentence, "holds 2.19e-05, not the section's 2.20e-05: ...")
    SectionConflict,
    BadItem, // field: a list's key; detail: "item 2: " and what is wrong with it (view/NodeItems.h)
};

class TCaseError : public std::runtime_error {
public:
    TCaseError(TCaseFault fault, std::string field, std::string detail, int line = 0, int column = 0);
    // BadItem: the field of the item's list, and "item 2: " with the item's note as the detail.
    explicit TCaseError(const TItemError& item);
    // BadItem: the item's refusal as every entrance has it.
    const std::optional<TItemError>& Item() const { return item_; }
    TCaseFault Fault() const { return fault_; }
    // Where the text stops being JSON (NotJson only; 1-based, columns in characters).
    int Line() const { return line_; }
    int Column() const { return column_; }
    const std::string& Field() const { return field_; }
    const std::string& Detail() const { return detail_; }

private:
    TCaseFault fault_;
    std::string field_;
    std::string detail_;
    int line_, column_;
    std::optional<TItemError> item_;
};

// The file's text; throws std::invalid_argument for a value that is not finite (JSON has none).
std::string WriteCase(const TCase& c);

// The case of a case file's text; throws TCaseError (its message in English) for anything but
// exactly the format above. A file with a section of dimensions may leave out the four constants the
// section owns, So and Jn of version 1 among them: the section gives them.
TCase ReadCase(std::string_view text);

// The same for a file; a file over CaseFileMaxBytes is refused before it is read.
TCase ReadCaseFile(const std::filesystem::path& path);

// A case file as every entrance opens it (the window, ringvib-cli --case, ringvib --report): read, and
// refused (TCaseError, NegativeValue) where a number breaks its input's rule on the sign, and
// (RefusedForce) where its support refuses its force.
TCase OpenCase(const std::filesystem::path& path);
// The row of a case key; none for another text.
const TInput* InputOfCaseKey(std::string_view key);
