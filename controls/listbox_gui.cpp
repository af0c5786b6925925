#include "controls/listbox_gui.h"

#include "controls/item_list.h"
#include "host/gui/color.h"
#include "host/gui/guarded_module.h"
#include "host/gui/host_services.h"
#include "host/numbers.h"
#include "host/system/utf8.h"

namespace {

constexpr float scrollStripWidth = 10;
constexpr float fontsOwnLineSpacing = -512;

} // namespace

struct ListboxGui::Palette {
    Paint text;
    Paint background;
    Paint selectedText;
    Paint selectedBackground;
    Paint thumb;
};

ListboxGui::ListboxGui() {
    registerPin(pinTextColor, &ListboxGui::invalidateRect);
    registerPin(pinSelectedTextColor, &ListboxGui::invalidateRect);
    registerPin(pinScrollThumbColor, &ListboxGui::invalidateRect);
    registerPin(pinSelectedBackgroundColor, &ListboxGui::invalidateRect);
    registerPin(pinBackgroundColor, &ListboxGui::invalidateRect);
    registerPin(pinFontSize, &ListboxGui::invalidateRect);
    registerPin(pinRowHeight, &ListboxGui::onRowHeightChanged);
    registerPin(pinTextInset, &ListboxGui::invalidateRect);
}

void ListboxGui::onItemsChanged() {
    updateLayout(getRect());
    scrollRow = 0;
    rowAtPress = 0;
    dragAnchor = 0;
    scrollFraction = 0;
    invalidateRect();
}

void ListboxGui::onRowHeightChanged() {
    updateLayout(getRect());
    invalidateRect();
}

// Laid out first, since the redraw that the base asks for may come at once.
int32_t ListboxGui::arrange(const Rect* rect) {
    updateLayout(*rect);
    return ChoiceGuiBase::arrange(rect);
}

void ListboxGui::updateLayout(const Rect& box) {
    itemCount = ItemListIterator(pinItems.value()).countSelectable();
    rowHeight = pinRowHeight.value();
    visibleRows = rowHeight > 0.f ? std::max(truncated(box.height() / rowHeight), 0) : 0;
    scrollRow = std::min(scrollRow, hiddenRows());
    rowAtPress = std::min(rowAtPress, hiddenRows());
}

float ListboxGui::listWidth() const {
    return getRect().width() - scrollStripWidth;
}

int32_t ListboxGui::hiddenRows() const {
    return std::max(itemCount - visibleRows, 0);
}

/// The part of a length that so many of all the rows stand for.
float ListboxGui::shareOf(float length, int32_t rows) const {
    return itemCount > 0 ? length * static_cast<float>(rows) / static_cast<float>(itemCount) : 0.f;
}

/// The first row that `scrollFraction` stands for.
int32_t ListboxGui::rowAtThumb() const {
    return scrollFraction < 1.f ? truncated(scrollFraction * static_cast<float>(hiddenRows()))
                                : hiddenRows(); // A float may not hold a long list's last.
}

int32_t ListboxGui::render(gmpi::IMpUnknown* context) {
    const Canvas canvas(context);
    const Font font =
        Font::singleLine(obtainDrawingFactory(graphicsHost.get()), pinFontSize.value());
    font.setLineSpacing(fontsOwnLineSpacing, 0);

    const auto paintOf = [&](const StringGuiPin& pin) {
        return canvas.createSolidColorBrush(colorFromHexText(pin.value()));
    };
    const Palette palette{.text = paintOf(pinTextColor),
                          .background = paintOf(pinBackgroundColor),
                          .selectedText = paintOf(pinSelectedTextColor),
                          .selectedBackground = paintOf(pinSelectedBackgroundColor),
                          .thumb = paintOf(pinScrollThumbColor)};

    canvas.fillRectangle(getRect(), palette.background);
    canvas.clipped({0, 0, listWidth(), getRect().height()},
                   [&] { drawRows(canvas, font, palette); });
    if (hiddenRows() > 0)
        drawThumb(canvas, palette);
    return gmpi::resultOk;
}

// The rows are counted, not fitted: their summed edges can round past the bottom of the box.
void ListboxGui::drawRows(const Canvas& canvas, const Font& font, const Palette& palette) const {
    const float inset = pinTextInset.value();
    Rect row{0, 0, listWidth(), rowHeight};

    ItemListIterator entry(pinItems.value());
    entry.findSelectableRow(scrollRow);
    for (int32_t drawn = 0; drawn < visibleRows && !entry.atEnd(); entry.next()) {
        if (entry.kind() != EntryKind::item)
            continue;

        const bool selected = entry.id == pinChoice.value();
        if (selected)
            canvas.fillRectangle(row, palette.selectedBackground);
        canvas.drawText(toUtf8(entry.itemText), font,
                        {inset, row.top, row.right - inset, row.bottom},
                        selected ? palette.selectedText : palette.text, TextOptions::clip);
        row = row.shiftedDown(rowHeight);
        ++drawn;
    }
}

void ListboxGui::drawThumb(const Canvas& canvas, const Palette& palette) const {
    const float top = shareOf(getRect().height(), scrollRow);
    const float length = shareOf(getRect().height(), visibleRows);
    canvas.fillRectangle({listWidth(), top, getRect().width(), top + length}, palette.thumb);
}

int32_t ListboxGui::pointerDown(int32_t flags, Point point) {
    if (flags & pointerFlagFirstButton) {
        setCapture();
        draggingScrollBar = point.x > listWidth();
        anchorDragAt(point.y);
    }
    return gmpi::resultOk;
}

/// The part of a row that the last drag left over carries on, unless a new layout has given that
/// place of the thumb to other rows than those showing.
void ListboxGui::anchorDragAt(float y) {
    if (rowAtThumb() != scrollRow) // Both are 0 when no row is hidden.
        scrollFraction = static_cast<float>(scrollRow) / static_cast<float>(hiddenRows());
    dragAnchor = y - shareOf(getRect().height() * scrollFraction, hiddenRows());
    pressY = y;
    rowAtPress = scrollRow;
}

// The drag is relative: the thumb moves as the pointer does, wherever in the strip it was pressed.
int32_t ListboxGui::pointerMove(int32_t /*flags*/, Point point) {
    if (!getCapture() || !draggingScrollBar)
        return gmpi::resultOk;

    const float travel = shareOf(getRect().height(), hiddenRows());
    if (travel > 0.f) {
        scrollFraction = limited((point.y - dragAnchor) / travel, 0.f, 1.f);
        // The quotient can round to just short of the row that the drag began on.
        scrollRow = point.y == pressY ? rowAtPress : rowAtThumb();
    }
    invalidateRect();
    return gmpi::resultOk;
}

int32_t ListboxGui::pointerUp(int32_t /*flags*/, Point point) {
    if (getCapture()) {
        releaseCapture();
        if (!draggingScrollBar)
            chooseRowAt(point.y);
    }
    return gmpi::resultOk;
}

/// Rows above and below the box count as well.
void ListboxGui::chooseRowAt(float y) {
    if (!(rowHeight > 0.f) || std::isnan(y))
        return;
    ItemListIterator entry(pinItems.value());
    if (entry.findSelectableRow(int64_t{scrollRow} + truncated(y / rowHeight)))
        pinChoice.assign(entry.id);
}

gmpi::IMpUnknown* createListboxGui() {
    return newGuiModule<ListboxGui>();
}
