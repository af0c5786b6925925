#pragma once

#include "host/gui/canvas.h"
#include "host/gui/image_cache.h"

/// Shows a value from 0 to 1 with a skin image: as a frame of a film strip, as the place of a
/// slider's handle, or as the height of a bargraph.
class skinBitmap : public ImageCacheClient {
public:
    static constexpr int32_t buttonMomentary = 0;
    static constexpr int32_t buttonToggle = 1;

    virtual ~skinBitmap() = default;

    /// Lent, not given; null when there is no image.
    virtual DrawingBitmap* getImage() { return image.get(); }

    /// Moves to the position for the value, which it limits to 0 to 1. True when that is another
    /// position than before. Without an image nothing moves.
    bool updateFrame(float value);

    /// Without an image it draws a placeholder.
    void draw(const Canvas& canvas, int32_t x, int32_t y);

    /// In pixels: the frame's first row, the handle's offset or the bar's height.
    int32_t framePos = 0;
    /// The index of the image's last frame; -1 for an image lower than one frame.
    int32_t lastFrame = 0;
    int32_t animationStep = 0;

    // For the owner to set. Unless the span is 0, a film strip is a full circle of frames, and the
    // value picks one of `animationSteps` stops on the arc that begins at `animationOffset` and is
    // `animationSpan` long, both in turns.
    int32_t animationSteps = 0;
    float animationOffset = 0;
    float animationSpan = 0;
    /// For the owner to set. With any value but the two above, a button stays on once pressed.
    int32_t buttonMode = buttonMomentary;

protected:
    Ref<DrawingBitmap> image;
    /// The image cache's. There is metadata whenever there is an image.
    const ImageMetadata* metadata = nullptr;
    /// Relative to the widget's top left corner.
    Point pointerLast;
    /// Above 0 while a drag on a knob has lately been more of a turn than a vertical pull.
    float rotaryBias = 0;

    int32_t nearestFrame(float value) const;
    Size frameSize() const;

private:
    bool hasVerticalAxis() const;
    int32_t positionFor(float value);
    int32_t animatedFrame(float value);

    void drawFrame(const Canvas& canvas, Point at, float firstRow);
    void drawHandle(const Canvas& canvas, Point at);
    void drawBargraph(const Canvas& canvas, Point at);
};
