// ringvib: forced harmonic oscillations of a closed elastic ring under uniform pressure.
#include <QApplication>
#include <QTemporaryDir>
#include <memory>

#include "ui/Language.h"
#include "ui/QtTranslations.h"
#include "ui/Report.h"
#include "ui/ReportCommand.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    // A report for a script needs no display: the offscreen platform draws it.
    const bool report = IsReportCommand(argc, argv);
    if (report && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A script's environment (cron, a container) often has no session and so no runtime directory:
    // Qt would warn about it on every report. It only looks for files there, so an empty private one
    // of this run does; one that is set is left alone.
    std::unique_ptr<QTemporaryDir> runtimeDir;
    if (report && qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        runtimeDir = std::make_unique<QTemporaryDir>();
        if (runtimeDir->isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()));
    }
    QApplication app(argc, argv);
    // Russian, the windows' own language, Qt's own dialogs included, unless the user's languages ask
    // for another: then English, which is Qt's own.
    const std::unique_ptr<QTranslator> english = SystemLanguage() == TLanguage::English ? EnglishTranslator() : nullptr;
    if (english)
        QApplication::installTranslator(english.get());
    else
        InstallQtTranslations(app);
    if (report) return ReportCommand(QApplication::arguments());
    // The main window creates the hidden result list; its first showing performs the first run.
    Tww ww;
    ww.show();
    return app.exec();
}
