// A case: the nine inputs of a calculation run and the settings of its picture in a small JSON file,
// so that a run can be repeated later in the window or in a batch by ringvib-cli. The file is one
// flat object:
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
// Every number is written in its shortest form that reads back to the same double, so a case
// holds its values to the bit. The settings after the inputs came with version 2: the kind of
// pressure and the phase of the picture. Each may be left out, and a file of version 1 has none:
// each then reads as its default, which is what every run was before (a pressure of fixed
// direction, the real parts at θ = 0). The phase is written only when it is not that default.
#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "view/Inputs.h"
#include "view/Phase.h"

inline constexpr std::string_view CaseFormatName = "ringvib-case";
inline constexpr int CaseFormatVersion = 2;
// A case is a few hundred bytes; anything much larger is not one.
inline constexpr std::size_t CaseFileMaxBytes = 1024 * 1024;

// The nine inputs in the order of the input table; each is stored under its case key (view/Inputs.h).
using TCaseValues = TInputValues;

inline constexpr const char* PressureLoadCaseKey = "pressure_load";
inline constexpr const char* PhaseCaseKey = "phase_deg";

struct TCase {
    TCaseValues values{};
    // "pressure_load": a name of PressureLoadNames.
    TPressureLoad pressureLoad = TPressureLoad::Fixed;
    // "phase_deg": a number of degrees or "peak".
    TPhase phase{};
};

// The case a parameter set holds, and the case's inputs into a parameter set (its other fields, the
// number of pieces, stay).
TCase CaseOf(const TRingParams& params);
void SetCaseInputs(TRingParams& params, const TCase& c);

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
};

class TCaseError : public std::runtime_error {
public:
    TCaseError(TCaseFault fault, std::string field, std::string detail, int line = 0, int column = 0);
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
};

// The file's text; throws std::invalid_argument for a value that is not finite (JSON has none).
std::string WriteCase(const TCase& c);

// The case of a case file's text; throws TCaseError (its message in English) for anything but
// exactly the format above.
TCase ReadCase(std::string_view text);

// The same for a file; a file over CaseFileMaxBytes is refused before it is read.
TCase ReadCaseFile(const std::filesystem::path& path);
