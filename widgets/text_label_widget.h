#pragma once

#include "widgets/text_widget.h"

/// A text in its style's own colours, as wide as it needs. It ignores the pointer.
class TextLabelWidget : public TextWidget {
public:
    void initFont(const char* name, bool centred);

    Size& desiredSize(Size& size) override;
    void render(const Canvas& canvas) override;

    /// `initFont` takes it from the style; the owner may change it afterwards.
    Color backgroundColour;
};
