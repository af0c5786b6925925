/*
 * Paints the text in a grey box and edits it through the host. openTextEntry stores the entry in
 * textEntry and presents it with entryCompletion, which calls onTextEntryClosed with the result.
 * That method reads the entry and passes a confirmed text to textChanged.
 */
#include "widgets/text_entry_widget.h"

#include "host/gui/color.h"
#include "host/gui/host_services.h"

TextEntryWidget::TextEntryWidget()
    : entryCompletion([this](int32_t result) { onTextEntryClosed(result); }) {}

void TextEntryWidget::initFont(const char* name) {
    TextWidgetBase::initFont(name, false, false, styleSize);
    if (fontMetadata->legacy)
        verticalOffset = legacyVerticalOffset(*fontMetadata);
    else
        computeTextOffset(false, 0);
}

Size& TextEntryWidget::desiredSize(Size& size) {
    return size = {8, pixelHeight()};
}

void TextEntryWidget::render(const Canvas& canvas) {
    const SolidPaint paint = drawGreyBox(canvas);
    paint.setColor(greyFromSrgb(0));

    const bool legacy = fontMetadata->legacy;
    // Only computeTextOffset sets textHeight, and initFont skips it for a legacy style, which
    // therefore uses the bottom of the rectangle.
    const Rect line{rect.left + 2, legacy ? rect.top - 1 : rect.top, rect.right - 1,
                    legacy ? rect.bottom : rect.top + textHeight};
    canvas.drawText(text, textFormat, line.shiftedDown(verticalOffset), paint, TextOptions::clip);
}

void TextEntryWidget::openTextEntry() {
    textEntry = createHostTextEntry(graphicsHost.get(), rect);
    if (!textEntry)
        return;
    textEntry->setOption(1);
    textEntry->setFontSize(static_cast<float>(fontMetadata->fontSize));
    textEntry->setText(text.c_str());
    entryCompletion.present(textEntry);
}

void TextEntryWidget::onTextEntryClosed(int32_t result) {
    // Empties textEntry before the callback runs, so textChanged can open a new entry without
    // losing it here.
    const std::optional<std::string> entered = confirmedText(std::exchange(textEntry, {}), result);
    if (entered && textChanged)
        textChanged(*entered);
}
