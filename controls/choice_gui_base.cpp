/*
 * Registers the shared pins and answers the host's requests for size, tool tip and context menu. A
 * context choice leaves as a short pulse on its own pin and doesn't touch `pinChoice`.
 */
#include "controls/choice_gui_base.h"

#include "controls/item_list.h"
#include "host/system/utf8.h"

// The order of registration gives the pins their ids, 0 to 7. A derived constructor runs later, so
// its pins follow from 8.
ChoiceGuiBase::ChoiceGuiBase() {
    registerPin(pinChoice, &ChoiceGuiBase::invalidateRect);
    // `onItemsChanged` is virtual, so this reaches a derived class's override.
    registerPin(pinItems, &ChoiceGuiBase::onItemsChanged);
    registerPin(pinStyle, &ChoiceGuiBase::requestRemeasure);
    registerPin(pinLatchOnPress);
    registerPin(pinGreyed, &ChoiceGuiBase::invalidateRect);
    registerPin(pinToolTip);
    registerPin(pinContextItems);
    registerPin(pinContextChoice);
}

int32_t ChoiceGuiBase::measure(Size available, Size* desired) {
    constexpr float smallestSide = 8;
    *desired = atLeast(smallestSide, available);
    return gmpi::resultOk;
}

int32_t ChoiceGuiBase::toolTipText(Point /*point*/, gmpi::IString* text) {
    const std::string tip = toUtf8(pinToolTip.value());
    if (text)
        text->assign(tip.data(), static_cast<int32_t>(tip.size()));
    return gmpi::resultOk;
}

int32_t ChoiceGuiBase::fillContextMenu(int32_t /*x*/, int32_t /*y*/, gmpi::IMpUnknown* sink) {
    if (const auto menu = query<ContextMenuSink>(sink)) {
        ItemListIterator entry(pinContextItems.value());
        for (entry.first(); !entry.atEnd(); entry.next())
            menu->addItem(toUtf8(entry.itemText).c_str(), entry.id, 0);
    }
    return gmpi::resultOk;
}

int32_t ChoiceGuiBase::onContextMenuSelection(int32_t itemId) {
    // Sent even if the pin holds the id already, as it does 0 before the first choice.
    if (itemId != nothingChosen)
        pinContextChoice.send(itemId);
    // Back at rest, the pin can signal the same entry again next time.
    pinContextChoice.assign(nothingChosen);
    return gmpi::resultOk;
}
