// ringvib: forced harmonic oscillations of a closed elastic ring under uniform pressure.
#include <QApplication>

#include "ui/QtTranslations.h"
#include "ui/Report.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    // A report for a script needs no display: the offscreen platform draws it.
    const bool report = IsReportCommand(argc, argv);
    if (report && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (report) return ReportCommand(QApplication::arguments());
    // The windows speak Russian whatever the locale, Qt's own dialogs included.
    InstallQtTranslations(app);
    // The main window creates the hidden result list; its first showing performs the first run.
    Tww ww;
    ww.show();
    return app.exec();
}
