#pragma once

#include "host/gui/completion_handler.h"
#include "widgets/text_widget_base.h"

/// A grey box with a chevron that shows the chosen entry of an item list, and offers all its
/// entries in a host menu. Structure entries appear there as plain items; choosing one does
/// nothing.
class DropDownWidget : public TextWidgetBase {
public:
    DropDownWidget();

    void initFont(const char* name);

    Size& desiredSize(Size& size) override;
    void render(const Canvas& canvas) override;
    bool pointerDown(int32_t flags, Point /*point*/) override {
        return isNewFirstButtonPress(flags);
    }
    void pointerUp(int32_t /*flags*/, Point point) override { openMenu(point); }

    /// Replaces a menu that is still open.
    void openMenu(Point at);

    std::u16string items; ///< An item list. It may change at any time.
    int32_t value = 0;    ///< The id of the chosen entry. With no such entry the box is empty.
    /// Called with every choice, also of the entry that was chosen already.
    std::function<void(int32_t value)> valueChanged;

private:
    void drawChevron(const Canvas& canvas, float arrowSize, const Paint& paint) const;
    std::string chosenText() const;
    void onMenuClosed(int32_t result);

    Ref<HostMenu> activeMenu;
    gmpi_gui::MpCompletionHandler menuCompletion;
};
