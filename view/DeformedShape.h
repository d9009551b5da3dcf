// The ring in motion: every node at its place plus its in-plane displacement at a phase theta of the
// harmonic oscillation, Re(U e^(i theta)) = Re(U) cos theta - Im(U) sin theta, drawn over the picture
// of a run. The displacements are magnified so that the largest one over the ring and the period
// appears one fifth of the drawn radius from the ring, like the largest value of a diagram.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/RingModel.h"
#include "solver/Complex.h"
#include "solver/NodeRec.h"
#include "view/Canvas.h"
#include "view/ScreenGeometry.h"

// The colour of the moving ring: none of the scheme's or the diagrams' colours.
inline constexpr TColor DeformedShapeColor{255, 140, 0};

// A node's complex displacement amplitude along the picture's axes (x to the right, y downwards), m.
struct TPlaneAmplitude {
    TComplex x, y;
};

// The displacements along k (Disp[0]) and along b (Disp[2]) of a node at polar angle phi, turned into
// the picture's axes: k runs counterclockwise on the screen, (cos phi, -sin phi), and b points to the
// centre, (-sin phi, -cos phi).
TPlaneAmplitude PlaneAmplitude(const TNodeRec& node, double phi);

// The largest length of Re(U) cos theta - Im(U) sin theta over a period: the semi-major axis of the
// ellipse the node runs along.
double LargestOverPeriod(const TPlaneAmplitude& u);

// Why a run gives nothing to animate.
enum class TStillReason {
    None,      // the ring moves
    NotSolved, // w at or below the solve threshold: the node results were never computed
    AtRest,    // every displacement is zero (Q = 0, say)
    TooSmall,  // the displacements are too small to magnify to a fifth of the radius
    NoResults, // the last run stopped before its results were complete
};

// Everything a frame needs, prepared once per run: the ring's node points and each node's
// displacement amplitude already in pixels.
struct TDeformedShape {
    TScreenGeometry g{};
    // s*x_j, s*y_j of nodes 0..N (unrounded pixels from the centre).
    std::vector<double> baseX, baseY;
    // k*U of nodes 0..N, pixels.
    std::vector<TPlaneAmplitude> amplitude;
    int loadNode = 0;
    double largest = 0;        // largest displacement over the ring and the period, m
    double pixelsPerMetre = 0; // k: pixels per metre of displacement
    double magnification = 0;  // k / s: how many times the displacements are drawn larger than the ring
    TStillReason still = TStillReason::NotSolved;
};

// The shape of the last run's node results on a picture of the given size. R = 0 is a TFloatFault
// (as in the scheme); a run at or below the solve threshold, or a ring at rest, gives a still shape.
TDeformedShape PrepareDeformedShape(int pictureWidth, int pictureHeight, const TRingParams& params,
                                    const std::vector<TNodeRec>& Nodes);

// The screen points of nodes 0..N at phase theta (rad), written into points.
void DeformedPoints(const TDeformedShape& shape, double theta, std::vector<TPixel>& points);

// One frame over whatever the canvas holds: the moving ring as a polyline, a mark on the loaded node,
// and the magnification at the top left; a still shape draws only the text saying why.
// points is a scratch buffer, so that a frame allocates nothing once it has its size.
void DrawDeformedShape(TCanvas& canvas, const TDeformedShape& shape, double theta, std::string_view separator,
                       std::vector<TPixel>& points);

// The texts at the top left of the picture.
std::string MagnificationText(double magnification, std::string_view separator);
std::string StillText(TStillReason reason, std::string_view separator);

// The motion shows a shape, not real time: one period takes two seconds whatever w is.
inline constexpr std::int64_t FramePeriodMs = 2000;
// The phase (rad, from 0 up to 2 pi) of the frame shown elapsedMs after the motion started.
double FramePhase(std::int64_t elapsedMs);
