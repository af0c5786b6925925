/*
 * Stores the text and raises dirty on a change, never clearing it.
 */
#include "widgets/text_widget.h"

void TextWidget::setText(std::string newText) {
    dirty = dirty || newText != text;
    text = std::move(newText);
}
