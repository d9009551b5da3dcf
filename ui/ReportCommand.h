// The report without a window, for scripts: `ringvib --report OUT.pdf [PARAMETERS] [REPORT OPTIONS]`,
// its arguments read by view/ProgramCommand before the application starts.
#pragma once

#include "view/ProgramCommand.h"

// Writes the report of the command and returns the exit status: 0 written, 3 written for a run that
// stopped at a floating-point fault, 1 not written (the reason on the error output), 2 a refused input.
// Messages in English, like ringvib-cli's, whatever the report's language.
int ReportCommand(const TReportCommand& command);
