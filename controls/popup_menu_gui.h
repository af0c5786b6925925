#pragma once

#include "controls/choice_gui_base.h"
#include "host/gui/completion_handler.h"

/// "Dravo-Popup Menu": a box of text that opens a host menu of its item list when it is clicked.
/// It shows its text pin, never the chosen entry by itself.
class PopupMenuGui : public ChoiceGuiBase {
public:
    PopupMenuGui();

    int32_t initialize() override;
    int32_t render(gmpi::IMpUnknown* context) override;
    int32_t pointerDown(int32_t flags, Point point) override;
    int32_t pointerMove(int32_t flags, Point point) override;
    int32_t pointerUp(int32_t flags, Point point) override;

protected:
    /// In UTF-8.
    virtual std::string getDisplayText();

private:
    StringGuiPin pinText;
    MpGuiPin<bool> pinMomentary; ///< The choice returns to -1 after each selection.
    MpGuiPin<bool> pinMouseOver;

    Ref<HostMenu> activeMenu;
    gmpi_gui::MpCompletionHandler menuCompletion;
    /// A latching press is held, so the pointer counts as over the box wherever it goes.
    bool pressed = false;

    void openMenu();
    void onMenuClosed(int32_t result);
};

gmpi::IMpUnknown* createPopupMenuGui();
