#include "cli/Cli.h"

#include <optional>
#include <sstream>

#include "cli/Options.h"
#include "cli/Progress.h"
#include "cli/Verify.h"
#include "cli/Writers.h"
#include "view/FloatFault.h"
#include "view/NumberFormat.h"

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
