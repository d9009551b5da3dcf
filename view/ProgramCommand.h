// The command line of the window program ringvib: none opens the window; --help and --version answer
// without one; --report FILE writes the calculation report of the inputs without a window, taking
// every input option of ringvib-cli (view/CommandLine) besides its own. Read here, without Qt, before
// the program makes its application, so that an answer or a refusal needs no display.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "view/CommandLine.h"
#include "view/MeasuredCurve.h"
#include "view/Report.h"

// Exit statuses of the program from a script.
inline constexpr int ProgramOk = 0;
inline constexpr int ProgramNotWritten = 1; // the report was not written (the reason on the error output)
inline constexpr int ProgramUsageError = 2; // a bad argument or case file
inline constexpr int ProgramFloatFault = 3; // the report was written for a run that stopped at a fault

// The language of the report: the system's, as the windows take it, or the one asked for.
enum class TReportLanguage { System, Russian, English };

struct TReportCommand {
    std::string out; // the PDF's file name
    // Everything the report depends on but the decimal separator, which is the locale's as in the
    // window: the inputs and the phase (a case file's, each option over them), the case file's name,
    // the title block (the case file's, each --report-field over it) and the ranges (--curve-range
    // and --pressure-range in the counts the resonance window starts with, or else its first ranges).
    TReportRun run;
    std::optional<TMeasuredCurve> measured;
    TReportLanguage language = TReportLanguage::System;
    // What the error output says before the report: the node an angle was taken to.
    std::vector<std::string> notes;
};

struct TProgramCommand {
    enum class Kind { Window, Help, Version, Report };
    Kind kind = Kind::Window;
    TReportCommand report;
};

// The command of the arguments (without the program's name); throws TUsageError.
TProgramCommand ParseProgramArgs(const std::vector<std::string>& args);

// The text of --help.
std::string ProgramUsage();
