/*
 * Drives a bitmap widget on a simulated desktop that supplies the skin image and its metadata text
 * and records what is drawn. A test builds a Control with some metadata, then sets values or sends
 * pointer events. It reads back the frame position, the reported values, or the source and
 * destination rectangles of the image draws. The metadata decides whether the same image acts as a
 * film strip, slider, bargraph or button. The last test covers the modifier key state by itself.
 */
#include "testhost/system.h"
#include "tests/support/testing.h"
#include "widgets/bitmap_widget.h"
#include "widgets/modifier_keys.h"

namespace {

/// Source, then destination.
using Blits = std::vector<std::pair<Rect, Rect>>;

/// At (100, 200), 40 by 40.
struct Control : BitmapWidget {
    // The image has to be on the desktop before it can be loaded. Clearing dirty and hooking up
    // valueChanged come last, so a test sees just what happens after loading. Without a frame_size
    // the frames are 10 high, so the default image holds 64 of them.
    Control(const char* metadataText, float imageHeight = 640) {
        desktop->addImage("image", {{40, imageHeight}, {}}, metadataText);
        attachHost(desktop->asHost());
        loadSkinImage("image");
        rect = {100, 200, 140, 240};
        dirty = false;
        valueChanged = [this](float shown) { reported.push_back(shown); };
    }

    Picture picture() {
        return record(desktop->supplies, {},
                      [&](gmpi::IMpUnknown* context) { render(Canvas(context)); });
    }

    // Collects the calls in drawing order, whatever their kind, so an unexpected extra draw makes
    // the comparison fail too.
    Blits blitsAt(float newValue) {
        setValue(newValue);
        Blits blits;
        for (const DrawCall& call : picture().calls)
            blits.emplace_back(call.source, call.rect);
        return blits;
    }

    // The origin lies outside rect; the click responses do not depend on the position.
    void click() {
        pointerDown(0, {});
        pointerUp(0, {});
    }

    Ref<Desktop> desktop = makeRef<Desktop>();
    Samples reported;
};

TEST(BitmapWidget, AFilmStripShowsTheNearestFrameAndReportsOnlyANewOne) {
    Control knob("frame_size 30 10\npadding 1 2 3 4");
    Size size;
    // Padding is given as top, bottom, left, right: 30 + 3 + 4 = 37 wide and 10 + 1 + 2 = 13 high.
    // The left 3 and top 1 also shift the destination below.
    EXPECT_EQ(knob.desiredSize(size), (Size{37, 13}));

    // With 64 frames, 0.007 * 63 = 0.44 rounds to frame 0, which is already shown. 0.5 gives 31.5,
    // rounded to frame 32 at row 320.
    knob.setValue(0.007f);
    EXPECT_FALSE(knob.dirty);
    EXPECT_EQ(knob.blitsAt(0.5f), (Blits{{{0, 320, 30, 330}, {103, 201, 133, 211}}}));
    EXPECT_TRUE(knob.dirty);
    for (const float value : {2.f, -1.f, 1.f, notANumber})
        knob.setValue(value);
    EXPECT_THAT(knob.reported, ElementsAre(0.5, 1, 0, 1, 0));

    // The left edge is cut towards zero, -10 + 3 = -7, where rounding down would give -8. The top
    // is far outside the range of int32_t, where a plain conversion would be undefined.
    knob.rect = {-10.9f, -1e20f, 0, 0};
    EXPECT_EQ(knob.blitsAt(0).at(0).second.left, -7);
}

TEST(BitmapWidget, AnAnimatedStripStopsOnAnArcOfItsCircle) {
    struct Case {
        int32_t steps;
        float offset, span, value;
        int32_t step, frame;
    };
    // The frame is (offset + span * step / (steps - 1)) * 64, wrapped around 64. So -0.25 starts
    // at -16, which is 48, and 0.75 + 0.5 = 1.25 gives 80, which is 16. A single step has no span
    // to divide and shows frame 0. With int32Max steps the last step is too large for a float to
    // hold exactly.
    for (auto [steps, offset, span, value, step, frame] :
         {Case{3, -0.25f, 0.5f, 0, 0, 48},
          {3, -0.25f, 0.5f, 0.5f, 1, 0},
          {3, -0.25f, 0.5f, 1, 2, 16},
          {2, 0.75f, 0.5f, 1, 1, 16},
          {2, 0, 1, 1, 1, 0},
          {1, 0.5f, 0.5f, 1, 0, 0},
          {257, 0, 0.5f, 1, 256, 32},
          {int32Max, 0, 0.5f, 1, int32Max - 1, 32}}) {
        Control knob("");
        knob.animationSteps = steps;
        knob.animationOffset = offset;
        knob.animationSpan = span;
        knob.setValue(value);
        EXPECT_EQ(std::pair(knob.animationStep, knob.framePos), std::pair(step, frame * 10))
            << steps;
    }
}

TEST(BitmapWidget, ASlidersHandleTravelsAlongItsAxisAndIsCutAtTheStart) {
    const std::string slider = "type slider\nframe_size 20 120\npadding 1 0 2 0\n"
                               "handle_rect 4 130 16 138\nhandle_range -3 97\norientation ";
    const std::pair<Rect, Rect> track{{0, 0, 20, 120}, {102, 201, 122, 321}};
    for (const char* vertical : {"v", "re"}) {
        Control fader((slider + vertical).c_str());
        // A vertical handle runs from 97 at value 0 up to -3 at value 1. At 0.25 that is 97 - 25 =
        // 72, or row 273 on a track that starts at 201. At 1 the three rows above the track are
        // cut from source and destination alike.
        EXPECT_EQ(fader.blitsAt(0.25f), (Blits{track, {{4, 130, 16, 138}, {106, 273, 118, 281}}}));
        EXPECT_EQ(fader.blitsAt(1), (Blits{track, {{4, 133, 16, 138}, {106, 201, 118, 206}}}));
    }
    Control sideways((slider + "h").c_str());
    EXPECT_EQ(sideways.blitsAt(0.25f), (Blits{track, {{4, 130, 16, 138}, {124, 331, 136, 339}}}));
    EXPECT_EQ(sideways.blitsAt(0), (Blits{track, {{7, 130, 16, 138}, {102, 331, 111, 339}}}));
}

TEST(BitmapWidget, AHandleThatIsCutOffAltogetherIsEmpty) {
    const std::string slider =
        "type slider\nhandle_rect 0 20 10 30\nhandle_range -15 30\norientation ";
    // At -15 the handle of 10 lies wholly outside. The cut stops at its own size, so the
    // rectangles become empty instead of turning inside out, and the draw still takes place.
    EXPECT_EQ(Control((slider + "h").c_str()).blitsAt(0).at(1),
              std::pair(Rect{10, 20, 10, 30}, Rect{100, 220, 100, 230}));
    EXPECT_EQ(Control((slider + "v").c_str()).blitsAt(1).at(1),
              std::pair(Rect{0, 30, 10, 30}, Rect{100, 200, 110, 200}));
}

TEST(BitmapWidget, ABargraphStaysInsideItsTwoFrames) {
    Control meter("type bargraph\nframe_size 10 200\npadding 5 5 5 5");
    // Padding has no effect here. The boundary is 200 rows less the position, so 200 - 149 = 51 at
    // half way: the first frame is drawn below it and the second above it.
    EXPECT_EQ(meter.blitsAt(0.5f), (Blits{{{0, 51, 10, 200}, {100, 251, 110, 400}},
                                          {{0, 200, 10, 251}, {100, 200, 110, 251}}}));
    EXPECT_EQ(meter.blitsAt(0), (Blits{{{0, 200, 10, 200}, {100, 400, 110, 400}},
                                       {{0, 200, 10, 400}, {100, 200, 110, 400}}}));
    // The position runs past both ends, from -1 to 299, so the boundary has to be held within 0
    // and 200 or a draw would reach into the neighbouring frame.
    EXPECT_EQ(meter.framePos, -1);
    EXPECT_EQ(meter.blitsAt(1), (Blits{{{0, 0, 10, 200}, {100, 200, 110, 400}},
                                       {{0, 200, 10, 200}, {100, 200, 110, 200}}}));
    EXPECT_EQ(meter.framePos, 299);
}

TEST(BitmapWidget, SmallDragsAddUpAlongTheResponsesAxis) {
    struct Case {
        const char* metadata;
        int32_t flags;
        float value;
    };
    // 10 to the right and 20 up, from 0.5. On the centre line a knob takes that as a pull.
    for (auto [metadata, flags, value] : {Case{"mouse_response v", 0, 0.6f},
                                          {"mouse_response v", fineDragFlag, 0.52f},
                                          {"mouse_response h", 0, 0.55f},
                                          {"mouse_response reversed", 0, 0.4f},
                                          {"", 0, 0.5f}}) {
        Control control(metadata);
        control.setValue(0.5f);
        EXPECT_EQ(control.pointerDown(0, {120, 220}), *metadata != '\0');
        // A move changes the value by 0.005 at most, less than a third of the 1/63 between frames.
        // The value therefore has to keep what the frame position cannot show.
        for (int32_t i = 1; i <= 20; ++i)
            control.pointerMove(flags,
                                {120 + 0.5f * static_cast<float>(i), static_cast<float>(220 - i)});
        EXPECT_NEAR(control.value, value, 1e-5) << metadata;
    }
}

TEST(BitmapWidget, AKnobIsTurnedAroundItsCentreOrPulledThroughIt) {
    struct Case {
        Point from, to; // From the centre.
        int32_t flags;
        float change;
    };
    constexpr float quarterTurn = 0.2f * std::numbers::pi_v<float> / 2;
    // Turning gives 0.2 a radian, positive when clockwise on a y axis that points down. The first
    // move goes from -45 to 45 degrees. Fine dragging takes a tenth here, against a fifth on a
    // straight drag, and a pull gives 0.01 a unit.
    for (auto [from, to, flags, change] : {Case{{20, -20}, {20, 20}, 0, quarterTurn},
                                           {{-20, 20}, {-20, -20}, 0, quarterTurn}, // Across ±π.
                                           {{-20, -20}, {-20, 20}, 0, -quarterTurn},
                                           {{0, -20}, {20, 0}, 0, quarterTurn / 2},
                                           {{20, -20}, {20, 20}, fineDragFlag, quarterTurn / 10},
                                           {{0, -5}, {0, -25}, 0, 0.2f}}) {
        Control knob("mouse_response rotary");
        knob.setValue(0.5f);
        knob.pointerDown(0, {120 + from.x, 220 + from.y});
        knob.pointerMove(flags, {120 + to.x, 220 + to.y});
        EXPECT_NEAR(knob.value - 0.5f, change, 1e-6);
    }
}

// Twenty turning moves leave a bias of 1 - 0.9^20, which the sixth pulling move brings below 0.
TEST(BitmapWidget, AKnobThatWasBeingTurnedTakesAPullAfterSomeMovesOrANewPress) {
    for (const bool pressedAgain : {false, true}) {
        Control knob("mouse_response rotary");
        knob.pointerDown(0, {120, 210});
        // The moves swing sideways above the centre and end back at x = 120, so the pull that
        // follows runs along the centre line and has no angle of its own.
        for (int32_t i = 0; i < 20; ++i)
            knob.pointerMove(0, {i % 2 == 0 ? 125.f : 120.f, 210});
        if (pressedAgain)
            knob.pointerDown(0, {120, 210});

        knob.setValue(0.5f);
        // The bias moves a tenth of the way towards -1 at each pull: 1.878 * 0.9^5 - 1 is still
        // 0.11, but the sixth gives -0.002. Moves six to ten then add 0.05, while a new press lets
        // all ten count.
        for (int32_t i = 1; i <= 10; ++i)
            knob.pointerMove(0, {120, static_cast<float>(210 - i)});
        EXPECT_NEAR(knob.value, pressedAgain ? 0.6 : 0.55, 1e-6);
    }
}

TEST(BitmapWidget, ButtonsAndSteppedControlsAnswerClicks) {
    struct Case {
        const char* metadata;
        float imageHeight;
        int32_t buttonMode;
        Samples reported;
    };
    // In mode 0 a click reports press and release, in mode 1 it toggles, and in mode 2 it sets 1
    // once and repeats go unreported. A stepped control advances a frame a click, in thirds for
    // four frames, and wraps to 0; with one frame or none it has nowhere to go.
    for (const auto& [metadata, imageHeight, buttonMode, reported] :
         {Case{"mouse_response click", 20, 0, {1, 0, 1, 0, 1, 0, 1, 0}},
          {"mouse_response click", 20, 1, {1, 0, 1, 0}},
          {"mouse_response click", 20, 2, {1}},
          {"mouse_response stepped", 40, 0, {1 / 3.f, 2 / 3.f, 1, 0}},
          {"mouse_response stepped", 10, 0, {}},
          {"mouse_response stepped", 5, 0, {}}}) {
        Control button(metadata, imageHeight);
        button.buttonMode = buttonMode;
        for (int32_t i = 0; i < 4; ++i)
            button.click();
        EXPECT_EQ(button.reported, reported);
    }
}

TEST(BitmapWidget, ANewImageNeedsDrawingThoughThePositionStays) {
    Control knob("");
    knob.desktop->addImage("other", {{10, 20}, {}}, "");
    // The value is still 0 and so is the frame position, so a redraw cannot depend on the position
    // having changed.
    knob.loadSkinImage("other");
    EXPECT_TRUE(knob.dirty);
    EXPECT_THAT(knob.reported, IsEmpty());
}

TEST(BitmapWidget, WithoutAUsableImageItIsAPlaceholder) {
    // The constructor has already loaded a good image with a mouse response, and a failed load
    // must drop that response as well. The flat image exists, but its frame height of 0 leaves no
    // frames to count.
    for (const char* name : {"missing", "", static_cast<const char*>(nullptr), "flat"}) {
        Control control("mouse_response v");
        control.desktop->addImage("flat", {{10, 10}, {}}, "frame_size 10 0\nmouse_response v");
        control.loadSkinImage(name);
        EXPECT_TRUE(control.dirty);

        Size size;
        EXPECT_EQ(control.desiredSize(size), (Size{10, 10}));
        EXPECT_FALSE(control.pointerDown(0, {}));
        control.pointerMove(0, {0, -100});
        control.setValue(1);
        EXPECT_THAT(control.reported, IsEmpty());

        const Picture picture = control.picture();
        EXPECT_EQ(picture.only(Call::fillRectangle).rect, (Rect{100, 200, 108, 210}));
        EXPECT_EQ(picture.only(Call::fillRectangle).ink.color, white);
        EXPECT_EQ(picture.only(Call::drawText).ink.color, black);
        EXPECT_THAT(picture.texts(), ElementsAre("X"));
    }
}

TEST(ModifierKeys, FollowTheKeyboard) {
    // The key state outlives a test, so the closing 0 releases the keys for those that follow. 5
    // holds two keys at once.
    for (const int32_t held : {1, 2, 4, 5, 0}) {
        setKeyDown(0x10, held & 1);
        setKeyDown(0x11, held & 2);
        setKeyDown(0x12, held & 4);
        EXPECT_EQ(modifierKeys(), held);
    }
}

} // namespace
