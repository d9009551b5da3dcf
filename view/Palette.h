// The colours the picture is drawn in. The screen shows the ring in light colours on black; on paper
// that would be a black page, so printing and PDF use a palette of dark lines on white, each diagram
// keeping the hue of its screen colour so that the legend reads the same.
#pragma once

#include <array>

#include "model/Color.h"
#include "model/ResultQuantities.h"

struct TPalette {
    TColor background;          // the cleared picture, the ground of its texts and of the legend panel
    TColor ring;                // the ring of straight pieces, the radius marker and the scheme's letters
    TColor axes;                // the coordinate axes and the pressure contour with its arrows
    TColor force;               // the point force Q(w)
    TColor axisB, axisK, axisN; // the local frame at node 0
    std::array<TColor, DiagramCount> diagrams; // in diagram order, with their legend boxes
    TColor note;                               // the parameter set written small in a saved picture's corner
    TColor supports;                           // the attachments' springs and masses at their nodes
};

// The window's colours, in which the scheme and the diagrams have always been drawn.
inline constexpr TPalette ScreenPalette{
    Colors::Black,
    Colors::White,
    Colors::Gray,
    Colors::Yellow,
    Colors::Aqua,
    Colors::Lime,
    Colors::Fuchsia,
    {ResultQuantities[0].color, ResultQuantities[1].color, ResultQuantities[2].color, ResultQuantities[3].color},
    {200, 200, 200},
    {255, 140, 0},
};

// White paper, a black ring, and darker shades of the screen's hues: yellow and lime vanish on white.
inline constexpr TPalette PaperPalette{
    Colors::White, Colors::Black, {110, 110, 110}, {190, 120, 0},
    {0, 130, 150}, {0, 140, 0},   {170, 0, 170},   {{{170, 125, 0}, {210, 0, 0}, {0, 145, 0}, {0, 90, 210}}},
    {60, 60, 60},  {140, 70, 20},
};
