#include "host/gui/font_cache.h"

#include "host/gui/host_services.h"

namespace {

TextAlignment alignmentOf(const FontMetadata& style) {
    if (style.alignmentFlags & alignmentFlagCentre)
        return TextAlignment::centre;
    return style.alignmentFlags & alignmentFlagRight ? TextAlignment::right : TextAlignment::left;
}

Font fontAtSize(const Ref<DrawingFactory>& factory, const FontMetadata& style, float size) {
    const char* family = style.families.empty() ? "Arial" : style.families.front().c_str();
    return {factory, family, size, style.weight, style.style};
}

/// The font size at which the style's letters are as high as it asks.
float fittedSize(const Ref<DrawingFactory>& factory, const FontMetadata& style) {
    // Large, so that a host that rounds its metrics to pixels still gives their proportions.
    constexpr float trialSize = 256;

    const float wanted = style.size > 0 ? style.size : static_cast<float>(style.pixelHeight);
    const FontMetrics trial = fontAtSize(factory, style, trialSize).getFontMetrics();
    const float measured = style.fitCapHeight ? trial.capHeight : trial.ascent + trial.descent;
    return measured > 0 ? wanted * trialSize / measured : wanted;
}

Font createFont(const Ref<DrawingFactory>& factory, const FontMetadata& style) {
    const float size =
        style.legacy ? static_cast<float>(style.fontSize) : fittedSize(factory, style);
    Font font = fontAtSize(factory, style, size);
    font.setLayout(alignmentOf(style), style.paragraphAlignment, style.wordWrapping);
    return font;
}

} // namespace

class FontCache {
public:
    const FontMetadata& skinStyle(GuiHost* host, std::string_view name) {
        if (!skinStyles)
            if (const auto fontFile = lookUpResource(host, ResourceKind::textStyles, ""))
                skinStyles = readTextStyles(*fontFile);
        if (!skinStyles)
            return defaultStyle;

        const auto found = skinStyles->find(name);
        return found != skinStyles->end() ? found->second : defaultStyle;
    }

    const FontMetadata& derivedStyle(GuiHost* host, std::string_view composedName,
                                     std::string_view baseName,
                                     const FontCacheClient::Customizer& customize) {
        if (const auto found = derivedStyles.find(composedName); found != derivedStyles.end())
            return found->second;

        FontMetadata copy = skinStyle(host, baseName);
        customize(&copy);
        return derivedStyles.emplace(composedName, std::move(copy)).first->second;
    }

    Font fontFor(GraphicsHost* host, const FontMetadata& style) {
        Font& font = fonts[&style];
        if (!font.get())
            font = createFont(obtainDrawingFactory(host), style);
        return font;
    }

private:
    FontMetadata defaultStyle;
    std::optional<TextStyles> skinStyles;
    TextStyles derivedStyles;
    std::map<const FontMetadata*, Font> fonts;
};

FontCacheClient::FontCacheClient() = default;

const FontMetadata& FontCacheClient::fontMetadataForStyle(GuiHost* guiHost,
                                                          std::string_view name) const {
    return cache().skinStyle(guiHost, name);
}

Font FontCacheClient::textFormatForStyle(GuiHost* guiHost, GraphicsHost* graphicsHost,
                                         std::string_view name) const {
    return cache().fontFor(graphicsHost, cache().skinStyle(guiHost, name));
}

Font FontCacheClient::textFormatForStyle(GuiHost* guiHost, GraphicsHost* graphicsHost,
                                         std::string_view composedName, std::string_view baseName,
                                         const Customizer& customize,
                                         const FontMetadata** metadata) const {
    *metadata = &cache().derivedStyle(guiHost, composedName, baseName, customize);
    return cache().fontFor(graphicsHost, **metadata);
}
