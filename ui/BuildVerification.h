// The verification manual's outcome for this build, run once when it was built: its definition is the
// source ringvib_verification_status writes (cli/VerificationStatusMain.cpp, ui/CMakeLists.txt).
#pragma once

#include "view/VerificationStatus.h"

const TVerificationStatus& BuildVerification();
