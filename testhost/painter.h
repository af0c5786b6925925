#pragma once

#include "testhost/picture.h"

// Turns recorded pictures into pixels with Cairo. Linux only.

namespace testhost {

/// Measures with the fonts that the painter draws with.
extern const Typesetter cairoTypesetter;

/// Row by row, as sRGB 0xAARRGGBB multiplied by alpha, at one pixel for each drawing unit.
std::vector<uint32_t> paintPixels(const Picture& picture);

/// Throws when the file cannot be written.
void writePng(const Picture& picture, const std::string& path, int32_t pixelsPerUnit);

} // namespace testhost
