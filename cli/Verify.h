// ringvib-cli --verify: every case of the verification manual (view/Verification.h) computed and
// set beside its reference, as a table for a reader or, with --csv, for a script
// (scripts/verification writes docs/verification.md from it).
#pragma once

#include <ostream>

#include "model/ParallelTasks.h"

// The table of every case with its verdict and, for the reader's table, a last line on the whole;
// whether every case passed.
bool WriteVerification(bool csv, int threads, std::ostream& out, TSweepControl* control = nullptr);
