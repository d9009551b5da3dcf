// ringvib: forced harmonic oscillations of a closed elastic ring under uniform pressure.
#include <QApplication>

#include "ui/QtTranslations.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The windows speak Russian whatever the locale, Qt's own dialogs included.
    InstallQtTranslations(app);
    // The main window creates the hidden result list; its first showing performs the first run.
    Tww ww;
    ww.show();
    return app.exec();
}
