// The progress line of a long command-line run: after a second, "ringvib-cli: 42 %, about 12 s left"
// on standard error, written over in place a few times a second from the count of solves the
// computation raises, and erased when the run ends, before anything else is written. Only on a
// terminal: scripts and files that take standard error see nothing of it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>

// Whether standard error is a terminal.
bool StandardErrorIsTerminal();

// "42 %, about 12 s left": the share of the expected solves done after `seconds`, and the time left
// at that pace. Below 100 % until the run ends, however many solves it takes.
std::string ProgressText(std::size_t done, std::size_t expected, double seconds);

class TProgressLine {
public:
    // Follows `solved` against `expected` on a thread of its own and writes the line to `terminal`
    // once `delay` has passed, every `period`; nothing when `expected` is 0.
    TProgressLine(std::ostream& terminal, const std::atomic<std::size_t>& solved, std::size_t expected,
                  std::chrono::milliseconds delay = std::chrono::seconds(1),
                  std::chrono::milliseconds period = std::chrono::milliseconds(250));
    // Stops following and erases the line, if it was written.
    ~TProgressLine();

    TProgressLine(const TProgressLine&) = delete;
    TProgressLine& operator=(const TProgressLine&) = delete;

private:
    void Follow();

    std::ostream& terminal_;
    const std::atomic<std::size_t>& solved_;
    const std::size_t expected_;
    const std::chrono::milliseconds delay_, period_;
    const std::chrono::steady_clock::time_point start_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread thread_;
};
