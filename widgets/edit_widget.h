#pragma once

#include "host/gui/completion_handler.h"
#include "widgets/text_widget_base.h"

/// A white text field that the user edits in the host's text entry. It keeps what was entered.
class EditWidget : public TextWidgetBase {
public:
    EditWidget();

    /// The first call in the library also takes the character cell, which sizes every edit widget,
    /// from the style "Custom:EditWidget".
    void initFont(const char* name, bool fitCapHeight);

    Size& desiredSize(Size& size) override;
    void render(const Canvas& canvas) override;
    bool pointerDown(int32_t /*flags*/, Point /*point*/) override { return true; }
    /// Opens the text entry, unless `readOnly`.
    void pointerUp(int32_t flags, Point point) override;

    std::string text; ///< UTF-8.
    bool readOnly = false;
    /// In character cells. -1 stands for 4; anything else below 1 gives one bare cell.
    int32_t widthInChars = -1;
    /// Called with every confirmed text, also an unchanged one.
    std::function<void(const char* text)> textChanged;

private:
    void drawFrame(const Canvas& canvas, const Paint& paint) const;
    void onTextEntryClosed(int32_t result);

    Ref<HostTextEntry> textEntry;
    gmpi_gui::MpCompletionHandler entryCompletion;
};
