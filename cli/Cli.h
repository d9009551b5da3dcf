// ringvib-cli: what the windows show, as text for scripts, plus frequency sweeps and resonances. The
// options are read in cli/Options, the outputs written in cli/Writers.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Exit codes.
inline constexpr int CliOk = 0;
// --verify: a reference case failed.
inline constexpr int CliVerifyFailed = 1;
// --save-case: the file could not be written (nothing was).
inline constexpr int CliNotWritten = 1;
inline constexpr int CliUsageError = 2;
inline constexpr int CliFloatFault = 3;

// Runs the command line `args` (without the program name). Everything goes to `out` only when the
// whole result is ready; errors go to `err` as one line. With `progress` (`err` is a terminal), a
// run longer than a second shows its progress line on `err` until it ends.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progress = false);
