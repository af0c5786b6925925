#include "host/gui/font_metadata.h"

#include "host/gui/skin_text.h"

namespace {

int32_t familyShift(const FontMetadata& metadata) {
    if (metadata.families.empty())
        return 0;
    if (metadata.families.front() == "Arial")
        return metadata.pixelHeight / -20;
    if (metadata.families.front() == "MS Sans Serif")
        return metadata.pixelHeight / -7;
    return 0;
}

void readFace(FontMetadata& style, std::string_view key, std::string_view value) {
    if (key == "font-family") {
        const std::vector<std::string_view> names = splitSkinValue(value, ",");
        style.families.assign(names.begin(), names.end());
    } else if (key == "font-weight") {
        style.weight = value == "bold" ? fontWeightBold : fontWeightNormal;
    } else if (key == "font-style") {
        style.style = value == "italic" ? fontStyleItalic : fontStyleNormal;
    } else if (key == "font-color") {
        style.fontColor = readSkinColor(value).value_or(style.fontColor);
    } else if (key == "background-color") {
        style.backgroundColor = readSkinColor(value).value_or(style.backgroundColor);
    }
}

void readPlacement(FontMetadata& style, std::string_view key, std::string_view value) {
    if (key == "font-size") {
        if (const std::optional<int32_t> size = readSkinNumber(value, 1))
            style.fontSize = style.pixelHeight = *size;
    } else if (key == "GDI_pixelWidth") {
        style.pixelWidth = readSkinNumber(value, 0).value_or(style.pixelWidth);
    } else if (key == "GDI_pixelHeight") {
        style.pixelHeight = readSkinNumber(value, 1).value_or(style.pixelHeight);
    } else if (key == "legacy-vertical-offset") {
        style.legacy = value == "true";
    } else if (key == "vst3-vertical-offset") {
        style.verticalOffset = readSkinNumber(value).value_or(style.verticalOffset);
    } else if (key == "text-align") {
        const bool centred = value == "center" || value == "centre";
        style.alignmentFlags = centred            ? alignmentFlagCentre
                               : value == "right" ? alignmentFlagRight
                                                  : 0;
    }
}

} // namespace

float legacyVerticalOffset(const FontMetadata& metadata) {
    return static_cast<float>(metadata.verticalOffset + familyShift(metadata));
}

TextStyles readTextStyles(std::string_view fontFile) {
    TextStyles styles;
    FontMetadata* current = nullptr;
    for (const auto& [key, value] : readSkinLines(fontFile)) {
        if (key == "style") {
            current = value.empty() ? nullptr : &styles[std::string(value)];
        } else if (current) {
            readFace(*current, key, value);
            readPlacement(*current, key, value);
        }
    }
    return styles;
}
