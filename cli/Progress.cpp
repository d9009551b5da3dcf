#include "cli/Progress.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <unistd.h>

namespace {

// What the line starts with, so that it says whose it is.
constexpr const char* kPrefix = "ringvib-cli: ";

// "12 s", "3 min 05 s": a time left, rounded up to whole seconds.
std::string Duration(double seconds) {
    const auto whole = static_cast<long long>(std::ceil(seconds));
    char text[32];
    if (whole < 60)
        std::snprintf(text, sizeof text, "%lld s", whole);
    else
        std::snprintf(text, sizeof text, "%lld min %02lld s", whole / 60, whole % 60);
    return text;
}

} // namespace

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

std::string ProgressText(std::size_t done, std::size_t expected, double seconds) {
    // The estimate of the solves may fall short: the line stays below 100 % until the run ends.
    const double share = expected > 0 ? std::min(static_cast<double>(done) / static_cast<double>(expected), 0.99) : 0;
    std::string text = std::to_string(static_cast<int>(share * 100)) + " %";
    if (done > 0 && share > 0) text += ", about " + Duration(seconds * (1 - share) / share) + " left";
    return text;
}

TProgressLine::TProgressLine(std::ostream& terminal, const std::atomic<std::size_t>& solved, std::size_t expected,
                             std::chrono::milliseconds delay, std::chrono::milliseconds period)
    : terminal_(terminal), solved_(solved), expected_(expected), delay_(delay), period_(period),
      start_(std::chrono::steady_clock::now()) {
    if (expected_ > 0) thread_ = std::thread([this] { Follow(); });
}

TProgressLine::~TProgressLine() {
    if (!thread_.joinable()) return;
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    thread_.join();
}

// The line is written over from its start; a shorter text is padded with blanks over the longer one
// before it, and the end writes blanks over all of it.
void TProgressLine::Follow() {
    std::unique_lock lock(mutex_);
    if (stop_.wait_for(lock, delay_, [this] { return stopping_; })) return;
    std::size_t width = 0;
    do {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start_;
        std::string line = kPrefix + ProgressText(solved_.load(), expected_, elapsed.count());
        const std::size_t length = line.size();
        line.resize(std::max(width, length), ' ');
        width = length;
        terminal_ << '\r' << line << '\r' << std::flush;
    } while (!stop_.wait_for(lock, period_, [this] { return stopping_; }));
    terminal_ << std::string(width, ' ') << '\r' << std::flush;
}
