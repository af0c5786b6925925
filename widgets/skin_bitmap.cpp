/*
 * Turns a value into a pixel position and paints the matching part of a skin image. updateFrame
 * stores the position in framePos and draw reads it later, so a new value shows only after both
 * have run. The image type decides what framePos measures, so positionFor and the drawing methods
 * must branch on it in the same way.
 */
#include "widgets/skin_bitmap.h"

#include "host/gui/color.h"
#include "host/numbers.h"

namespace {

Rect rectAt(Point at, Size size) {
    return {at.x, at.y, at.x + size.width, at.y + size.height};
}

void drawPlaceholder(const Canvas& canvas, Point at) {
    const Rect box = rectAt(at, {8, 10});
    const SolidPaint paint = canvas.createSolidColorBrush(greyFromSrgb(255));
    canvas.fillRectangle(box, paint);
    paint.setColor(greyFromSrgb(0));
    canvas.drawText("X", Font(canvas.getFactory(), "Arial", 6), box, paint);
}

} // namespace

bool skinBitmap::updateFrame(float value) {
    if (!image)
        return false;
    const int32_t position = positionFor(limited(value, 0.f, 1.f));
    return std::exchange(framePos, position) != position;
}

int32_t skinBitmap::nearestFrame(float value) const {
    // Adding one half rounds to the nearest frame: with lastFrame 4, the value 0.4 gives 2.1 and
    // so frame 2.
    return truncated(static_cast<float>(lastFrame) * value + 0.5f);
}

Size skinBitmap::frameSize() const {
    return {static_cast<float>(metadata->frameWidth), static_cast<float>(metadata->frameHeight)};
}

bool skinBitmap::hasVerticalAxis() const {
    return metadata->mouseResponse == responseVertical ||
           metadata->mouseResponse == responseReversed;
}

int32_t skinBitmap::positionFor(float value) {
    const int32_t first = metadata->rangeFirst;
    const int32_t second = metadata->rangeSecond;
    // With a range of 10 to 110 the value 0.25 travels 25, giving 35 across. A vertical slider
    // counts back from the second end, giving 85, because y grows downwards.
    if (metadata->type == ImageType::slider) {
        const int32_t travelled = truncated(static_cast<float>(second - first) * value);
        return hasVerticalAxis() ? second - travelled : first + travelled;
    }
    // The bar grows by whole segments: with 10 segments, rangeFirst 3 and rangeSecond 5, the value
    // 0.5 gives 5 * 5 + 3 - 1 = 27.
    if (metadata->type == ImageType::bargraph)
        return truncated((metadata->segmentCount + 1) * value) * second + first - 1;

    const int32_t frame = differs(animationSpan, 0.f) ? animatedFrame(value) : nearestFrame(value);
    return frame * metadata->frameHeight;
}

int32_t skinBitmap::animatedFrame(float value) {
    const auto steps = static_cast<float>(animationSteps);
    // From 257 steps on a float loses the 0.00001 that keeps the value 1 on the last step.
    animationStep = animationSteps >= 2
                        ? std::min(truncated((steps - 0.00001f) * value), animationSteps - 1)
                        : 0;

    // Dividing by one less than the steps puts the last stop on the end of the arc. With 5 steps,
    // span 0.8 and offset 0.6, step 3 gives 1.2, which wraps to 0.2.
    float phase = static_cast<float>(animationStep) / (steps - 1) * animationSpan + animationOffset;
    if (!(phase >= 0.f))
        phase += 1;
    if (phase > 1.f)
        phase -= 1;

    const int32_t frame =
        truncated(limited(phase, 0.f, 1.f) * static_cast<float>(lastFrame + 1) + 0.5f);
    // The circle closes on its first frame: with lastFrame 9, phase 0.97 rounds to 10 and becomes
    // 0.
    return frame > lastFrame ? 0 : frame;
}

void skinBitmap::draw(const Canvas& canvas, int32_t x, int32_t y) {
    const Point at{static_cast<float>(x), static_cast<float>(y)};
    if (!getImage()) {
        drawPlaceholder(canvas, at);
        return;
    }

    const Point padded{at.x + metadata->paddingLeft, at.y + metadata->paddingTop};
    if (metadata->type == ImageType::slider) {
        // The background goes first, as the handle is painted over it. It starts at row 0 because
        // a slider's framePos is an offset and not a row.
        drawFrame(canvas, padded, 0);
        drawHandle(canvas, padded);
    } else if (metadata->type == ImageType::bargraph) {
        // Takes the unpadded point, unlike the other types.
        drawBargraph(canvas, at);
    } else {
        drawFrame(canvas, padded, static_cast<float>(framePos));
    }
}

void skinBitmap::drawFrame(const Canvas& canvas, Point at, float firstRow) {
    canvas.drawBitmap(getImage(), rectAt(at, frameSize()), rectAt({0, firstRow}, frameSize()));
}

/// Across its track the handle lies where it does in the image. What would stick out before the
/// start of the track is cut off.
void skinBitmap::drawHandle(const Canvas& canvas, Point at) {
    const auto offset = static_cast<float>(std::max(framePos, 0));
    // A framePos of -4 gives offset 0 and cut 4, so the handle loses its first 4 rows or columns
    // and stays at the start.
    const float cut = offset - static_cast<float>(framePos);

    Rect source = metadata->handleRect;
    Point place;
    if (hasVerticalAxis()) {
        source.top = std::min(source.top + cut, source.bottom);
        place = {at.x + source.left, at.y + offset};
    } else {
        source.left = std::min(source.left + cut, source.right);
        place = {at.x + offset, at.y + source.top};
    }
    canvas.drawBitmap(getImage(), rectAt(place, {source.width(), source.height()}), source);
}

/// The bar comes from the first frame, and the rows above it from the second.
void skinBitmap::drawBargraph(const Canvas& canvas, Point at) {
    const Size frame = frameSize();
    // With a frame 100 high and framePos 30, rowsAbove is 70: the bar shows rows 70 to 99, and the
    // part above it rows 100 to 169. The limit keeps both heights from going negative.
    const float rowsAbove = frame.height - limited(static_cast<float>(framePos), 0.f, frame.height);
    const Size bar{frame.width, frame.height - rowsAbove};
    const Size above{frame.width, rowsAbove};
    canvas.drawBitmap(getImage(), rectAt({at.x, at.y + rowsAbove}, bar),
                      rectAt({0, rowsAbove}, bar));
    canvas.drawBitmap(getImage(), rectAt(at, above), rectAt({0, frame.height}, above));
}
