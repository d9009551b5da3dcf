// The loading scheme of the ring.
#include <algorithm>
#include <cmath>

#include "view/Drawing.h"

void DrawArrowHead(TCanvas& canvas, std::int64_t x, std::int64_t y, int L, double a, double sign) {
    const double m = L * sign;
    const TPixel first{PixelAdd(x, -Round(m * std::cos(a + 0.2))), PixelAdd(y, Round(m * std::sin(a + 0.2)))};
    const TPixel second{PixelAdd(x, -Round(m * std::cos(a - 0.2))), PixelAdd(y, Round(m * std::sin(a - 0.2)))};
    canvas.MoveTo(x, y);
    canvas.LineTo(first.x, first.y);
    canvas.MoveTo(x, y);
    canvas.LineTo(second.x, second.y);
}

namespace {

// A circle of radius r around (x, y) as a polygon of 16 sides.
void DrawCircle(TCanvas& canvas, std::int64_t x, std::int64_t y, int r) {
    canvas.MoveTo(PixelAdd(x, r), y);
    for (int i = 1; i <= 16; ++i) {
        const double a = i * Pi / 8;
        canvas.LineTo(PixelAdd(x, Round(r * std::cos(a))), PixelAdd(y, Round(r * std::sin(a))));
    }
}

// The point force at its node (X, Y) at the top of the drawn ring, so that its direction reads. Radial:
// an arrow down towards the centre (up for a negative Q). Tangential: an arrow along the ring just
// outside it, towards +k, which runs to the left at the top (to the right for a negative Q).
// Across the plane: the sign of a force along +n, into the picture (a circle with a cross), or out of
// it for a negative Q (a circle with a dot).
void DrawPointForce(TCanvas& canvas, const TRingParams& params, std::int64_t X, std::int64_t Y) {
    auto at = [](std::int64_t base, std::int64_t offset) { return PixelAdd(base, offset); };
    switch (params.Force) {
    case TForceDirection::Radial:
        canvas.MoveTo(X, Y);
        canvas.LineTo(X, at(Y, 40));
        if (params.Q > 0)
            DrawArrowHead(canvas, X, at(Y, 40), 15, Pi / 2, -1); // down, towards the centre
        else
            DrawArrowHead(canvas, X, Y, 15, Pi / 2, +1); // up, away from the ring
        canvas.TextOut(at(X, 20), at(Y, 40), "Q(w)");
        return;
    case TForceDirection::Tangential: {
        const std::int64_t y = at(Y, -12);
        canvas.MoveTo(at(X, 35), y);
        canvas.LineTo(at(X, -35), y);
        if (params.Q > 0)
            DrawArrowHead(canvas, at(X, -35), y, 15, Pi, +1); // to the left, along +k
        else
            DrawArrowHead(canvas, at(X, 35), y, 15, 0, +1); // to the right
        canvas.TextOut(at(X, 20), at(Y, -45), "Q(w)");
        return;
    }
    case TForceDirection::Normal:
        DrawCircle(canvas, X, Y, 10);
        if (params.Q > 0) {
            canvas.MoveTo(at(X, -7), at(Y, -7));
            canvas.LineTo(at(X, 7), at(Y, 7));
            canvas.MoveTo(at(X, -7), at(Y, 7));
            canvas.LineTo(at(X, 7), at(Y, -7));
        } else {
            DrawCircle(canvas, X, Y, 2);
        }
        canvas.TextOut(at(X, 20), at(Y, 15), "Q(w)");
        return;
    }
}

} // namespace

void DrawScheme(TCanvas& canvas, int pictureWidth, int pictureHeight, const TRingParams& params,
                const std::vector<TNodeRec>& Nodes, const TPalette& palette) {
    canvas.SetFont("Courier new", 10, palette.ring);
    canvas.SetPen(TPenStyle::Solid, palette.axes, 1);

    const TScreenGeometry g = ScreenGeometry(pictureWidth, pictureHeight, params.R);
    const std::int64_t cx = g.cx, cy = g.cy;
    const double s = g.s;
    auto at = [](std::int64_t base, std::int64_t offset) { return PixelAdd(base, offset); };

    // Axes: horizontal, vertical, and the oblique one of the normal n.
    canvas.MoveTo(cx - 280, cy);
    canvas.LineTo(cx + 280, cy);
    canvas.MoveTo(cx, cy + 260);
    canvas.LineTo(cx, cy - 230);
    canvas.MoveTo(cx + 30, cy - 30);
    canvas.LineTo(cx - 70, cy + 70);
    canvas.TextOut(cx - 15, cy - 20, "0");

    const int N = std::min<int>(params.N, static_cast<int>(Nodes.size()) - 1);
    const TNodeRec& node0 = Nodes[0];
    TPixel ring = NodePoint(g, node0);
    TPixel contour{at(cx, Round(s * node0.Pos[0])), at(cy, Round(s * node0.Pos[1] + 30))};
    double phi = 0;
    int arrowCounter = 0;
    const std::int64_t radiusNode = Round(N / 8.0);
    const std::int64_t forceNode = Round(N / 2.0);
    const std::int64_t labelNode = Round(5 * N / 8.0);

    for (int j = 1; j <= N; ++j) {
        const TNodeRec& node = Nodes[j];
        canvas.MoveTo(ring.x, ring.y);
        canvas.SetPenColor(palette.ring);
        canvas.SetPenWidth(5);
        phi = phi + node.SegAngles[1];

        const std::int64_t X = at(cx, Round(s * node.Pos[0]));
        const std::int64_t Y = at(cy, Round(s * node.Pos[1]));
        canvas.LineTo(X, Y);
        ring = {X, Y};

        if (j == radiusNode) {
            canvas.SetPenWidth(1);
            canvas.MoveTo(cx, cy);
            canvas.LineTo(X, Y);
            DrawArrowHead(canvas, X, Y, 15, phi - Pi / 2, +1);
            canvas.TextOut(at(X, -20), at(Y, -40), "R");
        }

        if (j == forceNode) {
            canvas.SetPenWidth(3);
            canvas.SetPenColor(palette.force);
            DrawPointForce(canvas, params, X, Y);
        }

        if (params.P != 0) {
            // The pressure contour runs 30 pixels outside the ring along the outward normal.
            canvas.SetPenColor(palette.axes);
            canvas.SetPenWidth(1);
            canvas.MoveTo(contour.x, contour.y);
            const std::int64_t U = at(cx, Round(s * node.Pos[0] + 30 * std::sin(phi)));
            const std::int64_t V = at(cy, Round(s * node.Pos[1] + 30 * std::cos(phi)));
            canvas.LineTo(U, V);
            contour = {U, V};

            arrowCounter = arrowCounter + 1;
            if (arrowCounter == 2) {
                canvas.LineTo(X, Y);
                if (params.P < 0)
                    DrawArrowHead(canvas, U, V, 15, phi - Pi / 2, +1); // outwards, tip on the contour
                else
                    DrawArrowHead(canvas, X, Y, 15, phi + Pi / 2, +1); // inwards, tip on the ring
                arrowCounter = 0;
            }

            if (j == labelNode) {
                canvas.SetPenWidth(1);
                canvas.MoveTo(U, V);
                canvas.LineTo(at(U, -20), at(V, -20));
                canvas.TextOut(at(U, -20), at(V, -40), "P");
            }
        }
    }

    // The local axes b, k, n at the height of node 0.
    canvas.SetPenWidth(1);
    const std::int64_t Y0 = at(cy, Round(s * node0.Pos[1]));

    canvas.SetPenColor(palette.axisB);
    canvas.MoveTo(cx, at(Y0, 30));
    canvas.LineTo(cx, at(Y0, -80));
    DrawArrowHead(canvas, cx, at(Y0, -80), 7, Pi / 2, +1);
    canvas.TextOut(cx - 15, at(Y0, -70), "b");

    canvas.SetPenColor(palette.axisK);
    canvas.MoveTo(cx - 60, Y0);
    canvas.LineTo(cx + 150, Y0);
    DrawArrowHead(canvas, cx + 150, Y0, 7, 0, +1);
    canvas.TextOut(cx + 140, at(Y0, 5), "k");

    canvas.SetPenColor(palette.axisN);
    canvas.MoveTo(cx + 20, at(Y0, -20));
    canvas.LineTo(cx - 50, at(Y0, 50));
    DrawArrowHead(canvas, cx - 50, at(Y0, 50), 7, -3 * Pi / 4, +1);
    canvas.TextOut(cx - 40, at(Y0, 50), "n");

    const TPixel o = NodePoint(g, node0);
    canvas.TextOut(at(o.x, 5), at(o.y, 2), "o");
}
