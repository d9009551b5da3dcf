// The command line of ringvib-cli read into a command: one option table drives the parsing and
// --help; the parameters, the output and its ranges come out as typed values, every argument
// checked here before anything is computed.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/Range.h"
#include "model/RingModel.h"
#include "view/MeasuredCurve.h"
#include "view/Phase.h"

// Numbers are read and written with "." whatever the locale.
inline constexpr const char* CliSeparator = ".";

// The largest COUNT of --sweep, and of the grid behind --resonances.
inline constexpr int CliMaxSweepCount = 100000;

enum class TOutput { List, Csv, Legend, Sweep, Resonances, PressureSweep, Verify, Check };

struct TCommand {
    enum class Kind { Output, Help, Version };
    Kind kind = Kind::Output;
    TOutput output = TOutput::List;
    TRingParams params;
    // The phase of --list and --legend: --phase, or that of a case file.
    TPhase phase;
    // Sweep: the frequencies. Resonances: the grid the search starts from, every 0.5 rad/s at most.
    // PressureSweep: the window of the resonances (its count unused).
    TRange frequencies{0, 0, 0};
    // PressureSweep: the pressures.
    TRange pressures{0, 0, 0};
    // Resonances: a measured curve whose peaks are printed beside the computed ones (--measured FILE).
    std::optional<TMeasuredCurve> measured;
    // Threads of a sweep; 0: one per core.
    int threads = 0;
    // Verify: the table for a script (--verify --csv) rather than for a reader.
    bool verifyCsv = false;
    // --stress: the section's stress columns after those of --list and --csv.
    bool stress = false;
    // What the error output says before the output: the node an angle was taken to.
    std::vector<std::string> notes;
};

// A bad argument; the message names it.
class TUsageError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The command of the arguments (without the program's name); throws TUsageError.
TCommand ParseArgs(const std::vector<std::string>& args);

// The text of --help.
std::string Usage();

// The manual page's entries of the parameter options, in roff: each option of the input tables with its
// help and default (or, for a choice, its values) as --help gives them.
std::string ManParameterEntries();
// The parameter options that must not be negative ("\\-\\-So, \\-\\-Jn ... and \\-\\-eta"), or those that may.
std::string ManSignList(bool negativeAllowed);
