#pragma once

#include "host/numbers.h"

#include <array>
#include <cstdio>
#include <string>

// What the scope's and the analyser's displays have in common.

inline constexpr float smallestDisplaySide = 15;
inline constexpr float labelFontSize = 10;
/// A display needs more height than this for the labels of its vertical scale.
inline constexpr float unlabelledHeight = 30;

/// A coordinate that any renderer can take: far outside the display at worst, and `fallback` for
/// one that is not a number.
inline float drawable(float coordinate, float fallback) {
    constexpr float farthest = 1e6f;
    return std::isnan(coordinate) ? fallback : std::clamp(coordinate, -farthest, farthest);
}

/// Rounded to a whole number, with blanks before it up to the width.
inline std::string labelText(double value, int width) {
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%*.0f", width, value);
    return text.data();
}
