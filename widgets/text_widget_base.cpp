/*
 * Gives text widgets their font, vertical placement and grey box. initFont asks for a format under
 * a composed style name and adjusts the style through customizeStyle. computeTextOffset measures
 * that format, so it has to come afterwards.
 */
#include "widgets/text_widget_base.h"

#include "host/gui/color.h"

namespace {

void customizeStyle(FontMetadata& style, bool fitCapHeight, bool centred, float size) {
    if (!style.legacy) {
        const float breathingRoom = style.pixelHeight >= 16 ? 0.5f : 0.f;
        // Without a positive size the pixel height decides: 20 gives 19.5, and 12 gives 12.
        style.size = size > 0.f ? size : static_cast<float>(style.pixelHeight) - breathingRoom;
        style.fitCapHeight = fitCapHeight;
        style.verticalOffset = 0;
    }
    // Clears the alignment that came with the style, or centring could be combined with right
    // alignment.
    style.alignmentFlags &= ~(alignmentFlagCentre | alignmentFlagRight);
    if (centred)
        style.alignmentFlags |= alignmentFlagCentre;
    style.wordWrapping = WordWrapping::none;
    style.paragraphAlignment = ParagraphAlignment::centre;
}

} // namespace

std::string TextWidgetBase::styleName(const char* name, bool centred, int32_t verticalAlign) {
    std::string composed = "Custom:TextWidgetBase";
    if (centred)
        composed += "_CENTERED";
    if (verticalAlign == static_cast<int32_t>(ParagraphAlignment::top))
        composed += "_TOP";
    if (verticalAlign == static_cast<int32_t>(ParagraphAlignment::bottom))
        composed += "_BOT";
    // A centred style "knob" gives "Custom:TextWidgetBase_CENTERED:knob".
    return composed + ":" + name;
}

void TextWidgetBase::initFont(const char* name, bool fitCapHeight, bool centred, float size) {
    textFormat = textFormatForStyle(
        guiHost.get(), graphicsHost.get(),
        styleName(name, centred, static_cast<int32_t>(ParagraphAlignment::centre)), name,
        [=](FontMetadata* copy) { customizeStyle(*copy, fitCapHeight, centred, size); },
        &fontMetadata);
}

void TextWidgetBase::computeTextOffset(bool capMode, float pad) {
    textHeight = textFormat.getTextExtent("A").height;
    const FontMetrics font = textFormat.getFontMetrics();
    const float body = font.ascent + font.descent;
    const float leading = textHeight - body;

    const float room = pixelHeight() - 2 * pad;
    // With a pixel height of 20, no pad, ascent 11, descent 3 and textHeight 16, the leading is 2
    // and the line's offset 3 - 2 = 1. In capMode with capitals 9 high it is 5.5 - 4 = 1.5.
    const float offset =
        capMode ? (room - font.capHeight) * 0.5f - ((font.ascent - font.capHeight) + leading)
                : (room - body) * 0.5f - leading;
    verticalOffset = offset + pad;
}

SolidPaint TextWidgetBase::drawGreyBox(const Canvas& canvas) const {
    SolidPaint paint = canvas.createSolidColorBrush(greyFromSrgb(238));
    canvas.fillRectangle(rect, paint);
    paint.setColor(greyFromSrgb(150));
    // Half a pixel inwards, a line one pixel wide covers whole pixels instead of straddling two.
    canvas.drawRectangle(rect.inset(0.5f), paint);
    return paint;
}

std::optional<std::string> TextWidgetBase::confirmedText(const Ref<HostTextEntry>& entry,
                                                         int32_t result) {
    gmpi_sdk::MpString entered;
    // The order matters: the entry is read only if it exists and was confirmed.
    if (!entry || result != gmpi::resultOk || entry->getText(&entered) != gmpi::resultOk)
        return std::nullopt;
    return entered.text();
}
