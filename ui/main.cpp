// ringvib: forced harmonic oscillations of a closed elastic ring under uniform pressure.
#include <QApplication>

#include "ui/Language.h"
#include "ui/Unit1.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Russian, the windows' own language, unless the user's languages ask for another: then English.
    // Without Qt's Russian texts installed, Qt's dialogs stay English; the program's texts do not.
    const std::unique_ptr<QTranslator> texts = TranslatorFor(SystemLanguage());
    if (texts) QApplication::installTranslator(texts.get());
    // The main window creates the hidden result list; its first showing performs the first run.
    Tww ww;
    ww.show();
    return app.exec();
}
