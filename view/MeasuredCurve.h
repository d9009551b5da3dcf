// A measured resonance curve, read from a table an engineer exports from a test: a header line, then
// one line per frequency with the frequency, the amplitude of the load point and, optionally, its phase.
// The peaks of the measurement get the damping ratio of the same half-power rule as the model's
// resonances (model/Damping.h), so that the damping inputs can be set until the two agree.
//
// The table: fields separated by tabs, or by commas (a CSV, as the resonance window saves its curve),
// or by semicolons; a field may be quoted ("..."). The header's first field names the frequency with
// its unit, rad/s, Hz, kHz or rpm (e.g. "f (Hz)", "w (rad/s)", "n [rpm]", "f_kHz"); the second field
// is the amplitude, in m unless its header names mm, cm or um ("A (mm)", "amplitude, µm"); a unit is
// the text in the header's last brackets, or its last word. A later column whose header says "phase"
// (or "фаза") is the phase, in degrees unless its header says "rad". Other columns are left alone.
// Numbers have "." as decimal separator (a "," too where the fields are not separated by commas).
// Blank lines and lines starting with "#" are skipped. The frequencies must increase; at least three
// lines of numbers.
#pragma once

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "model/Color.h"
#include "view/Quantities.h"

// The colour a measured curve is drawn in, in the window and in the report: apart from the computed
// curves' green and blue and the red frequency line.
inline constexpr TColor MeasuredColor{230, 110, 0};

// The largest measurement file read.
inline constexpr std::size_t MeasuredFileMaxBytes = 16 * 1024 * 1024;

struct TMeasuredPoint {
    double w;                    // rad/s (a frequency in Hz is converted)
    double amplitude;            // m
    std::optional<double> phase; // degrees, when the file has a phase column
};

struct TMeasuredCurve {
    std::string name;   // the file's name (for the legend), empty for a text
    bool hertz = false; // the file gave its frequencies in cycles (Hz, kHz, rpm), converted with 2π
    bool hasPhase = false;
    std::vector<TMeasuredPoint> points;
    // The units the file's header names.
    const TUnit* frequencyUnit = &SIUnit(TPhysical::CircularFrequency);
    const TUnit* amplitudeUnit = &SIUnit(TPhysical::Length);
};

// A peak of the measurement: a sample higher than its neighbours and than every sample of its own
// half-power band, with the damping ratio of that band.
struct TMeasuredPeak {
    double w;         // rad/s, the sample's frequency
    double amplitude; // m
    double damping;   // zeta = (w2 - w1) / (2 w)
};

enum class TMeasuredFault {
    Unreadable,    // the file cannot be opened or read (detail: the system's reason)
    TooLarge,      // over MeasuredFileMaxBytes
    Empty,         // no header
    NoColumns,     // the header has fewer than two fields
    NoUnit,        // the frequency's header names no unit (detail: the header's field)
    NotAFrequency, // the frequency's header names a unit that is no frequency's (detail: the unit)
    NotALength,    // the amplitude's header names a unit that is no length's (detail: the unit)
    TooFewFields,  // a line with fewer fields than the columns read (detail: how many it has)
    NotANumber,    // detail: the field
    NotFinite,     // detail: the field
    NotPositive,   // a frequency of zero or below
    Negative,      // an amplitude below zero
    NotIncreasing, // a frequency not above the one before it
    TooFewPoints,  // fewer than three lines of numbers
};

class TMeasuredError : public std::runtime_error {
public:
    // line: 1-based, 0 for the file as a whole.
    TMeasuredError(TMeasuredFault fault, int line, std::string detail = {});
    TMeasuredFault Fault() const { return fault_; }
    int Line() const { return line_; }
    const std::string& Detail() const { return detail_; }

private:
    TMeasuredFault fault_;
    int line_;
    std::string detail_;
};

// The fault's text with "%1" for the detail, in English (the command line's message) and as the
// window shows it (marked for translation, Russian).
const char* MeasuredFaultText(TMeasuredFault fault);
const char* MeasuredFaultWindowText(TMeasuredFault fault);

// The curve of a table's text; throws TMeasuredError (its message in English: "line 3: ...").
TMeasuredCurve ReadMeasuredCurve(std::string_view text);

// The same for a file, named after it; a file over MeasuredFileMaxBytes is refused before it is read.
TMeasuredCurve ReadMeasuredFile(const std::filesystem::path& path);

// The peaks of a measurement with frequencies from `from` to `to` rad/s, in increasing frequency.
std::vector<TMeasuredPeak> MeasuredPeaks(const TMeasuredCurve& curve, double from = 0, double to = INFINITY);

// The measured curve as tab-separated text for the clipboard, after the computed curve: a line naming
// the file, a header, then per point the frequency (rad/s), the amplitude and the phase if there is one,
// in the window's number format.
std::string MeasuredText(const TMeasuredCurve& curve, std::string_view separator);
