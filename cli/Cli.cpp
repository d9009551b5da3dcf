#include "cli/Cli.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include "cli/Options.h"
#include "cli/Progress.h"
#include "cli/Verify.h"
#include "cli/Writers.h"
#include "view/CaseFile.h"
#include "view/FloatFault.h"
#include "view/NumberFormat.h"

namespace {

// The text into the file through a temporary file in its folder, renamed over it only when complete:
// a failed write leaves no file behind and an older one as it was. False with the system's reason.
bool WriteWholeFile(const std::string& name, const std::string& text, std::string& reason) {
    namespace fs = std::filesystem;
    const fs::path target(name);
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        reason = EnglishError(EISDIR);
        return false;
    }
    // Appended piece by piece: GCC 12 warns falsely of an overlap in "." + name.
    std::string hidden(1, '.');
    hidden.append(target.filename().string()).append(".XXXXXX");
    std::string temporary = (target.parent_path() / hidden).string();
    const int fd = mkstemp(temporary.data());
    if (fd < 0) {
        reason = EnglishError(errno);
        return false;
    }
    // The permissions of a file the user creates, not mkstemp's private ones.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    const char* data = text.data();
    std::size_t left = text.size();
    int error = 0;
    while (left > 0 && !error) {
        const ssize_t written = write(fd, data, left);
        if (written < 0 && errno != EINTR) error = errno;
        if (written > 0) data += written, left -= static_cast<std::size_t>(written);
    }
    if (close(fd) != 0 && !error) error = errno;
    if (!error && std::rename(temporary.c_str(), name.c_str()) != 0) error = errno;
    if (!error) return true;
    unlink(temporary.c_str());
    reason = EnglishError(error);
    return false;
}

// --save-case: the case of the command's inputs into its file.
int SaveCase(const TCommand& command, std::ostream& err) {
    TCase c = CaseOf(command.params, command.phase);
    c.report = command.report;
    std::string reason;
    if (WriteWholeFile(command.caseOut, WriteCase(c), reason)) return CliOk;
    err << "ringvib-cli: --save-case " << ShortenForMessage(command.caseOut) << ": cannot write the file (" << reason
        << "); nothing written\n";
    return CliNotWritten;
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progress) {
    std::ostringstream text;
    int status = CliOk;
    try {
        const TCommand command = ParseArgs(args);
        for (const std::string& note : command.notes) err << "ringvib-cli: " << note << '\n';
        if (command.kind == TCommand::Kind::Help) {
            text << Usage();
        } else if (command.kind == TCommand::Kind::Version) {
            text << "ringvib-cli " RINGVIB_VERSION "\n";
        } else if (command.output == TOutput::SaveCase) {
            // The inputs as they were read, nothing computed: a ring that faults is saved too.
            return SaveCase(command, err);
        } else {
            TSweepControl control;
            control.limit = SolveLimit(command);
            std::string stopped;
            {
                // Erased when it goes, before a message or the output follows.
                std::optional<TProgressLine> line;
                if (progress) line.emplace(err, control.solved, ExpectedSolves(command));
                if (command.output == TOutput::Verify) {
                    if (!WriteVerification(command.verifyCsv, command.threads, text, &control))
                        status = CliVerifyFailed;
                } else {
                    WriteOutput(command, text, &control, &stopped);
                }
            }
            if (!stopped.empty()) err << "ringvib-cli: " << stopped << '\n';
        }
    } catch (const TUsageError& e) {
        err << "ringvib-cli: " << e.what() << '\n';
        return CliUsageError;
    } catch (const TConvertError& e) {
        err << "ringvib-cli: " << e.what() << '\n';
        return CliUsageError;
    } catch (const TFloatFault& e) {
        err << "ringvib-cli: " << e.what() << '\n';
        return CliFloatFault;
    }
    out << text.str();
    out.flush();
    return status;
}
