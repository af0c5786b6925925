/*
 * Pushes the pin's text into the last widget, at initialization and on each pin change.
 */
#include "widgets/widget_gui.h"

#include "host/system/utf8.h"

WidgetGui::WidgetGui() {
    registerPin(pinWidgetText, &WidgetGui::onWidgetTextChanged);
}

int32_t WidgetGui::initialize() {
    const int32_t result = MpGuiGfxBase::initialize();
    showPinText();
    return result;
}

void WidgetGui::onWidgetTextChanged() {
    TextWidget* widget = showPinText();
    // Reads and clears the flag in one step; a widget still clean after setText causes no
    // remeasure.
    if (widget && std::exchange(widget->dirty, false))
        requestRemeasure();
}

TextWidget* WidgetGui::showPinText() {
    auto* widget = widgets.empty() ? nullptr : dynamic_cast<TextWidget*>(widgets.back().get());
    if (widget)
        widget->setText(toUtf8(pinWidgetText.value()));
    return widget;
}
