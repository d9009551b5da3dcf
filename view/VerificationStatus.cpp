#include "view/VerificationStatus.h"

TVerificationStatus VerificationStatusOf(const std::vector<TVerificationResult>& results, const std::string& date) {
    return {VerificationCases().size(), FailedCases(results), date};
}

std::string VerificationStatusSource(const TVerificationStatus& status) {
    // The ids and the date are letters, digits, "-" and ".": nothing to escape in a string literal.
    std::string failed;
    for (const std::string& id : status.failed) failed += (failed.empty() ? "\"" : ", \"") + id + "\"";
    return "// The verification manual as this build ran it, written by ringvib_verification_status: do not edit.\n"
           "#include \"ui/BuildVerification.h\"\n"
           "\n"
           "const TVerificationStatus& BuildVerification() {\n"
           "    static const TVerificationStatus status{" +
           std::to_string(status.cases) + ", {" + failed + "}, \"" + status.date +
           "\"};\n"
           "    return status;\n"
           "}\n";
}
