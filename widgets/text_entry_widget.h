#pragma once

#include "host/gui/completion_handler.h"
#include "widgets/text_widget.h"

/// A grey text box that opens the host's text entry when it is clicked. It only reports what was
/// entered: whether the box then shows that is up to the owner.
class TextEntryWidget : public TextWidget {
public:
    TextEntryWidget();

    void initFont(const char* name);

    Size& desiredSize(Size& size) override;
    void render(const Canvas& canvas) override;
    bool pointerDown(int32_t flags, Point /*point*/) override {
        return isNewFirstButtonPress(flags);
    }
    void pointerUp(int32_t /*flags*/, Point /*point*/) override { openTextEntry(); }

    /// Replaces an entry that is still open.
    void openTextEntry();

    /// Called with every confirmed text, in UTF-8.
    std::function<void(const std::string& text)> textChanged;

private:
    void onTextEntryClosed(int32_t result);

    Ref<HostTextEntry> textEntry;
    gmpi_gui::MpCompletionHandler entryCompletion;
};
