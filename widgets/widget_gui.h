#pragma once

#include "host/gui/module_base.h"
#include "widgets/text_widget.h"

#include <memory>
#include <vector>

/// Base of a GUI object that is made of widgets, the last of which shows the text of pin 0 if it is
/// a `TextWidget`. Creating, laying out and drawing the widgets is up to the derived class.
class WidgetGui : public gmpi_gui::MpGuiGfxBase {
public:
    WidgetGui();

    int32_t initialize() override;

protected:
    std::vector<std::shared_ptr<Widget>> widgets;
    StringGuiPin pinWidgetText;

private:
    void onWidgetTextChanged();
    /// Gives the widget that took the text, if any did.
    TextWidget* showPinText();
};
