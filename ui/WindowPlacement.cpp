#include "ui/WindowPlacement.h"

#include <QScreen>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// The window keeps at least this size when it has to shrink into the room beside the main window.
constexpr int kMinWidth = 480, kMinHeight = 360;

int Clamp(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// Where the new window goes along one axis, beside the main window's span, and how far the main
// window moves for it.
struct TBeside {
    int start, length, shift;
};

// Beside the main window's span [mainStart, mainEnd) on the screen's [low, high): after or before it
// at the wanted length; else, when the main window may move, with it shifted just enough for
// min(wanted, free) beside it, free being what the screen leaves beside the main window at all; else
// in the larger room there is. None when the room is below `least`.
std::optional<TBeside> BesideAlong(int low, int high, int mainStart, int mainEnd, int wanted, int least, bool mayMove) {
    const int after = high - mainEnd, before = mainStart - low;
    if (after >= wanted) return TBeside{mainEnd, wanted, 0};
    if (before >= wanted) return TBeside{mainStart - wanted, wanted, 0};
    if (mayMove && after + before >= least) {
        const int length = std::min(wanted, after + before);
        // Towards the side with less room, so that the main window moves the least.
        if (after >= before) return TBeside{mainEnd - (length - after), length, -(length - after)};
        return TBeside{low, length, length - before};
    }
    if (std::max(after, before) < least) return std::nullopt;
    return after >= before ? TBeside{mainEnd, after, 0} : TBeside{low, before, 0};
}

} // namespace

TPlacement PlaceBeside(const QRect& mainFrame, const QRect& keepFree, QSize frame, const QRect& screen,
                       bool mayMoveMain) {
    frame = frame.boundedTo(screen.size());
    const int screenRight = screen.left() + screen.width(), screenBottom = screen.top() + screen.height();
    const int leastWidth = std::min(frame.width(), kMinWidth), leastHeight = std::min(frame.height(), kMinHeight);

    // Side by side.
    if (const auto x = BesideAlong(screen.left(), screenRight, mainFrame.left(), mainFrame.left() + mainFrame.width(),
                                   frame.width(), leastWidth, mayMoveMain)) {
        const QRect main = mainFrame.translated(x->shift, 0);
        const int top = Clamp(main.top(), screen.top(), screenBottom - frame.height());
        return {main, QRect(x->start, top, x->length, frame.height())};
    }
    // One above the other, on a narrow tall screen.
    if (const auto y = BesideAlong(screen.top(), screenBottom, mainFrame.top(), mainFrame.top() + mainFrame.height(),
                                   frame.height(), leastHeight, mayMoveMain)) {
        const QRect main = mainFrame.translated(0, y->shift);
        const int left = Clamp(main.left(), screen.left(), screenRight - frame.width());
        return {main, QRect(left, y->start, frame.width(), y->length)};
    }

    // A screen too small for both: over the main window, but beside its boxes. The main window goes
    // to the screen's edge on the side of its boxes, which leaves the most room on the other side.
    QRect main = mainFrame, controls = keepFree;
    if (mayMoveMain) {
        const bool controlsRight = keepFree.center().x() >= mainFrame.center().x();
        const int shift =
            controlsRight ? screenRight - (mainFrame.left() + mainFrame.width()) : screen.left() - mainFrame.left();
        main.translate(shift, 0);
        controls.translate(shift, 0);
    }
    const int roomLeft = controls.left() - screen.left();
    const int roomRight = screenRight - (controls.left() + controls.width());
    const int top = Clamp(main.top(), screen.top(), screenBottom - frame.height());
    if (roomLeft >= roomRight) {
        const int width = std::max(std::min(frame.width(), roomLeft), 1);
        return {main, QRect(controls.left() - width, top, width, frame.height())};
    }
    return {main, QRect(controls.left() + controls.width(), top, std::max(std::min(frame.width(), roomRight), 1),
                        frame.height())};
}

QRect PlaceClearOf(const QRect& specified, const QRect& mainFrame, const QRect& keepFree, const QRect& screen,
                   const QRect& avoid) {
    if (!specified.intersects(keepFree)) return specified;
    const QSize size = specified.size().boundedTo(screen.size());
    const int screenRight = screen.left() + screen.width(), screenBottom = screen.top() + screen.height();
    const int top = Clamp(mainFrame.top(), screen.top(), screenBottom - size.height());
    const int left = Clamp(mainFrame.left(), screen.left(), screenRight - size.width());
    const std::array<QRect, 4> beside{
        QRect(QPoint(mainFrame.left() + mainFrame.width(), top), size),  // right
        QRect(QPoint(mainFrame.left() - size.width(), top), size),       // left
        QRect(QPoint(left, mainFrame.top() + mainFrame.height()), size), // below
        QRect(QPoint(left, mainFrame.top() - size.height()), size),      // above
    };
    for (const QRect& r : beside) {
        if (screen.contains(r) && !r.intersects(avoid)) return r;
    }
    for (const QRect& r : beside) {
        if (screen.contains(r)) return r;
    }
    // Over the main window, on the wider side of its boxes, up where the window was meant to be.
    const int listTop = Clamp(specified.top(), screen.top(), screenBottom - size.height());
    const int roomLeft = keepFree.left() - screen.left();
    const int roomRight = screenRight - (keepFree.left() + keepFree.width());
    if (roomLeft >= roomRight) {
        const int width = std::max(std::min(size.width(), roomLeft), 1);
        return QRect(keepFree.left() - width, listTop, width, size.height());
    }
    return QRect(keepFree.left() + keepFree.width(), listTop, std::max(std::min(size.width(), roomRight), 1),
                 size.height());
}

QRect ControlsOf(const QWidget* picture) {
    const QRect frame = picture->window()->frameGeometry();
    const int pictureRight = picture->mapToGlobal(QPoint(picture->width(), 0)).x();
    return QRect(QPoint(pictureRight, frame.top()), frame.bottomRight());
}

void PlaceBesideWindowOf(QWidget* window, const QWidget* picture, bool mayMoveMain) {
    if (!picture) return;
    QWidget* main = picture->window();
    const QScreen* screen = main->screen();
    if (!screen) return;
    // The title bar and borders of the window manager, as it draws them around the main window.
    const QSize decoration = main->frameGeometry().size() - main->geometry().size();
    const TPlacement placed = PlaceBeside(main->frameGeometry(), ControlsOf(picture), window->size() + decoration,
                                          screen->availableGeometry(), mayMoveMain);
    // A window's position is that of its frame.
    if (placed.mainFrame.topLeft() != main->frameGeometry().topLeft()) main->move(placed.mainFrame.topLeft());
    window->move(placed.frame.topLeft());
    window->resize(placed.frame.size() - decoration);
}

void PlaceClearOfWindowOf(QWidget* window, const QWidget* picture, const QWidget* avoid) {
    if (!picture) return;
    QWidget* main = picture->window();
    const QScreen* screen = main->screen();
    if (!screen) return;
    const QSize decoration = main->frameGeometry().size() - main->geometry().size();
    // A window's position is that of its frame, also before it was first shown.
    const QRect specified(window->pos(), window->size() + decoration);
    const QRect avoidFrame = avoid && avoid->isVisible() ? avoid->frameGeometry() : QRect();
    const QRect placed =
        PlaceClearOf(specified, main->frameGeometry(), ControlsOf(picture), screen->availableGeometry(), avoidFrame);
    window->move(placed.topLeft());
    window->resize(placed.size() - decoration);
}
