#include "view/ScreenGeometry.h"

#include <algorithm>
#include <cmath>

#include "view/FloatFault.h"

namespace {

// 2^63: the first magnitude that no signed 64-bit integer holds (-2^63 itself does, but a pixel
// there is as useless as one beyond).
constexpr double kInt64Limit = 9223372036854775808.0;

} // namespace

std::int64_t Round(double value) {
    if (!(std::fabs(value) < kInt64Limit)) {
        CheckFloatFaults();
        throw TFloatFault(TFloatFaultKind::InvalidOperation);
    }
    CheckFloatFaults();
    // The default rounding mode rounds halves to even.
    return static_cast<std::int64_t>(std::nearbyint(value));
}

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
