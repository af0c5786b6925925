#include "host/gui/color.h"

#include "host/system/extended_precision.h"
#include "host/text.h"

#include <cmath>

namespace {

std::array<float, 256> buildSrgbTable() noexcept {
    const ExtendedPrecision precision;
    std::array<float, 256> table{};
    for (size_t level = 0; level < table.size(); ++level) {
        const double encoded = static_cast<double>(level) / 255;
        table[level] = static_cast<float>(
            encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4));
    }
    return table;
}

} // namespace

const std::array<float, 256> srgbToLinear = buildSrgbTable();

Color colorFromSrgb(uint8_t red, uint8_t green, uint8_t blue) {
    return {srgbToLinear[red], srgbToLinear[green], srgbToLinear[blue], 1.f};
}

Color greyFromSrgb(uint8_t level) {
    return colorFromSrgb(level, level, level);
}

Color colorFromArgb(uint32_t argb) {
    Color color = colorFromSrgb(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF);
    color.alpha = static_cast<float>(argb >> 24) / 255.f;
    return color;
}

Color colorFromHexText(std::u16string_view text) {
    const uint32_t impliedAlpha = text.size() <= 6 ? 0xFF000000 : 0;
    return colorFromArgb(readHexadecimal(text) | impliedAlpha);
}
