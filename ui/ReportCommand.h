// The report without a window, for scripts: `ringvib --report OUT.pdf [--case CASE.json]
// [--report-field NAME=TEXT]...`, NAME one of project, author and checker.
#pragma once

#include <QStringList>

// Whether the arguments ask for it (then the program runs on the offscreen platform).
bool IsReportCommand(int argc, char** argv);
// Writes the report of the case (the default inputs without --case) and returns the exit status: 0
// written, 3 written for a run that stopped at a floating-point fault, 1 not written (the reason on
// the error output), 2 a bad argument or case file. Messages in English, like ringvib-cli's.
int ReportCommand(const QStringList& arguments);
