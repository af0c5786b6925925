#pragma once

#include "host/interfaces/geometry.h"

#include <array>
#include <cstdint>
#include <string_view>

/// The linear value of each 8-bit sRGB level.
extern const std::array<float, 256> srgbToLinear;

/// An opaque colour from its sRGB levels.
Color colorFromSrgb(uint8_t red, uint8_t green, uint8_t blue);
Color greyFromSrgb(uint8_t level);

/// From 0xAARRGGBB.
Color colorFromArgb(uint32_t argb);

/// From "RRGGBB" or "AARRGGBB". Any text gives a colour: what counts is the hex number at its
/// start, and a text of six characters or fewer is opaque.
Color colorFromHexText(std::u16string_view text);
