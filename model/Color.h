// The colours of the pictures: plain values, so that the table of result quantities can give each
// diagram its colour without knowing how anything is drawn.
#pragma once

#include <cstdint>

struct TColor {
    std::uint8_t r, g, b;
    friend bool operator==(TColor, TColor) = default;
};

namespace Colors {
inline constexpr TColor Black{0, 0, 0};
inline constexpr TColor White{255, 255, 255};
inline constexpr TColor Gray{128, 128, 128};
inline constexpr TColor Yellow{255, 255, 0};
inline constexpr TColor Aqua{0, 255, 255};
inline constexpr TColor Lime{0, 255, 0};
inline constexpr TColor Fuchsia{255, 0, 255};
inline constexpr TColor Red{255, 0, 0};
inline constexpr TColor LightBlue{28, 141, 255};
} // namespace Colors
