/*
 * Fills the widget's rectangle and draws the text over it, both in colours from the style.
 * initFont must come first, since sizing and drawing read the format and metadata that it loads.
 */
#include "widgets/text_label_widget.h"

#include "host/gui/color.h"

namespace {

/// A label scales alpha by the float nearest 1/255, which can differ from dividing in the last bit.
Color labelColor(uint32_t argb) {
    Color color = colorFromArgb(argb);
    color.alpha = static_cast<float>(argb >> 24) * (1.f / 255);
    return color;
}

} // namespace

void TextLabelWidget::initFont(const char* name, bool centred) {
    TextWidgetBase::initFont(name, false, centred, styleSize);
    backgroundColour = labelColor(fontMetadata->backgroundColor);
    // A label that is neither legacy nor centred keeps the verticalOffset it had.
    if (fontMetadata->legacy)
        verticalOffset = legacyVerticalOffset(*fontMetadata);
    else if (centred)
        computeTextOffset(false, 0);
}

Size& TextLabelWidget::desiredSize(Size& size) {
    // The 2 makes up for the pixel that render leaves free on either side: a text 40 wide asks for
    // 42.
    return size = {textFormat.getTextExtent(text).width + 2, pixelHeight()};
}

void TextLabelWidget::render(const Canvas& canvas) {
    const SolidPaint paint = canvas.createSolidColorBrush(backgroundColour);
    canvas.fillRectangle(rect, paint);

    paint.setColor(labelColor(fontMetadata->fontColor));
    const Rect line{rect.left + 1, fontMetadata->legacy ? rect.top - 2 : rect.top, rect.right - 1,
                    rect.bottom};
    canvas.drawText(text, textFormat, line.shiftedDown(verticalOffset), paint, TextOptions::clip);
}
