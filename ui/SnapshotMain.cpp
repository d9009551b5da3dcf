// Pictures of the real windows for the documentation, meant for the offscreen platform
// (scripts/snapshot): the main window after its first run, the result list (F4) and the resonance
// curve (F5) of the default ring.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPixmap>
#include <cstdio>

#include "ui/Unit1.h"

namespace {

void PressKey(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: ringvib-snapshot MAIN.png [LIST.png [RESONANCE.png]]\n");
        return 2;
    }
    QApplication app(argc, argv);
    Tww ww;
    ww.show();
    QApplication::processEvents();
    if (!ww.grab().save(QString::fromLocal8Bit(argv[1]))) return 1;
    if (argc >= 3) {
        PressKey(ww.bS, Qt::Key_F4);
        if (!ww.ResultWindow()->grab().save(QString::fromLocal8Bit(argv[2]))) return 1;
    }
    if (argc >= 4) {
        PressKey(ww.bS, Qt::Key_F5);
        // The offscreen screen leaves little room beside the main window: the picture shows the
        // window at the size it has on a wide screen.
        ww.ResonanceWindow()->resize(640, 640);
        QElapsedTimer timer;
        timer.start();
        while (ww.ResonanceWindow()->Busy() && timer.elapsed() < 30000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        QApplication::processEvents();
        if (!ww.ResonanceWindow()->grab().save(QString::fromLocal8Bit(argv[3]))) return 1;
    }
    return 0;
}
