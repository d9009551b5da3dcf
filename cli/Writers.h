// What ringvib-cli prints for a command: the result list, the nodes as CSV or the legend captions
// of one run, a frequency sweep, the resonances, or the resonances followed over the pressure.
#pragma once

#include <ostream>

#include "cli/Options.h"

// The output of the command into `out`; a floating-point fault throws TFloatFault.
void WriteOutput(const TCommand& command, std::ostream& out);
