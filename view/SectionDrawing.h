// The section drawn to scale on a canvas, as the dialog "Сечение…" shows it: its outline with the
// radial extent upwards (the ring's centre below it) and the width across the ring's plane to the
// sides, and its centroid marked with a cross.
#pragma once

#include <cstdint>

#include "model/Section.h"
#include "view/Canvas.h"

// Section coordinates to pixels: x across the plane from the section's middle, y radial from its
// inner face (outwards), m; one scale for both, so that the drawing is true to shape.
struct TSectionView {
    double scale = 0;  // pixels per metre
    double cx = 0;     // the pixel column of x = 0
    double bottom = 0; // the pixel row of y = 0 (the inner face)

    TPixel At(double x, double y) const;
};

// The view that fits the section into width x height pixels with a margin of `margin` on every side.
TSectionView FitSection(const TSection& section, int width, int height, int margin);

// The drawing of a section of dimensions on a black ground of width x height pixels: nothing but the
// ground for a typed one.
void DrawSection(TCanvas& canvas, const TSection& section, int width, int height);
