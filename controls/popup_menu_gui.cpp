/*
 * Draws a text box and, on a click, turns the item list into a host menu whose result becomes the
 * choice. `pointerMove` decides whether the pointer counts as over the box, and `pointerUp` opens
 * the menu only if it does. The menu is answered later through `menuCompletion`, so `activeMenu`
 * holds it from `openMenu` until `onMenuClosed` takes it back.
 */
#include "controls/popup_menu_gui.h"

#include "controls/item_list.h"
#include "host/gui/color.h"
#include "host/gui/guarded_module.h"
#include "host/gui/host_services.h"
#include "host/system/utf8.h"

namespace {

constexpr Rect menuRect{0, 0, 120, 20};
constexpr int32_t entriesPerColumn = 32;
constexpr float border = 3;
constexpr uint8_t greyedLevel = 128;

/// Structure entries take a place in their column. A sub-menu starts a fresh count, which the menu
/// around it then carries on.
void fillMenu(HostMenu& menu, const std::u16string& items, int32_t tickedId) {
    int32_t column = 0;
    ItemListIterator entry(items);
    for (entry.first(); !entry.atEnd(); entry.next()) {
        std::u16string_view text = entry.itemText;
        int32_t flags = entry.id == tickedId ? menuFlagTicked : 0;
        // The 33rd entry in a row opens a new column and is the first in it. So is a column-break
        // entry, wherever it comes.
        if (++column > entriesPerColumn || entry.kind() == EntryKind::columnBreak) {
            flags |= menuFlagColumnBreak;
            column = 1;
        }

        if (entry.kind() == EntryKind::separator) {
            flags |= menuFlagSeparator;
        } else if (entry.kind() == EntryKind::subMenuEnd) {
            flags |= menuFlagSubMenuEnd;
        } else if (entry.kind() == EntryKind::subMenuBegin) {
            // Assigned, not added, so a sub-menu's title carries neither a tick nor a column
            // break, even as the 33rd entry. Its text loses the mark: ">>>>More" shows as "More".
            flags = menuFlagSubMenuBegin;
            text.remove_prefix(structureMarkLength);
            column = 0;
        }
        menu.addItem(toUtf8(text).c_str(), entry.id, flags);
    }
}

} // namespace

PopupMenuGui::PopupMenuGui() : menuCompletion([this](int32_t result) { onMenuClosed(result); }) {
    registerPin(pinText, &PopupMenuGui::invalidateRect);
    registerPin(pinMomentary);
    registerPin(pinMouseOver);
}

int32_t PopupMenuGui::initialize() {
    // A momentary menu starts at rest, whatever id the pin held before.
    if (pinMomentary.value())
        pinChoice.assign(nothingChosen);
    return ChoiceGuiBase::initialize();
}

std::string PopupMenuGui::getDisplayText() {
    return toUtf8(pinText.value());
}

int32_t PopupMenuGui::render(gmpi::IMpUnknown* context) {
    const Canvas canvas(context);
    const std::string styleName = toUtf8(pinStyle.value());
    const Font font = textFormatForStyle(guiHost.get(), graphicsHost.get(), styleName);
    const FontMetadata& style = fontMetadataForStyle(guiHost.get(), styleName);
    const Rect box = getRect().inset(border);

    const SolidPaint paint = canvas.createSolidColorBrush(colorFromArgb(style.backgroundColor));
    canvas.fillRectangle(box, paint);

    // The one paint serves box and text, so the box must be filled before the colour changes.
    paint.setColor(pinGreyed.value() ? greyFromSrgb(greyedLevel) : colorFromArgb(style.fontColor));
    const float offset = style.legacy ? legacyVerticalOffset(style) : 0.f;
    canvas.drawText(getDisplayText(), font, box.shiftedDown(offset), paint, TextOptions::clip);
    return gmpi::resultOk;
}

int32_t PopupMenuGui::pointerDown(int32_t flags, Point /*point*/) {
    if ((flags & pointerFlagFirstButton) && pinLatchOnPress.value())
        pressed = true;
    return gmpi::resultOk;
}

// The capture is what lets the box see the pointer leave.
int32_t PopupMenuGui::pointerMove(int32_t /*flags*/, Point point) {
    // With a latching press, `pressed` keeps this true outside the box, so letting go there still
    // opens the menu.
    pinMouseOver.assign(getRect().contains(point) || pressed);
    if (pinMouseOver.value())
        setCapture();
    else
        releaseCapture();
    return gmpi::resultOk;
}

int32_t PopupMenuGui::pointerUp(int32_t /*flags*/, Point /*point*/) {
    // Ends the latch before the menu opens, or later moves would still count as over the box.
    pressed = false;
    if (pinMouseOver.value()) {
        pinMouseOver.assign(false);
        releaseCapture();
        openMenu();
    }
    return gmpi::resultOk;
}

void PopupMenuGui::openMenu() {
    const Ref<HostMenu> menu = createHostMenu(graphicsHost.get(), menuRect);
    // Dropped even if no new menu could be made, so a late answer from an earlier one finds
    // nothing to act on.
    activeMenu.reset();
    if (!menu)
        return;
    menu->setOption(0);
    fillMenu(*menu, pinItems.value(), pinChoice.value());
    // Must be set before `present`, because `onMenuClosed` ignores any answer while `activeMenu`
    // is empty.
    activeMenu = menu;
    menuCompletion.present(menu);
}

void PopupMenuGui::onMenuClosed(int32_t result) {
    // The host called the completion, not this object, and may let go of it on hearing the choice.
    const auto keepAlive = Ref<gmpi::IMpUserInterface>::share(this);
    // Moving it out empties the member, so a second answer for the same menu does nothing and a
    // handler may open a new one.
    const Ref<HostMenu> menu = std::move(activeMenu);
    // A menu closed without a successful result leaves the choice as it was.
    if (!menu || result != gmpi::resultOk)
        return;
    pinChoice.assign(menu->selectedItemId());
    // The chosen id goes out first and -1 follows at once, so choosing the same entry again is a
    // change once more.
    if (pinMomentary.value())
        pinChoice.assign(nothingChosen);
}

gmpi::IMpUnknown* createPopupMenuGui() {
    return newGuiModule<PopupMenuGui>();
}
