// ringvib: forced harmonic oscillations of a closed elastic ring under uniform pressure.
#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "ui/Unit1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The windows speak Russian whatever the locale: Qt's own texts too (dialog buttons, the menu of
    // an input box) when its translation is installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Russian), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    // The main window creates the hidden result list; its first showing performs the first run.
    Tww ww;
    ww.show();
    return app.exec();
}
