#pragma once

#include "host/gui/cache_client.h"
#include "host/gui/canvas.h"
#include "host/gui/font_metadata.h"
#include "host/interfaces/gui.h"

class FontCache;

/// Access to the skin's text styles, which the library reads once through the first host that has
/// them. An unknown name gives the default style. Metadata stays at its address for as long as the
/// client lives; the fonts are shared, so leave their settings alone.
class FontCacheClient : private CacheClient<FontCache> {
public:
    using Customizer = std::function<void(FontMetadata* copy)>;

    FontCacheClient();

    const FontMetadata& fontMetadataForStyle(GuiHost* guiHost, std::string_view name) const;

    /// Empty only while the host makes no text format.
    Font textFormatForStyle(GuiHost* guiHost, GraphicsHost* graphicsHost,
                            std::string_view name) const;

    /// A private style: the first call with a composed name copies the base style and runs the
    /// customizer on the copy. Later calls get that same style, whatever else they pass.
    Font textFormatForStyle(GuiHost* guiHost, GraphicsHost* graphicsHost,
                            std::string_view composedName, std::string_view baseName,
                            const Customizer& customize, const FontMetadata** metadata) const;
};
