// What a picture says when its ring has buckled under its pressure: the forced response of an
// unstable ring is computed and drawn all the same, but it is no answer, and the picture says so.
#pragma once

#include <string>
#include <string_view>

#include "model/RingModel.h"
#include "view/Canvas.h"
#include "view/Palette.h"

// The note's lines for the ring and its pressure: none while the ring stands the pressure.
std::string BucklingNote(const TRingParams& params, std::string_view separator, const TCanvas& canvas);

// The note in the picture's upper left, below the parameter lines of a saved picture.
void DrawBucklingNote(TCanvas& canvas, const TRingParams& params, std::string_view separator,
                      const TPalette& palette = ScreenPalette);
