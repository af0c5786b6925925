/*
 * Draws the skin images in code and adds them to a desktop with the metadata that tells widgets
 * how to use them. Each image is recorded through a canvas. Knobs, buttons and meters stack their
 * frames downwards, while sliders keep one frame with the handle outside it. The sizes in the
 * drawing code and in the metadata must agree, so change them together.
 */
#include "demo/skin_images.h"

#include "host/gui/canvas.h"
#include "host/gui/color.h"

#include <cmath>
#include <numbers>

using namespace testhost;

namespace {

constexpr uint32_t dark = 0xFF0B0F13;
constexpr uint32_t body = 0xFF3E505E;
constexpr uint32_t light = 0xFFE8EEF2;
constexpr uint32_t amber = 0xFFF2B84B;
constexpr uint32_t green = 0xFF5CE08A;
constexpr uint32_t red = 0xFFF0604D;

Paint paintOf(const Canvas& canvas, uint32_t argb) {
    return canvas.createSolidColorBrush(colorFromArgb(argb));
}

/// Turns run clockwise from the top.
Point onCircle(Point centre, float radius, float turns) {
    // Because y grows downwards, the cosine is subtracted: 0 turns is the top, and 0.25 turns is
    // centre.x + radius, the right-hand side.
    const float angle = 2 * std::numbers::pi_v<float> * turns;
    return {centre.x + radius * std::sin(angle), centre.y - radius * std::cos(angle)};
}

// Approximates the arc with 48 straight pieces. The figure is left open so that a stroke has no
// line joining its ends, yet it begins as filled so that a full turn can also be filled as a disc.
Ref<PathGeometry> arc(const Canvas& canvas, Point centre, float radius, float from, float to) {
    constexpr int32_t pieces = 48;
    Figure figure(canvas.getFactory(), onCircle(centre, radius, from), FigureBegin::filled);
    for (int32_t piece = 1; piece <= pieces; ++piece)
        figure.addLine(
            onCircle(centre, radius, std::lerp(from, to, static_cast<float>(piece) / pieces)));
    return figure.finish(FigureEnd::open);
}

// Takes a value from 0 to 1. The pointer goes from -0.38 turns at the lower left, through the top
// at 0.5, to 0.38 at the lower right, which leaves a gap of 0.24 turns at the bottom. The ring
// reaches 18 + 1.5 = 19.5 units from the centre and so stays inside its 40-unit frame.
void drawKnob(const Canvas& canvas, Point centre, float value, uint32_t accent) {
    constexpr float sweep = 0.38f;
    const float turns = std::lerp(-sweep, sweep, value);
    canvas.drawGeometry(arc(canvas, centre, 18, -sweep, sweep), paintOf(canvas, dark), 3);
    // Drawn over the dark ring, so the dark part that remains visible is the range above the
    // value.
    canvas.drawGeometry(arc(canvas, centre, 18, -sweep, turns), paintOf(canvas, accent), 3);
    canvas.fillGeometry(arc(canvas, centre, 14, 0, 1), paintOf(canvas, body));

    Figure pointer(canvas.getFactory(), onCircle(centre, 4, turns), FigureBegin::hollow);
    pointer.addLine(onCircle(centre, 13, turns));
    canvas.drawGeometry(pointer.finish(FigureEnd::open), paintOf(canvas, light), 2);
}

void addImage(Desktop& desktop, const char* name, Size size, const char* metadata,
              const std::function<void(const Canvas&)>& draw) {
    Picture image =
        record(desktop.supplies, size, [&](gmpi::IMpUnknown* context) { draw(Canvas(context)); });
    desktop.addImage(name, std::move(image), metadata);
}

void addKnob(Desktop& desktop, const char* name, int32_t frames, uint32_t accent,
             const char* metadata) {
    addImage(desktop, name, {40, 40.f * static_cast<float>(frames)}, metadata,
             [&](const Canvas& canvas) {
                 // Frame i is centred at y = 40 * i + 20 and shows i / (frames - 1). With 33
                 // frames, frame 16 shows 0.5. At least two frames are needed, since one would
                 // divide zero by zero.
                 for (int32_t frame = 0; frame < frames; ++frame) {
                     const auto index = static_cast<float>(frame);
                     drawKnob(canvas, {20, 40 * index + 20}, index / static_cast<float>(frames - 1),
                              accent);
                 }
             });
}

/// The handle lies below the frame.
void drawFader(const Canvas& canvas) {
    // The track is in the frame, from 0 to 96. The handle is 12 high, so its top can travel 96 -
    // 12 = 84 units, the range in the metadata.
    canvas.fillRectangle({10, 5, 14, 91}, paintOf(canvas, dark));
    canvas.fillRectangle({2, 96, 22, 108}, paintOf(canvas, light));
    canvas.fillRectangle({2, 101, 22, 103}, paintOf(canvas, body));
}

/// The handle lies to the right of the frame.
void drawSlider(const Canvas& canvas) {
    // Here the frame is 110 wide and the handle 12, which gives the travel of 98.
    canvas.fillRectangle({5, 8, 105, 12}, paintOf(canvas, dark));
    canvas.fillRectangle({110, 1, 122, 19}, paintOf(canvas, light));
    canvas.fillRectangle({115, 1, 117, 19}, paintOf(canvas, body));
}

void drawButton(const Canvas& canvas) {
    // The first frame has a dark lamp and the second, 22 units lower, a green one.
    for (const float top : {0.f, 22.f}) {
        canvas.fillRectangle({0, top, 40, top + 22}, paintOf(canvas, body));
        canvas.fillRectangle({10, top + 8, 30, top + 14}, paintOf(canvas, top > 0 ? green : dark));
    }
}

/// Twelve segments: lit in the first frame and dark in the second.
void drawMeter(const Canvas& canvas) {
    canvas.fillRectangle({0, 0, 14, 192}, paintOf(canvas, dark));
    for (int32_t segment = 0; segment < 12; ++segment) {
        // Lamps are 8 units apart and 6 high, beginning at 1, so twelve fill the 96 units of a
        // frame. Segment 0 is at the top: two red, then three amber, then seven green.
        const float top = 8 * static_cast<float>(segment) + 1;
        const Rect lamp{2, top, 12, top + 6};
        canvas.fillRectangle(lamp, paintOf(canvas, segment < 2   ? red
                                                   : segment < 5 ? amber
                                                                 : green));
        canvas.fillRectangle(lamp.shiftedDown(96), paintOf(canvas, 0xFF26323C));
    }
}

} // namespace

void addSkinImages(Desktop& desktop) {
    addKnob(desktop, "knob", 33, amber, "type knob\nframe_size 40 40\nmouse_response rotary");
    addKnob(desktop, "selector", 4, green, "type knob\nframe_size 40 40\nmouse_response stepped");
    addImage(desktop, "fader", {24, 108},
             "type slider\nframe_size 24 96\nhandle_rect 2 96 22 108\nhandle_range 0 84\n"
             "orientation vertical",
             drawFader);
    addImage(desktop, "slider", {122, 20},
             "type slider\nframe_size 110 20\nhandle_rect 110 1 122 19\nhandle_range 0 98\n"
             "orientation horizontal",
             drawSlider);
    addImage(desktop, "button", {40, 44}, "type button\nframe_size 40 22\nmouse_response click",
             drawButton);
    addImage(desktop, "meter", {14, 192},
             "type bargraph\nframe_size 14 96\nsegment 1 8\nsegment_count 12", drawMeter);
}
