#pragma once

#include "host/interfaces/drawing.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int32_t alignmentFlagCentre = 0x08;
inline constexpr int32_t alignmentFlagRight = 0x10;

/// One text style of the skin. The initial values are the default style.
struct FontMetadata {
    /// Only the first is used.
    std::vector<std::string> families{"Arial"};
    int32_t fontSize = 12;
    int32_t weight = fontWeightNormal;
    int32_t style = fontStyleNormal;
    /// The character cell.
    int32_t pixelWidth = 7;
    int32_t pixelHeight = 12;

    /// A legacy style takes `fontSize` as the font's size and is placed by `legacyVerticalOffset`.
    /// Any other style is scaled until it is `size` high.
    bool legacy = false;
    int32_t verticalOffset = 0;
    /// 0 or less stands for `pixelHeight`.
    float size = 0;
    /// `size` is the height of the capitals instead of ascent plus descent.
    bool fitCapHeight = false;

    /// Left when neither flag is set.
    int32_t alignmentFlags = 0;
    WordWrapping wordWrapping = WordWrapping::wrap;
    ParagraphAlignment paragraphAlignment = ParagraphAlignment::centre;

    uint32_t fontColor = 0xFF000000;       ///< 0xAARRGGBB
    uint32_t backgroundColor = 0x00000000; ///< 0xAARRGGBB
};

/// How far down the text of a legacy style moves: its own offset, less a lift for two families.
float legacyVerticalOffset(const FontMetadata& metadata);

using TextStyles = std::map<std::string, FontMetadata, std::less<>>;

/// The styles of a skin's font file, by name. A number or a colour that cannot be read changes
/// nothing, and an unknown word gives the default.
TextStyles readTextStyles(std::string_view fontFile);
