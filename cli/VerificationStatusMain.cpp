// Runs the verification manual once for the build and writes its outcome as the source of
// BuildVerification() (ui/BuildVerification.h), which the windows link: a report states this build's
// verification without solving its cases again. The day is that of SOURCE_DATE_EPOCH when the
// environment sets it (reproducible builds), else today's, in UTC.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <string>

#include "view/VerificationStatus.h"

namespace {

std::string Today() {
    std::time_t now = std::time(nullptr);
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        if (end != epoch && *end == '\0') now = static_cast<std::time_t>(seconds);
    }
    std::tm utc{};
    gmtime_r(&now, &utc);
    char day[16];
    std::strftime(day, sizeof day, "%Y-%m-%d", &utc);
    return day;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ringvib_verification_status OUT.cpp\n";
        return 2;
    }
    const TVerificationStatus status = VerificationStatusOf(RunVerification(), Today());
    const std::string source = VerificationStatusSource(status);
    // Written beside and renamed over the target, so that an interrupted build leaves no half file.
    const std::string scratch = std::string(argv[1]) + ".part";
    {
        std::ofstream out(scratch, std::ios::binary);
        out << source;
        if (!out) {
            std::cerr << "ringvib_verification_status: cannot write " << scratch << "\n";
            return 1;
        }
    }
    if (std::rename(scratch.c_str(), argv[1]) != 0) {
        std::cerr << "ringvib_verification_status: cannot write " << argv[1] << "\n";
        return 1;
    }
    std::cout << "Verification of this build: " << status.cases - status.failed.size() << " of " << status.cases
              << " reference cases pass\n";
    return 0;
}
