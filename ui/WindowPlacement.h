// Where a window opens beside the main window, so that both can be used at once: the main window's
// boxes and "Start" are never covered.
#pragma once

#include <QRect>
#include <QWidget>

// Where the resonance window and the main window go.
struct TPlacement {
    QRect mainFrame; // the main window's frame, moved over when that makes room beside it
    QRect frame;     // the new window's frame
};

// The new window of frame size `frame` beside the main window's frame on `screen`: right or left of
// it at full size when there is room; else, when the screen is wide enough for both side by side (or
// tall enough for both one above the other) and mayMoveMain, the main window moves over as a user
// would drag it, as far as the new window needs; else in the room there is, down to a least size.
// A screen too small for both lets the new window cover the main window, but never `keepFree` (its
// boxes and "Start"); the main window then moves over to the screen's edge when it may.
TPlacement PlaceBeside(const QRect& mainFrame, const QRect& keepFree, QSize frame, const QRect& screen,
                       bool mayMoveMain);

// Where a window opened at `specified` goes: there when it covers nothing of `keepFree`; else beside
// the main window's frame (right, left, below, above) where it fits whole on the screen and covers
// neither the main window nor `avoid` (another window of the program); else beside it over `avoid`;
// else over the main window's other part, left or right of `keepFree`.
QRect PlaceClearOf(const QRect& specified, const QRect& mainFrame, const QRect& keepFree, const QRect& screen,
                   const QRect& avoid = QRect());

// The part of the main window of `picture` that another window must never cover: all of it right of
// the picture (the boxes, "Start" and the key hints), title bar included, in screen coordinates.
QRect ControlsOf(const QWidget* picture);

// Moves and sizes `window` by PlaceBeside, beside the main window of `picture`, the window manager's
// frame included; moves the main window too when mayMoveMain and that makes room.
void PlaceBesideWindowOf(QWidget* window, const QWidget* picture, bool mayMoveMain);

// Moves and sizes `window` by PlaceClearOf: where it is when it covers none of the boxes of the main
// window of `picture`, else beside that window, off `avoid` (another window of the program) while
// that is shown.
void PlaceClearOfWindowOf(QWidget* window, const QWidget* picture, const QWidget* avoid);
