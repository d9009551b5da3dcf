// Where the ring lies on the picture: centre (cx, cy) and scale s in pixels per metre. Node j is
// drawn at (cx + Round(s*x_j), cy + Round(s*y_j)); with x = R sin(phi), y = R cos(phi) node 0 is at
// the bottom, node N/4 at the right and node N/2 at the top: the nodes run counterclockwise.
#pragma once

#include <cstdint>

#include "solver/NodeRec.h"
#include "view/Canvas.h"

// Real to pixel: the nearest integer, halves to the even neighbour, on the full-precision value. A
// value that is not finite or does not fit a 64-bit integer is a fault (TFloatFault); so is a fault
// flag raised by the arithmetic that produced it.
std::int64_t Round(double value);

struct TScreenGeometry {
    std::int64_t cx;
    std::int64_t cy;
    double s;
};

// The ring's screen radius s*R is two thirds of the smaller of cx and cy. R = 0 makes the scale a
// division by zero: TFloatFault.
TScreenGeometry ScreenGeometry(int pictureWidth, int pictureHeight, double R);

TPixel NodePoint(const TScreenGeometry& g, const TNodeRec& node);
