/*
 * Shows a value from 0 to 1 as one frame of a skin image and lets pointer presses and drags change
 * it. Clicks, steps and drags all pass through setValue, which limits the value, and then
 * refreshFrame, which raises `dirty` and calls `valueChanged` when the frame shown changes. A drag
 * needs pointerDown first: it sets the pointerLast and rotaryBias against which pointerMove
 * measures.
 */
#include "widgets/bitmap_widget.h"

#include "host/numbers.h"

#include <numbers>

namespace {

/// The shorter way round from one direction to another, in radians. Clockwise is positive.
float angleBetween(Point from, Point to) {
    using std::numbers::pi;
    float angle = portable::atan2(to.y, to.x) - portable::atan2(from.y, from.x);
    // Two angles within half a turn can differ by almost a whole one. From 170 to -170 degrees the
    // difference is -340, which becomes 20.
    if (static_cast<double>(angle) < -pi)
        angle = static_cast<float>(static_cast<double>(angle) + 2 * pi);
    if (static_cast<double>(angle) > pi)
        angle = static_cast<float>(static_cast<double>(angle) - 2 * pi);
    return angle;
}

} // namespace

void BitmapWidget::loadSkinImage(const char* name) {
    dirty = true;
    metadata = nullptr;
    lastFrame = 0;
    image.reset();
    if (!name || *name == '\0')
        return;

    Ref<DrawingBitmap> loaded = imageForName(guiHost.get(), graphicsHost.get(), name, &metadata);
    // The frame height divides below, so 0 has to stop here. The metadata then stays set without
    // an image, which is why pointerDown tests for both.
    if (!loaded || !metadata || metadata->frameHeight == 0)
        return;

    image = std::move(loaded);
    int32_t width = 0;
    int32_t height = 0;
    image->getPixelSize(&width, &height);
    // An index, not a count: an image 640 high with frames of 64 gives 9. An image lower than one
    // frame gives -1, which stepToNextFrame turns away.
    lastFrame = height / metadata->frameHeight - 1;
    refreshFrame();
}

void BitmapWidget::setValue(float newValue) {
    value = limited(newValue, 0.f, 1.f);
    refreshFrame();
}

void BitmapWidget::refreshFrame() {
    if (!updateFrame(value))
        return;
    dirty = true;
    if (valueChanged)
        valueChanged(value);
}

Point BitmapWidget::centre() {
    return {rect.width() * 0.5f, rect.height() * 0.5f};
}

Size& BitmapWidget::desiredSize(Size& size) {
    if (!image)
        return size = {10, 10};
    return size = {frameSize().width + metadata->paddingLeft + metadata->paddingRight,
                   frameSize().height + metadata->paddingTop + metadata->paddingBottom};
}

void BitmapWidget::render(const Canvas& canvas) {
    draw(canvas, truncated(rect.left), truncated(rect.top));
}

MouseResponse BitmapWidget::mouseResponse() const {
    return metadata ? metadata->mouseResponse : responseNone;
}

bool BitmapWidget::pointerDown(int32_t /*flags*/, Point point) {
    if (mouseResponse() == responseNone)
        return false;
    pointerLast = point - rect.topLeft();
    if (!image)
        return false;

    if (mouseResponse() == responseClick)
        setValue(buttonMode == buttonToggle && differs(value, 0.f) ? 0.f : 1.f);
    else if (mouseResponse() == responseStepped)
        stepToNextFrame();
    else
        rotaryBias = 0;
    return true;
}

void BitmapWidget::stepToNextFrame() {
    if (lastFrame < 0)
        return;
    const int32_t frame = nearestFrame(limited(value, 0.f, 1.f));
    // Steps from the frame shown, not from the exact value. With lastFrame 3, frame 1 leads to 2/3
    // and frame 3 back to 0. With lastFrame 0, frame 0 is not below it, so nothing is divided by
    // 0.
    setValue(frame < lastFrame ? static_cast<float>(frame + 1) / static_cast<float>(lastFrame)
                               : 0.f);
}

// The value keeps what is too little to show, so small movements add up.
void BitmapWidget::pointerMove(int32_t flags, Point point) {
    if (!metadata)
        return;
    const Point pointer = point - rect.topLeft();
    const float change = dragChange(pointer, (flags & fineDragFlag) != 0);
    // Has to follow dragChange, which measures the movement from the old position.
    pointerLast = pointer;
    setValue(value + change);
}

void BitmapWidget::pointerUp(int32_t /*flags*/, Point /*point*/) {
    if (mouseResponse() == responseClick && buttonMode == buttonMomentary)
        setValue(0);
}

float BitmapWidget::dragChange(Point pointer, bool fine) {
    const Point moved = pointer - pointerLast;
    const float perUnit = fine ? 0.001f : 0.005f;
    switch (mouseResponse()) {
    case responseVertical:
        return -(perUnit * moved.y);
    case responseHorizontal:
        return perUnit * moved.x;
    case responseReversed:
        return perUnit * moved.y;
    case responseRotary:
        return rotaryChange(pointer, fine);
    default:
        return 0;
    }
}

/// A knob can be turned or pulled up and down. Each move votes for the one that it looks more like,
/// and the recent majority decides. A pull counts most on the vertical line through the centre.
float BitmapWidget::rotaryChange(Point pointer, bool fine) {
    const Point now = pointer - centre();
    const float pull = -(pointer.y - pointerLast.y);

    const float distance = std::abs(now.x) + std::abs(now.y);
    // Reaches 1 at the corners and shrinks towards the centre, where a small movement makes a
    // large angle. In a 40 by 40 rect, 10 to the right of the centre gives 0.25.
    const float reach = std::min(2 * distance / (rect.height() + rect.width()), 1.f);
    const float turn = angleBetween(pointerLast - centre(), now) * (reach * 20.f);
    const float pullWeight = std::max(1.f - std::min(std::abs(now.x), 10.f) * 0.1f, 0.f);

    // A fading average between -1 and 1. Ten turning moves from 0 bring it to about 0.65, and then
    // five pulling moves are needed to take it below 0. The weight affects only the vote; the
    // change below uses the whole pull.
    rotaryBias = rotaryBias * 0.9f + (std::abs(turn) > std::abs(pullWeight * pull) ? 0.1f : -0.1f);
    const float change = rotaryBias > 0.f ? turn : pull;
    return (fine ? change * 0.1f : change) * 0.01f;
}
