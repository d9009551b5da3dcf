// ringvib: forced harmonic oscillations of a closed elastic ring under uniform pressure.
#include <QApplication>
#include <QTemporaryDir>
#include <iostream>
#include <memory>

#include "ui/Language.h"
#include "ui/QtTranslations.h"
#include "ui/ReportCommand.h"
#include "ui/Unit1.h"
#include "view/ProgramCommand.h"

int main(int argc, char** argv) {
    // The arguments first, without Qt: --help, --version and a refusal need no display, and a script
    // without one must not wait for it.
    TProgramCommand command;
    try {
        command = ParseProgramArgs(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const TUsageError& e) {
        std::cerr << "ringvib: " << e.what() << '\n';
        return ProgramUsageError;
    }
    if (command.kind == TProgramCommand::Kind::Help) {
        std::cout << ProgramUsage();
        return ProgramOk;
    }
    if (command.kind == TProgramCommand::Kind::Version) {
        std::cout << "ringvib " RINGVIB_VERSION "\n";
        return ProgramOk;
    }
    // Qt reads none of the arguments: they are all the program's, read above.
    int qtArgc = 1;
    const bool report = command.kind == TProgramCommand::Kind::Report;
    if (report) {
        // A report for a script needs no display: the offscreen platform draws it.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // A script's environment (cron, a container) often has no session and so no runtime directory:
        // Qt would warn about it on every report. It only looks for files there, so an empty private one
        // of this run does; one that is set is left alone.
        std::unique_ptr<QTemporaryDir> runtimeDir;
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            runtimeDir = std::make_unique<QTemporaryDir>();
            if (runtimeDir->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
        }
        QApplication app(qtArgc, argv);
        // The report's language: the one asked for, else the system's. Qt's own texts stay English: a
        // report has no dialogs, and the error output speaks English.
        const TReportLanguage language = command.report.language;
        const bool english = language == TReportLanguage::English ||
                             (language == TReportLanguage::System && SystemLanguage() == TLanguage::English);
        const std::unique_ptr<QTranslator> translator = english ? EnglishTranslator() : nullptr;
        if (translator) QApplication::installTranslator(translator.get());
        return ReportCommand(command.report);
    }
    QApplication app(qtArgc, argv);
    // Russian, the windows' own language, Qt's own dialogs included, unless the user's languages ask
    // for another: then English, which is Qt's own.
    const std::unique_ptr<QTranslator> english = SystemLanguage() == TLanguage::English ? EnglishTranslator() : nullptr;
    if (english)
        QApplication::installTranslator(english.get());
    else
        InstallQtTranslations(app);
    // The main window creates the hidden result list; its first showing performs the first run.
    Tww ww;
    ww.show();
    return app.exec();
}
