/*
 * Draws the chosen entry of `items` and lets a host menu choose another. The text is looked up at
 * each render, so nothing here goes stale when `items` or `value` changes. openMenu fills
 * activeMenu and presents it through menuCompletion, whose callback onMenuClosed takes the menu
 * back and stores the choice.
 */
#include "widgets/drop_down_widget.h"

#include "controls/item_list.h"
#include "host/gui/color.h"
#include "host/gui/host_services.h"
#include "host/system/utf8.h"

#include <cmath>

DropDownWidget::DropDownWidget()
    : menuCompletion([this](int32_t result) { onMenuClosed(result); }) {}

void DropDownWidget::initFont(const char* name) {
    TextWidgetBase::initFont(name, false, false, styleSize);
}

Size& DropDownWidget::desiredSize(Size& size) {
    return size = {8, pixelHeight() + 8};
}

void DropDownWidget::render(const Canvas& canvas) {
    const SolidPaint paint = drawGreyBox(canvas);

    const float arrowSize = std::floor(rect.height() * 0.4f);
    paint.setColor(greyFromSrgb(110));
    drawChevron(canvas, arrowSize, paint);

    paint.setColor(greyFromSrgb(0));
    // Leaves room for the chevron: with a height of 20, arrowSize is 8, the text is clipped 16
    // before the right edge and the chevron begins 11.5 before it.
    const Rect line{rect.left + 3, rect.top + 2, rect.right - arrowSize - 4 - arrowSize * 0.5f,
                    rect.bottom - 3};
    canvas.drawText(chosenText(), textFormat, line, paint, TextOptions::clip);
}

/// It is `arrowSize` wide and half as high.
void DropDownWidget::drawChevron(const Canvas& canvas, float arrowSize, const Paint& paint) const {
    const Point start{rect.right - arrowSize - 3.5f,
                      rect.top + rect.height() * 0.5f + 0.5f - arrowSize * 0.25f};
    Figure chevron(canvas.getFactory(), start, FigureBegin::hollow);
    chevron.addLine({start.x + arrowSize * 0.5f, start.y + arrowSize * 0.5f});
    chevron.addLine({start.x + arrowSize, start.y});
    canvas.drawGeometry(chevron.finish(FigureEnd::open), paint, 2.f);
}

std::string DropDownWidget::chosenText() const {
    ItemListIterator entry(items);
    return entry.findSelectableId(value) ? toUtf8(entry.itemText) : std::string();
}

// A menu item carries its entry's index, since ids need not be unique.
void DropDownWidget::openMenu(Point at) {
    activeMenu = createHostMenu(graphicsHost.get(), {at.x, at.y, at.x + 120, at.y + 20});
    if (!activeMenu)
        return;

    ItemListIterator entry(items);
    for (entry.first(); !entry.atEnd(); entry.next())
        activeMenu->addItem(toUtf8(entry.itemText).c_str(), entry.index, 0);
    activeMenu->setOption(1);
    menuCompletion.present(activeMenu);
}

void DropDownWidget::onMenuClosed(int32_t result) {
    // Taken out of the member first, so a menu that `valueChanged` opens can use activeMenu
    // undisturbed.
    const Ref<HostMenu> menu = std::move(activeMenu);
    ItemListIterator entry(items);
    // The index is looked up in `items` as it is now, which may have changed while the menu was
    // open.
    if (!menu || result != gmpi::resultOk || !entry.findSelectableIndex(menu->selectedItemId()))
        return;

    // A `dirty` that was already set stays set, even when the same id is chosen again.
    dirty = dirty || entry.id != value;
    value = entry.id;
    if (valueChanged)
        valueChanged(value);
}
