#pragma once

#include "widgets/skin_bitmap.h"
#include "widgets/widget.h"

#include <functional>

/// A knob, slider, button or bargraph. The image's metadata says which, and how it answers the
/// pointer. `dirty` and `valueChanged` follow the position shown, not every change of the value.
class BitmapWidget : public skinBitmap, public Widget {
public:
    /// After `attachHost`; it may be called again. With no name, no such image or a frame height of
    /// 0, the widget shows a placeholder and takes no press. Either way it sets `dirty`.
    void loadSkinImage(const char* name);

    /// Limits the value to 0 to 1; a NaN gives 0.
    void setValue(float newValue);
    /// Shows `value` after the owner has written it or changed the animation.
    void refreshFrame();

    /// What a knob turns around, relative to the top left corner of `rect`.
    virtual Point centre();

    Size& desiredSize(Size& size) override;
    void render(const Canvas& canvas) override;
    bool pointerDown(int32_t flags, Point point) override;
    /// Only during a drag: it does not look for a held button. `fineDragFlag` slows it down.
    void pointerMove(int32_t flags, Point point) override;
    void pointerUp(int32_t flags, Point point) override;

    float value = 0;
    std::function<void(float value)> valueChanged;

private:
    MouseResponse mouseResponse() const;
    void stepToNextFrame();
    float dragChange(Point pointer, bool fine);
    float rotaryChange(Point pointer, bool fine);
};
