#include "ui/ReportCommand.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>
#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>

#include "ui/Report.h"
#include "view/CaseFile.h"
#include "view/ChoiceRules.h"
#include "view/FloatFault.h"
#include "view/Inputs.h"

bool IsReportCommand(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--report") return true;
    }
    return false;
}

int ReportCommand(const QStringList& arguments) {
    QTextStream err(stderr);
    const char* const usage = "usage: ringvib --report OUT.pdf [--case CASE.json] [--report-field NAME=TEXT]...\n"
                              "       NAME: project, author or checker (the title block of the first page)";
    QString out, caseFile;
    // The fields given on the command line, each over the case's.
    std::optional<std::string> given[std::size(ReportFieldRows)];
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if ((a == "--report" || a == "--case") && i + 1 < arguments.size()) {
            (a == "--report" ? out : caseFile) = arguments[++i];
        } else if (a == "--report-field" && i + 1 < arguments.size()) {
            const QString field = arguments[++i];
            const std::string name = field.section('=', 0, 0).toStdString();
            const auto row = std::find_if(std::begin(ReportFieldRows), std::end(ReportFieldRows),
                                          [&](const TReportFieldRow& r) { return name == r.key; });
            if (!field.contains('=') || row == std::end(ReportFieldRows)) {
                err << "ringvib: --report-field needs NAME=TEXT with NAME project, author or checker, not '" << field
                    << "'\n"
                    << usage << "\n";
                return 2;
            }
            given[row - std::begin(ReportFieldRows)] = field.section('=', 1).toStdString();
        } else {
            err << "ringvib: unexpected argument '" << a << "'\n" << usage << "\n";
            return 2;
        }
    }
    if (out.isEmpty()) {
        err << "ringvib: --report needs a file name\n" << usage << "\n";
        return 2;
    }
    TRingParams params;
    TPhase phase;
    TReportFields fields;
    if (!caseFile.isEmpty()) {
        try {
            const TCase c = OpenCase(std::filesystem::path(QFile::encodeName(caseFile).toStdString()));
            SetCaseInputs(params, c);
            phase = c.phase;
            fields = c.report;
        } catch (const TCaseError& e) {
            err << "ringvib: " << caseFile << ": " << e.what() << "\n";
            return 2;
        }
    }
    TReportRun run = DefaultReportRun(params);
    run.phase = phase;
    run.separator = QLocale().decimalPoint().toStdString();
    for (std::size_t k = 0; k < std::size(ReportFieldRows); ++k) {
        if (given[k]) fields.*ReportFieldRows[k].text = *given[k];
    }
    run.project = fields.project;
    run.author = fields.author;
    run.checker = fields.checker;
    if (!caseFile.isEmpty()) run.caseFile = QFileInfo(caseFile).fileName().toStdString();
    TReportResults results;
    try {
        results = CalculateReport(run);
    } catch (const TNegativeInput& e) {
        const TInput& input = InputOf(e.Box());
        err << "ringvib: " << (caseFile.isEmpty() ? QString() : caseFile + ": ") << input.caseKey << ": "
            << QString::fromStdString(NegativeNote(input)) << "\n";
        return 2;
    } catch (const TRefusedForce& e) {
        err << "ringvib: " << (caseFile.isEmpty() ? QString() : caseFile + ": ") << e.what() << '\n';
        return 2;
    }
    CompleteReport(run, results);
    QString reason;
    if (!SaveReportFile(out, run, results, ReportTime(), reason)) {
        err << "ringvib: cannot write " << out << ": " << reason << "; nothing written\n";
        return 1;
    }
    if (!results.run.fault) return 0;
    // The report says why nothing was computed; the error output says it as ringvib-cli does.
    err << "ringvib: " << FloatFaultMessage(results.run.fault->kind) << "\n";
    return 3;
}
