// The drawing surface of the picture: the few operations the scheme and the diagrams need. Pixel
// coordinates are integers, x to the right, y downwards, origin at the top-left corner. Points far
// outside the picture are clipped by the canvas, never wrapped into it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>

#include "model/Color.h"

enum class TPenStyle { Solid };

struct TPixel {
    std::int64_t x, y;
    friend bool operator==(TPixel, TPixel) = default;
};

// a + b for pixel coordinates, saturated at the ends of the 64-bit range: a point that far out is
// clipped anyway, and it must never wrap around into the picture.
inline std::int64_t PixelAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void SetFont(const std::string& name, int points, TColor color) = 0;
    virtual void SetPen(TPenStyle style, TColor color, int width) = 0;
    virtual void SetPenColor(TColor color) = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual void SetBrushColor(TColor color) = 0;
    // Fills the rectangle [left, right) x [top, bottom) with the brush colour.
    virtual void FillRect(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom) = 0;
    // A text of the picture (marked with VIEW_TRANSLATE_NOOP) in the language of the windows. The
    // Russian source unless the canvas knows a translation.
    virtual std::string Translate(const char* context, const char* source) const {
        (void)context;
        return source;
    }

    void MoveTo(std::int64_t x, std::int64_t y) { penPos_ = {x, y}; }
    // A line from the current point to (x, y), which becomes the current point.
    void LineTo(std::int64_t x, std::int64_t y) {
        DrawLine(penPos_, {x, y});
        penPos_ = {x, y};
    }
    // Lines through count points, as MoveTo to the first and LineTo to each other; the last becomes
    // the current point. One call, so that a canvas can draw a wide polyline in one stroke.
    void Polyline(const TPixel* points, std::size_t count) {
        if (count == 0) return;
        DrawPolyline(points, count);
        penPos_ = points[count - 1];
    }
    // A text with its top-left corner at (x, y), opaque on the brush colour; the current point moves
    // to its right end.
    void TextOut(std::int64_t x, std::int64_t y, const std::string& text) {
        const std::int64_t width = DrawText({x, y}, text);
        penPos_ = {PixelAdd(x, width), y};
    }
    TPixel PenPos() const { return penPos_; }

protected:
    virtual void DrawLine(TPixel from, TPixel to) = 0;
    virtual void DrawPolyline(const TPixel* points, std::size_t count) {
        for (std::size_t i = 1; i < count; ++i) DrawLine(points[i - 1], points[i]);
    }
    // Returns the width of the drawn text in pixels.
    virtual std::int64_t DrawText(TPixel topLeft, const std::string& text) = 0;

private:
    TPixel penPos_{0, 0};
};
