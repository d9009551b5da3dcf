// What ringvib-cli prints for a command: the result list, the nodes as CSV or the legend captions
// of one run, a frequency sweep, the resonances, or the resonances followed over the pressure.
#pragma once

#include <cstddef>
#include <ostream>

#include "cli/Options.h"
#include "model/ParallelTasks.h"

// The output of the command into `out`, each solve counted in the control; a floating-point fault
// throws TFloatFault.
void WriteOutput(const TCommand& command, std::ostream& out, TSweepControl* control = nullptr);

// The solves the command's output is expected to take, for its progress line: 0 for a single run.
std::size_t ExpectedSolves(const TCommand& command);
