/*
 * Checks the base of the GUI modules against a desktop that stands in for the host, and the
 * handler for the results of dialogs. A value from the host takes two steps: receivePinValue
 * stores it, and onPinNotified then runs the callback. In the other direction, assigning a changed
 * value to a pin sends it to the host.
 */
#include "host/gui/completion_handler.h"
#include "host/gui/module_base.h"
#include "tests/support/testing.h"

namespace {

struct Probe : gmpi_gui::MpGuiGfxBase {
    Probe() {
        registerPin(4, pinNumber, &Probe::onNumber);
        // This call has no effect, so the next one can register the same pin. Without an id it
        // follows the last number and gets 5, and the voices get 6.
        registerPin(4, pinText); // The id is taken.
        registerPin(pinText);
        registerPin(pinVoices, &Probe::onVoice);
    }

    void onNumber() { ++numberCallbacks; }
    void onVoice(int32_t voice) { voices.push_back(voice); }

    MpGuiPin<int32_t> pinNumber;
    StringGuiPin pinText;
    MpGuiArrayPin<float, 128> pinVoices;
    int32_t numberCallbacks = 0;
    std::vector<int32_t> voices;
};

struct GuiBase : testing::Test {
    GuiBase() { probe.attachHost(desktop->asHost()); }

    int32_t receive(int32_t pinId, const Value& value, int32_t voice = 0) {
        return probe.receivePinValue(pinId, voice, value.size(), value.bytes.data());
    }

    // Declared before the probe, so that the host outlives the module attached to it.
    Ref<Desktop> desktop = makeRef<Desktop>();
    Probe probe;
};

TEST_F(GuiBase, OnlyANotificationRunsTheCallbackAndOnlyAChangeIsSent) {
    EXPECT_EQ(receive(4, 7), 0);
    // The pin holds 7 from the host already, so only the 8 is sent. Neither assignment runs the
    // module's own callback.
    probe.pinNumber.assign(7);
    probe.pinNumber.assign(8);
    EXPECT_EQ(probe.numberCallbacks, 0);
    ASSERT_THAT(desktop->sent, SizeIs(1));
    EXPECT_EQ(desktop->sent[0].pinId, 4);
    EXPECT_EQ(desktop->sent[0].value.as<int32_t>(), 8);

    probe.onPinNotified(4, 0);
    probe.onPinNotified(4, 0);
    EXPECT_EQ(probe.numberCallbacks, 2);
}

TEST_F(GuiBase, RefusesUnknownIdsWrongSizesAndVoicesOutOfRange) {
    EXPECT_EQ(receive(5, u"text"), 0);
    // One byte is no whole number of 16-bit characters. The two calls below try a negative size
    // and a null pointer, and the text must survive all three.
    EXPECT_EQ(receive(5, true), -1);
    EXPECT_EQ(probe.receivePinValue(5, 0, -2, "ab"), -1);
    EXPECT_EQ(probe.receivePinValue(5, 0, 2, nullptr), -1);
    EXPECT_EQ(probe.pinText.value(), u"text");
    EXPECT_EQ(receive(4, true), -1);
    EXPECT_EQ(receive(0, 1), -1);
    EXPECT_EQ(probe.onPinNotified(7, 0), -1);

    // The pin has 128 voices, so 0 and 127 are the outermost valid ones, with a refused neighbour
    // on each side.
    for (const int32_t voice : {-1, 0, 127, 128}) {
        receive(6, 0.5f, voice);
        probe.onPinNotified(6, voice);
    }
    EXPECT_THAT(probe.voices, ElementsAre(0, 127));
    EXPECT_EQ(probe.pinVoices.value(127), 0.5f);
    EXPECT_EQ(probe.pinVoices.value(1), 0.f);
}

TEST_F(GuiBase, ArrangeAsksForARedrawOnlyWhenTheRectangleChanges) {
    const Rect rect{0, 0, 10, 20};
    probe.arrange(&rect);
    probe.arrange(&rect);
    EXPECT_EQ(desktop->redrawRequests, 1);
    EXPECT_EQ(probe.hitTest({0, 19}), 0);
    // The right edge is outside: x = 10 misses a rectangle that ends at 10.
    EXPECT_EQ(probe.hitTest({10, 0}), -1);
}

TEST(CompletionHandler, HearsOnlyItsLatestDialogAndOnlyWhileItLives) {
    std::vector<int32_t> results;
    const std::array menus{makeRef<Menu>(Rect{}), makeRef<Menu>(Rect{}), makeRef<Menu>(Rect{})};
    {
        gmpi_gui::MpCompletionHandler handler([&](int32_t result) { results.push_back(result); });
        handler.present(menus[0]);
        handler.present(menus[1]);
        // The second menu has taken the place of this one, so its result is not heard.
        menus[0]->dismiss();
        menus[1]->pick(1);
        handler.present(menus[2]);
    }
    // The handler is gone by now, and the menu must not call it any more. The single 0 below comes
    // from the pick.
    menus[2]->dismiss();
    EXPECT_THAT(results, ElementsAre(0));
}

} // namespace
