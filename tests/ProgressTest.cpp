#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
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

// The line is written over in place while the count rises, and blanked when the run ends.
TEST(ProgressTest, TheLineIsWrittenOverAndErasedAtTheEnd) {
    std::ostringstream terminal;
    std::atomic<std::size_t> solved{0};
    std::vector<std::string> seen;
    {
        const TProgressLine line(terminal, solved, 1000, 0ms, 5ms);
        for (std::size_t done : {100, 500}) {
            solved = done;
            std::this_thread::sleep_for(60ms);
        }
    }
    const std::string text = terminal.str();
    EXPECT_NE(text.find("\rringvib-cli: 10 %"), std::string::npos) << text;
    EXPECT_NE(text.find("\rringvib-cli: 50 %, about "), std::string::npos) << text;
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
// standard error redirected it writes nothing there, and the output is the same to the byte.
TEST(ProgressTest, OnlyATerminalSeesTheLine) {
    const std::vector<std::string> args = {"--resonances", "1:3000", "--threads", "1"}; // 6000 solves and more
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
