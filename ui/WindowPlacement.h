// Where a window opens beside the main window, so that both can be seen at once.
#pragma once

#include <QRect>
#include <QWidget>

// Where the window's frame goes on `screen`: right of the main window's frame, or below it when the
// screen has no room on the right, shrunk to the room there; with no room on either side, at the
// right edge of the screen but never over `keepFree` (the main window's picture).
QRect PlaceBeside(const QRect& mainFrame, const QRect& keepFree, QSize frame, const QRect& screen);

// Moves and sizes `window` by PlaceBeside, beside the window of `keepVisible` and never over
// `keepVisible` itself, the window manager's frame included.
void PlaceBesideWindowOf(QWidget* window, const QWidget* keepVisible);
