// Writes a picture of the main window after its first run to the file named on the command line;
// meant for the offscreen platform (scripts/snapshot), so that the documentation shows the real
// window.
#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>
#include <cstdio>

#include "ui/Unit1.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ringvib-snapshot FILE.png [--list FILE.png]\n");
        return 2;
    }
    QApplication app(argc, argv);
    Tww ww;
    ww.show();
    QApplication::processEvents();
    if (!ww.grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
    if (argc >= 4 && QString(argv[2]) == "--list") {
        QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
        QApplication::sendEvent(ww.bS, &f4);
        QApplication::processEvents();
        if (!ww.ResultWindow()->grab().save(QString::fromLocal8Bit(argv[3]))) return 1;
    }
    return 0;
}
