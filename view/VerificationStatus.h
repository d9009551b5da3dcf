// The outcome of the verification manual for one build of the program: how many cases it holds, which
// failed and the day it was run. The build runs the manual once (cli/VerificationStatusMain.cpp writes
// the outcome into a source the windows link, ui/BuildVerification.h), so that a report states it
// without solving anything.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "view/Verification.h"

struct TVerificationStatus {
    std::size_t cases = 0;
    std::vector<std::string> failed; // the ids of the failed cases, in the manual's order
    std::string date;                // the day the manual was run, YYYY-MM-DD (UTC)
};

// The status of a run of the manual on the given day.
TVerificationStatus VerificationStatusOf(const std::vector<TVerificationResult>& results, const std::string& date);

// The status as C++ source that defines BuildVerification() (ui/BuildVerification.h).
std::string VerificationStatusSource(const TVerificationStatus& status);
