#pragma once

#include "host/gui/font_cache.h"
#include "host/gui/module_base.h"

/// What the popup menu and the list box share: pins 0 to 7, the smallest size, the tool tip and the
/// context menu.
class ChoiceGuiBase : public gmpi_gui::MpGuiGfxBase, public FontCacheClient {
public:
    ChoiceGuiBase();

    int32_t measure(Size available, Size* desired) override;
    int32_t toolTipText(Point point, gmpi::IString* text) override;
    int32_t fillContextMenu(int32_t x, int32_t y, gmpi::IMpUnknown* sink) override;
    int32_t onContextMenuSelection(int32_t itemId) override;

protected:
    /// Where a pin that pulses an id comes to rest.
    static constexpr int32_t nothingChosen = -1;

    MpGuiPin<int32_t> pinChoice; ///< The id of the chosen entry.
    StringGuiPin pinItems;       ///< An item list.
    // The list box has these three only to keep the ids of the pins after them.
    StringGuiPin pinStyle;
    MpGuiPin<bool> pinLatchOnPress;
    MpGuiPin<bool> pinGreyed;

    virtual void onItemsChanged() { invalidateRect(); }

private:
    StringGuiPin pinToolTip;
    StringGuiPin pinContextItems;       ///< An item list, of which every entry is a plain item.
    MpGuiPin<int32_t> pinContextChoice; ///< Pulses the chosen id.
};
