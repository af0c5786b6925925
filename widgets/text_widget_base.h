#pragma once

#include "host/gui/font_cache.h"
#include "widgets/widget.h"

#include <optional>

/// A widget that draws one line of text in a private variant of a skin style. Call the derived
/// class's `initFont` after `attachHost`, and before asking for a size or drawing.
///
/// Widgets with the same style name and centring share the variant: the first of them fixes its
/// size for all.
class TextWidgetBase : public Widget, public FontCacheClient {
public:
    /// As a size: that of the style.
    static constexpr float styleSize = -1;

    /// The name of the variant. `verticalAlign` is 0 for the top, 1 for the bottom, else centred.
    static std::string styleName(const char* name, bool centred, int32_t verticalAlign);

    /// The size is that of the capitals with `fitCapHeight`, else of ascent plus descent. A legacy
    /// style keeps its own.
    void initFont(const char* name, bool fitCapHeight, bool centred, float size);

    /// Works out the offset that centres the whole line, or in `capMode` its capitals, in a box of
    /// the style's pixel height.
    void computeTextOffset(bool capMode, float pad);

    Font textFormat;
    const FontMetadata* fontMetadata = nullptr; ///< The font cache's.
    float verticalOffset = 0;                   ///< How far down every text rectangle moves.
    float textHeight = 0;                       ///< Set by `computeTextOffset`.

protected:
    float pixelHeight() const { return static_cast<float>(fontMetadata->pixelHeight); }

    /// Draws `rect` light grey with a grey frame, and gives the brush for further use.
    SolidPaint drawGreyBox(const Canvas& canvas) const;

    /// What the user entered, if there is an entry and the result says that it was confirmed.
    static std::optional<std::string> confirmedText(const Ref<HostTextEntry>& entry,
                                                    int32_t result);
};
