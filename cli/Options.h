// The command line of ringvib-cli read into a command: one option table drives the parsing and
// --help, its input options those both programs share (view/CommandLine); the parameters, the output
// and its ranges come out as typed values, every argument checked here before anything is computed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Range.h"
#include "model/RingModel.h"
#include "view/CommandLine.h"
#include "view/MeasuredCurve.h"
#include "view/Phase.h"
#include "view/ReportFields.h"

// The largest COUNT of --sweep, and of the grid behind --resonances.
inline constexpr int CliMaxSweepCount = 100000;

enum class TOutput { List, Csv, Legend, Sweep, Resonances, PressureSweep, Verify, Check, SaveCase };

struct TCommand {
    enum class Kind { Output, Help, Version };
    Kind kind = Kind::Output;
    TOutput output = TOutput::List;
    TRingParams params;
    // The phase of --list, --legend and --save-case: --phase, or that of a case file.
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
    // SaveCase: the file the case of the inputs goes into, and the report's title block of the case
    // files read, which it keeps.
    std::string caseOut;
    TReportFields report;
    // What the error output says before the output: the node an angle was taken to.
    std::vector<std::string> notes;
};

// The command of the arguments (without the program's name); throws TUsageError.
TCommand ParseArgs(const std::vector<std::string>& args);

// The text of --help.
std::string Usage();
