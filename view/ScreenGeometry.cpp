#include "view/ScreenGeometry.h"

#include <algorithm>

#include "view/FloatFault.h"

TScreenGeometry ScreenGeometry(int pictureWidth, int pictureHeight, double R) {
    TScreenGeometry g;
    g.cx = Round(pictureWidth / 2.0);
    g.cy = Round(pictureHeight / 2.0) - 20;
    g.s = std::min((2 * g.cx) / 3.0, (2 * g.cy) / 3.0) / R;
    CheckFinite(g.s);
    return g;
}

TPixel NodePoint(const TScreenGeometry& g, const TNodeRec& node) {
    return {PixelAdd(g.cx, Round(g.s * node.Pos[0])), PixelAdd(g.cy, Round(g.s * node.Pos[1]))};
}
