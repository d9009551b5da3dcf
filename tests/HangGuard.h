// How long a test waits for a job, a thread or a process before it calls it hung. A test goes on as
// soon as what it waits for ends (the job's state, the process's exit, the signal): the limit only
// ends a test that would otherwise never end, so it is set from the work waited for and generous.
#pragma once

#include <algorithm>

// `seconds`: what the work takes in the optimised build on one idle core (the default resonance curve
// about 0.5 s, a report about 3 s with the verification manual it states). An unoptimised or sanitizer
// build takes up to 20 times as long, and two cores shared with other builds up to 10 times again;
// never less than two minutes, for a process's start and a window's first paint on such a machine.
inline int HangGuardMs(double seconds) { return static_cast<int>(std::max(120.0, 200 * seconds) * 1000); }
