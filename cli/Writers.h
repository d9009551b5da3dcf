// What ringvib-cli prints for a command: the result list, the nodes as CSV or the legend captions
// of one run, a frequency sweep, the resonances, or the resonances followed over the pressure.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

#include "cli/Options.h"
#include "model/ParallelTasks.h"

// The output of the command into `out`, each solve counted in the control; a floating-point fault
// throws TFloatFault.
// `stopped`, when given, receives a note for the error output when a search stopped short of its end
// (at the control's limit of solves, or with candidate modes left out), and stays empty otherwise.
void WriteOutput(const TCommand& command, std::ostream& out, TSweepControl* control = nullptr,
                 std::string* stopped = nullptr);

// The solves the command's output is expected to take, for its progress line: 0 for a single run.
std::size_t ExpectedSolves(const TCommand& command);

// The most solves the command's output may take (SIZE_MAX for a single run): the searches of
// --resonances and --pressure-sweep stop there with what they found (ResonanceSolveLimit,
// TraceSolveLimit).
std::size_t SolveLimit(const TCommand& command);
