#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cli/Cli.h"
#include "cli/Options.h"
#include "cli/Progress.h"
#include "cli/Writers.h"
#include "tests/HangGuard.h"

extern char** environ;

namespace {

using namespace std::chrono_literals;

// What a terminal shows of the text on its last line: "\r" goes back to its start, and each
// character writes over the one there.
std::string Screen(const std::string& text) {
    std::string line;
    std::size_t column = 0;
    for (const char c : text) {
        if (c == '\r') {
            column = 0;
            continue;
        }
        if (column == line.size())
            line += c;
        else
            line[column] = c;
        ++column;
    }
    return line;
}

bool Blank(const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; }

TEST(ProgressTest, TheLineTellsTheShareDoneAndTheTimeLeft) {
    struct Case {
        const char* name;
        std::size_t done, expected;
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {"nothing done yet", 0, 1000, 1.5, "0 %"},
        {"a quarter after 3 s", 250, 1000, 3, "25 %, about 9 s left"},
        {"rounded up to the second", 500, 1000, 2.2, "50 %, about 3 s left"},
        {"minutes and seconds", 100, 1000, 20.5, "10 %, about 3 min 05 s left"},
        {"just below a minute", 500, 1000, 59, "50 %, about 59 s left"},
        {"a minute is written as one", 500, 1000, 59.5, "50 %, about 1 min 00 s left"},
        {"a whole minute", 500, 1000, 60, "50 %, about 1 min 00 s left"},
        {"more solves than expected", 1500, 1000, 10, "99 %, about 1 s left"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProgressText(c.done, c.expected, c.seconds), c.text) << c.name;
}

// A terminal whose text a test can wait for: the line's thread writes into it under a lock.
class TWatchedTerminal : public std::streambuf {
public:
    // Waits until the text holds `part`; false only if it never comes (a guard against a hang).
    bool WaitFor(const std::string& part) {
        std::unique_lock lock(mutex_);
        return written_.wait_for(lock, std::chrono::milliseconds(HangGuardMs(0)),
                                 [&] { return text_.find(part) != std::string::npos; });
    }
    std::string Text() {
        const std::lock_guard lock(mutex_);
        return text_;
    }

protected:
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        {
            const std::lock_guard lock(mutex_);
            text_.append(s, static_cast<std::size_t>(n));
        }
        written_.notify_all();
        return n;
    }
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
        return c;
    }

private:
    std::mutex mutex_;
    std::condition_variable written_;
    std::string text_;
};

// The line is written over in place while the count rises, and blanked when the run ends. The test
// waits for each share to be written, however long the line's thread takes to come to it.
TEST(ProgressTest, TheLineIsWrittenOverAndErasedAtTheEnd) {
    TWatchedTerminal watched;
    std::ostream terminal(&watched);
    std::atomic<std::size_t> solved{0};
    {
        const TProgressLine line(terminal, solved, 1000, 0ms, 5ms);
        for (const auto& [done, shown] :
             {std::pair{100, "\rringvib-cli: 10 %"}, std::pair{500, "\rringvib-cli: 50 %, about "}}) {
            solved = done;
            ASSERT_TRUE(watched.WaitFor(shown)) << watched.Text();
        }
    }
    const std::string text = watched.Text();
    EXPECT_EQ(text.find('\n'), std::string::npos); // one line, never a new one
    EXPECT_TRUE(Blank(Screen(text))) << Screen(text);
    EXPECT_EQ(text.back(), '\r'); // what follows starts at the line's start
}

TEST(ProgressTest, AShortRunOrOneWithoutAnEstimateShowsNothing) {
    std::ostringstream terminal;
    std::atomic<std::size_t> solved{0};
    { const TProgressLine quick(terminal, solved, 1000); } // ends before its second
    {
        const TProgressLine single(terminal, solved, 0, 0ms, 1ms); // a single run: no estimate
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(terminal.str(), "");

    std::ostringstream out, withLine, err;
    const std::vector<std::string> args = {"--resonances", "30:45"};
    ASSERT_EQ(RunCli(args, out, err), CliOk);
    ASSERT_EQ(RunCli(args, withLine, err, true), CliOk);
    EXPECT_EQ(withLine.str(), out.str());
    // The run takes well under the line's delay of a second on an idle machine and shows nothing;
    // on a loaded one it may outlast it, and then its line is erased at the end.
    const std::string text = err.str();
    if (!text.empty()) {
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_TRUE(Blank(Screen(text))) << Screen(text);
    }
}

// Each output that can take long counts its solves in the control, near its estimate; a single run
// has no estimate and shows no line.
TEST(ProgressTest, EachLongOutputCountsItsSolvesNearItsEstimate) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::size_t least, most; // the solves counted
    };
    const Case cases[] = {
        {"a sweep: every point", {"--sweep", "1:600:300"}, 300, 300},
        {"resonances: the grid and the refinements", {"--resonances", "1:600"}, 1200, 1400},
        {"a pressure sweep",
         {"--support", "in-plane", "--pressure-sweep", "0:20000:11", "--resonances", "1:150"},
         100,
         400},
        {"a pressure sweep of both families", {"--pressure-sweep", "0:20000:11", "--resonances", "1:150"}, 200, 800},
    };
    for (const Case& c : cases) {
        const TCommand command = ParseArgs(c.args);
        TSweepControl control;
        std::ostringstream out;
        WriteOutput(command, out, &control);
        const std::size_t solved = control.solved.load();
        EXPECT_GE(solved, c.least) << c.name;
        EXPECT_LE(solved, c.most) << c.name;
        const std::size_t expected = ExpectedSolves(command);
        EXPECT_GE(expected, solved * 3 / 4) << c.name;
        EXPECT_LE(expected, solved * 5 / 4) << c.name;
    }
    for (const char* single : {"--list", "--csv", "--legend"}) EXPECT_EQ(ExpectedSolves(ParseArgs({single})), 0u);
}

// The output of ringvib-cli run with the given arguments: standard output, standard error, and
// whether standard error was a terminal.
struct TRun {
    std::string out, err;
    int status = -1;
};

TRun RunProgram(const std::vector<std::string>& args, bool terminal) {
    TRun run;
    int outPipe[2], errFds[2];
    if (pipe(outPipe) != 0) return run;
    if (terminal ? openpty(&errFds[0], &errFds[1], nullptr, nullptr, nullptr) != 0 : pipe(errFds) != 0) return run;
    std::vector<std::string> argv = {RINGVIB_CLI};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, outPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errFds[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(outPipe[1]);
    close(errFds[1]);
    if (spawned == 0) {
        // Both read as they come, so that neither side waits for the other.
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errFds[0], POLLIN, 0}};
        std::string* into[2] = {&run.out, &run.err};
        int open = 2;
        while (open > 0 && poll(fds, 2, -1) > 0) {
            for (int i = 0; i < 2; ++i) {
                if (fds[i].fd < 0 || fds[i].revents == 0) continue;
                char buffer[4096];
                const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
                if (n > 0) {
                    into[i]->append(buffer, static_cast<std::size_t>(n));
                } else { // the end, or EIO from a terminal whose other side has closed
                    fds[i].fd = -1;
                    --open;
                }
            }
        }
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(outPipe[0]);
    close(errFds[0]);
    return run;
}

// A run of a few seconds shows its progress on a terminal and erases it before the output; with
// standard error redirected it writes nothing there, and the output is the same to the byte. The run
// takes about 2.5 s optimised on one core (6000 solves and more); a slow build takes as long, or
// longer, with a seventh of them.
TEST(ProgressTest, OnlyATerminalSeesTheLine) {
    const std::vector<std::string> args = {"--resonances", RINGVIB_SLOW_BUILD ? "1:400" : "1:3000", "--threads", "1"};
    const TRun redirected = RunProgram(args, false);
    ASSERT_EQ(redirected.status, CliOk) << redirected.err;
    EXPECT_EQ(redirected.err, "");
    const TRun terminal = RunProgram(args, true);
    ASSERT_EQ(terminal.status, CliOk) << terminal.err;
    EXPECT_EQ(terminal.out, redirected.out);
    EXPECT_NE(terminal.err.find("\rringvib-cli: "), std::string::npos) << terminal.err;
    EXPECT_NE(terminal.err.find(" %, about "), std::string::npos) << terminal.err;
    EXPECT_TRUE(Blank(Screen(terminal.err))) << Screen(terminal.err);
}

// The verification manual on one thread takes a few seconds: its line too, erased before the table,
// which is the same to the byte.
TEST(ProgressTest, TheVerificationShowsItsLineOnATerminal) {
    const std::vector<std::string> args = {"--verify", "--threads", "1"};
    const TRun redirected = RunProgram(args, false);
    ASSERT_EQ(redirected.status, CliOk) << redirected.err;
    EXPECT_EQ(redirected.err, "");
    const TRun terminal = RunProgram(args, true);
    ASSERT_EQ(terminal.status, CliOk) << terminal.err;
    EXPECT_EQ(terminal.out, redirected.out);
    EXPECT_NE(terminal.err.find("\rringvib-cli: "), std::string::npos) << terminal.err;
    EXPECT_TRUE(Blank(Screen(terminal.err))) << Screen(terminal.err);
}

} // namespace
