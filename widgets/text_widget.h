#pragma once

#include "widgets/text_widget_base.h"

/// A widget that shows the text which its owner gives it.
class TextWidget : public TextWidgetBase {
public:
    /// Sets `dirty` if the text is another.
    void setText(std::string newText);

    std::string text; ///< UTF-8.
};
