#include "ui/WindowPlacement.h"

#include <QScreen>
#include <algorithm>

namespace {

// The window keeps at least this size when it has to shrink into the room beside the main window.
constexpr int kMinWidth = 480, kMinHeight = 360;

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

} // namespace

QRect PlaceBeside(const QRect& mainFrame, const QRect& keepFree, QSize frame, const QRect& screen) {
    frame = frame.boundedTo(screen.size());
    const int topBeside = Clamp(mainFrame.top(), screen.top(), screen.bottom() + 1 - frame.height());
    const int roomRight = screen.right() - mainFrame.right();
    if (roomRight >= std::min(frame.width(), kMinWidth))
        return QRect(mainFrame.right() + 1, topBeside, std::min(frame.width(), roomRight), frame.height());
    const int roomBelow = screen.bottom() - mainFrame.bottom();
    if (roomBelow >= std::min(frame.height(), kMinHeight)) {
        const int left = Clamp(mainFrame.left(), screen.left(), screen.right() + 1 - frame.width());
        return QRect(left, mainFrame.bottom() + 1, frame.width(), std::min(frame.height(), roomBelow));
    }
    // No room beside: over the main window's boxes, which the user can do without for a while.
    const int left = std::max(keepFree.right() + 1, screen.right() + 1 - frame.width());
    return QRect(left, topBeside, std::max(screen.right() + 1 - left, 1), frame.height());
}

void PlaceBesideWindowOf(QWidget* window, const QWidget* keepVisible) {
    if (!keepVisible) return;
    const QWidget* main = keepVisible->window();
    const QScreen* screen = main->screen();
    if (!screen) return;
    // The title bar and borders of the window manager, as it draws them around the main window.
    const QSize decoration = main->frameGeometry().size() - main->geometry().size();
    const QRect keepFree(keepVisible->mapToGlobal(QPoint(0, 0)), keepVisible->size());
    const QRect frame =
        PlaceBeside(main->frameGeometry(), keepFree, window->size() + decoration, screen->availableGeometry());
    window->move(frame.topLeft());
    window->resize(frame.size() - decoration);
}
