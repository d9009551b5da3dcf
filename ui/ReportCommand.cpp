#include "ui/ReportCommand.h"

#include <QFile>
#include <QLocale>
#include <iostream>

#include "ui/FileSaving.h"
#include "ui/Report.h"
#include "view/ChoiceRules.h"
#include "view/FloatFault.h"
#include "view/Inputs.h"

int ReportCommand(const TReportCommand& command) {
    for (const std::string& note : command.notes) std::cerr << "ringvib: " << note << '\n';
    TReportRun run = command.run;
    run.separator = QLocale().decimalPoint().toStdString();
    TReportResults results;
    try {
        results = CalculateReport(run);
    } catch (const TNegativeInput& e) {
        // The options and the case file refuse these first; kept for any other way in.
        std::cerr << "ringvib: " << InputOf(e.Box()).caseKey << ": " << NegativeNote(InputOf(e.Box())) << '\n';
        return ProgramUsageError;
    } catch (const TRefusedForce& e) {
        std::cerr << "ringvib: " << e.what() << '\n';
        return ProgramUsageError;
    }
    results.measured = command.measured;
    CompleteReport(run, results);
    QString reason;
    const QString out = QFile::decodeName(command.out.c_str());
    if (!SaveReportFile(out, run, results, ReportTime(), reason)) {
        std::cerr << "ringvib: cannot write " << command.out << ": " << EnglishReason(reason).toStdString()
                  << "; nothing written\n";
        return ProgramNotWritten;
    }
    if (!results.run.fault) return ProgramOk;
    // The report says why nothing was computed; the error output says it as ringvib-cli does.
    std::cerr << "ringvib: " << FloatFaultMessage(results.run.fault->kind) << '\n';
    return ProgramFloatFault;
}
