/*
 * Draws `text` in a framed white box and has the host edit it when the pointer is released.
 * initFont has to run before desiredSize and render, which use the font metadata and the character
 * cell it sets up. pointerUp keeps the open text entry in textEntry, and onTextEntryClosed takes
 * it out, stores confirmed text and reports it.
 */
#include "widgets/edit_widget.h"

#include "host/gui/color.h"
#include "host/gui/host_services.h"

namespace {

// The character cell. A height of 0 means that it has not been measured.
float editCharWidth = 0;
float editCharHeight = 0;

constexpr int32_t defaultWidthInChars = 4;
constexpr float halfFrame = 0.5f;

} // namespace

EditWidget::EditWidget() : entryCompletion([this](int32_t result) { onTextEntryClosed(result); }) {}

void EditWidget::initFont(const char* name, bool fitCapHeight) {
    if (editCharHeight == 0.f) {
        const FontMetadata& cell = fontMetadataForStyle(guiHost.get(), "Custom:EditWidget");
        editCharWidth = static_cast<float>(cell.pixelWidth);
        editCharHeight = static_cast<float>(cell.pixelHeight);
    }

    // Takes one unit off for the frame at the top and one at the bottom: a cell 20 high leaves 18.
    const float heightInsideFrame = editCharHeight - 1 - 1;
    TextWidgetBase::initFont(name, fitCapHeight, false, heightInsideFrame);
    if (!fontMetadata->legacy)
        computeTextOffset(fitCapHeight, halfFrame);
}

Size& EditWidget::desiredSize(Size& size) {
    const int32_t cells = widthInChars == -1 ? defaultWidthInChars : widthInChars;
    // With a cell 10 wide, 4 cells give 48, and 0 cells give 10 without the extra 2.
    return size = {cells > 0 ? (editCharWidth + 2) * static_cast<float>(cells) : editCharWidth,
                   fontMetadata->legacy ? editCharHeight : pixelHeight()};
}

void EditWidget::render(const Canvas& canvas) {
    const SolidPaint paint = canvas.createSolidColorBrush(greyFromSrgb(255));
    canvas.fillRectangle(rect, paint);
    paint.setColor(greyFromSrgb(100));
    drawFrame(canvas, paint);

    const float top = rect.top + halfFrame;
    const float bottom = fontMetadata->legacy ? rect.bottom - halfFrame : top + textHeight;
    const Rect line{rect.left + 2.5f, top, rect.right - 2.5f, bottom};
    canvas.drawText(text, textFormat, line.shiftedDown(verticalOffset),
                    canvas.createSolidColorBrush(colorFromSrgb(0, 0, 255)));
}

void EditWidget::drawFrame(const Canvas& canvas, const Paint& paint) const {
    // Moved in by half a unit, a line one unit wide lies wholly inside `rect`.
    const Rect edge = rect.inset(halfFrame);
    Figure frame(canvas.getFactory(), edge.topLeft(), FigureBegin::filled);
    frame.addLine({edge.right, edge.top});
    frame.addLine({edge.right, edge.bottom});
    frame.addLine({edge.left, edge.bottom});
    canvas.drawGeometry(frame.finish(FigureEnd::closed), paint);
}

void EditWidget::pointerUp(int32_t /*flags*/, Point /*point*/) {
    if (readOnly)
        return;
    const Ref<HostTextEntry> created = createHostTextEntry(graphicsHost.get(), rect);
    if (!created)
        return;

    // The member keeps the entry after this function returns, until onTextEntryClosed takes it.
    textEntry = query<HostTextEntry>(created.get());
    if (!textEntry)
        return;
    textEntry->setOption(1);
    textEntry->setText(text.c_str());
    entryCompletion.present(textEntry);
}

void EditWidget::onTextEntryClosed(int32_t result) {
    // Empties textEntry before the callback runs, so that `textChanged` can start another entry.
    const std::optional<std::string> entered = confirmedText(std::exchange(textEntry, {}), result);
    if (!entered)
        return;
    dirty = dirty || *entered != text;
    text = *entered;
    // Passes the local copy, so the pointer stays valid even if the callback assigns `text`.
    if (textChanged)
        textChanged(entered->c_str());
}
