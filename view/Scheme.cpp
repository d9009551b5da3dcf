// The loading scheme of the ring.
#include <algorithm>
#include <cmath>
#include <string>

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

// A spring of `length` pixels from the node (x, y) along the screen direction (ux, uy): a straight
// quarter, a zigzag of three teeth 5 pixels to each side, a straight quarter and the ground it stands
// on, a bar across with three hatches.
void DrawSpring(TCanvas& canvas, std::int64_t x, std::int64_t y, double ux, double uy, double length) {
    const double px = -uy, py = ux; // across the spring
    auto point = [&](double along, double across) {
        return TPixel{PixelAdd(x, Round(along * ux + across * px)), PixelAdd(y, Round(along * uy + across * py))};
    };
    auto lineTo = [&](TPixel p) { canvas.LineTo(p.x, p.y); };
    canvas.MoveTo(x, y);
    lineTo(point(0.25 * length, 0));
    for (int i = 0; i < 6; ++i) lineTo(point((0.25 + (i + 0.5) / 12) * length, i % 2 == 0 ? 5 : -5));
    lineTo(point(0.75 * length, 0));
    lineTo(point(length, 0));
    const TPixel a = point(length, -8), b = point(length, 8);
    canvas.MoveTo(a.x, a.y);
    lineTo(b);
    for (int i = -1; i <= 1; ++i) {
        const TPixel from = point(length, 6 * i), to = point(length + 5, 6 * i - 4);
        canvas.MoveTo(from.x, from.y);
        lineTo(to);
    }
}

// The attachments and the further forces at their nodes: each spring along its direction (radial
// outwards, along the ring on its outer side, across the plane along the drawn n), the rotational
// spring as a coil around the node, the mass as a square dot on it, all in the supports' colour; each
// force as Q's arrow at its node, named F1, F2 ... in the order given.
void DrawItems(TCanvas& canvas, const TScreenGeometry& g, const TRingParams& params, const std::vector<TNodeRec>& Nodes,
               const TPalette& palette) {
    const int N = std::min<int>(params.N, static_cast<int>(Nodes.size()) - 1);
    auto at = [](std::int64_t base, std::int64_t offset) { return PixelAdd(base, offset); };
    // The node's point and its outward normal on the screen, (sin phi, cos phi) as the pressure contour's.
    struct TPlace {
        TPixel p;
        double phi, sinPhi, cosPhi;
    };
    auto place = [&](int node) {
        const int model = std::clamp(ModelNode(node, N), 0, N);
        const double phi = 2 * Pi * node / N;
        return TPlace{NodePoint(g, Nodes[static_cast<std::size_t>(model)]), phi, std::sin(phi), std::cos(phi)};
    };
    canvas.SetPenWidth(2);
    for (const TAttachment& a : params.Attachments) {
        const TPlace n = place(a.node);
        canvas.SetPenColor(palette.supports);
        if (a.kr != 0) DrawSpring(canvas, n.p.x, n.p.y, n.sinPhi, n.cosPhi, 50);
        if (a.kt != 0) {
            // Along +k, (cos phi, -sin phi), from a point 14 pixels outside the ring.
            const std::int64_t x = at(n.p.x, Round(14 * n.sinPhi)), y = at(n.p.y, Round(14 * n.cosPhi));
            canvas.MoveTo(n.p.x, n.p.y);
            canvas.LineTo(x, y);
            DrawSpring(canvas, x, y, n.cosPhi, -n.sinPhi, 44);
        }
        if (a.kn != 0) DrawSpring(canvas, n.p.x, n.p.y, -std::sqrt(0.5), std::sqrt(0.5), 44);
        if (a.krot != 0) {
            DrawCircle(canvas, n.p.x, n.p.y, 9);
            canvas.MoveTo(at(n.p.x, 9), n.p.y);
            canvas.LineTo(at(n.p.x, 16), at(n.p.y, 7));
        }
        if (a.mass != 0) {
            canvas.SetBrushColor(palette.supports);
            canvas.FillRect(at(n.p.x, -6), at(n.p.y, -6), at(n.p.x, 7), at(n.p.y, 7));
        }
    }
    canvas.SetBrushColor(palette.background);
    canvas.SetPenColor(palette.force);
    canvas.SetPenWidth(2);
    for (std::size_t i = 0; i < params.Forces.size(); ++i) {
        const TNodeForce& f = params.Forces[i];
        const TPlace n = place(f.node);
        std::string name(1, 'F');
        name.append(std::to_string(i + 1));
        const std::int64_t X = n.p.x, Y = n.p.y;
        switch (f.direction) {
        case TForceDirection::Radial: {
            // Towards the centre, (-sin phi, -cos phi), as Q's arrow.
            const std::int64_t x = at(X, Round(-40 * n.sinPhi)), y = at(Y, Round(-40 * n.cosPhi));
            canvas.MoveTo(X, Y);
            canvas.LineTo(x, y);
            if (f.Q > 0)
                DrawArrowHead(canvas, x, y, 12, n.phi + Pi / 2, +1);
            else
                DrawArrowHead(canvas, X, Y, 12, n.phi + Pi / 2, -1);
            canvas.TextOut(at(x, 4), at(y, 4), name);
            break;
        }
        case TForceDirection::Tangential: {
            const double ox = 12 * n.sinPhi, oy = 12 * n.cosPhi, tx = 30 * n.cosPhi, ty = -30 * n.sinPhi;
            const std::int64_t x0 = at(X, Round(ox - tx)), y0 = at(Y, Round(oy - ty));
            const std::int64_t x1 = at(X, Round(ox + tx)), y1 = at(Y, Round(oy + ty));
            canvas.MoveTo(x0, y0);
            canvas.LineTo(x1, y1);
            if (f.Q > 0)
                DrawArrowHead(canvas, x1, y1, 12, n.phi, +1);
            else
                DrawArrowHead(canvas, x0, y0, 12, n.phi, -1);
            canvas.TextOut(at(X, Round(2.5 * ox)), at(Y, Round(2.5 * oy)), name);
            break;
        }
        case TForceDirection::Normal:
            DrawCircle(canvas, X, Y, 8);
            if (f.Q > 0) {
                canvas.MoveTo(at(X, -5), at(Y, -5));
                canvas.LineTo(at(X, 5), at(Y, 5));
                canvas.MoveTo(at(X, -5), at(Y, 5));
                canvas.LineTo(at(X, 5), at(Y, -5));
            } else {
                DrawCircle(canvas, X, Y, 2);
            }
            canvas.TextOut(at(X, 12), at(Y, 8), name);
            break;
        }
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

    // Only a ring with items draws them: every other picture stays call for call as it was.
    if (!params.Attachments.empty() || !params.Forces.empty()) DrawItems(canvas, g, params, Nodes, palette);
}
