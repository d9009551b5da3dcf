// ringvib: forced harmonic oscillations of a closed elastic ring under uniform pressure.
#include <QApplication>

#include "ui/Language.h"
#include "ui/QtTranslations.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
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
