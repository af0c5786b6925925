/*
 * Runs each test on both the popup menu and the list box, for the behaviour that they share:
 * context menus, tool tip, smallest size and requests to the host. A GuiRig holds the control; the
 * tests set its pins by name and then look at what it sent, drew or asked of the Desktop behind
 * it.
 */
#include "tests/support/testing.h"

namespace {

/// What the popup menu and the list box do alike.
struct Choice : testing::TestWithParam<const char*> {
    GuiRig control{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Both, Choice, testing::Values("Dravo-Popup Menu", "Dravo-Listbox"));

TEST_P(Choice, EveryContextMenuPickIsAPulseEvenAFirstOneOfIdZero) {
    control.set("Context Items", u"Copy,----,Paste=7");
    EXPECT_EQ(control.contextMenu(),
              (std::vector<MenuItem>{{"Copy", 0, 0}, {"----", 1, 0}, {"Paste", 7, 0}}));
    // A pick sends its id and then -1, so picking 7 twice gives two pulses and a first pick of 0
    // is not lost. A pick of -1 sends nothing.
    for (const int32_t id : {0, 7, 7, -1})
        control.pickFromContextMenu(id);
    EXPECT_THAT(control.sent<int32_t>("Context Choice"), ElementsAre(0, -1, 7, -1, 7, -1));
}

TEST_P(Choice, GivesItsToolTipAndItsSmallestSize) {
    control.set("Tool Tip", u"Clef \U0001D11E");
    EXPECT_EQ(control.toolTip(), "Clef \xF0\x9D\x84\x9E");
    // Neither side goes below 8: {5, 30} becomes {8, 30}.
    EXPECT_EQ(control.measure({5, 30}), (Size{8, 30}));
    EXPECT_EQ(control.measure({100, 4}), (Size{100, 8}));
}

TEST_P(Choice, AsksTheHostForWhatEachPinNeeds) {
    const Desktop& desktop = *control.desktop;
    const int32_t redraws = desktop.redrawRequests;
    const int32_t remeasures = desktop.remeasureRequests;
    control.set("Tool Tip", u"x");
    control.set("Style", u"x");
    EXPECT_EQ(desktop.redrawRequests, redraws);
    EXPECT_EQ(desktop.remeasureRequests, remeasures + 1);
    control.set("Choice", 0);
    control.set("Items", u"x");
    control.set("Greyed", true);
    EXPECT_EQ(desktop.redrawRequests, redraws + 3);

    // From the ninth pin on, each value but a bool asks for exactly one redraw.
    for (const PinDescription& pin : std::span(control.description.pins).subspan(8)) {
        const int32_t before = desktop.redrawRequests;
        control.inject(pin.id, pin.initial.value_or(false));
        EXPECT_EQ(desktop.redrawRequests - before, pin.type == PinDataType::boolean ? 0 : 1)
            << pin.name;
    }
}

TEST_P(Choice, SkipsWhatTheHostWillNotGive) {
    control.set("Items", u"a,b");
    control.set("Context Items", u"a");
    control.open({100, 40});
    control.desktop->supplies.exhausted = true;
    EXPECT_THAT(control.draw().texts(), IsEmpty());
    control.click({5, 5});
    EXPECT_EQ(control.graphics->render(control.desktop->asHost()), 0);
    EXPECT_EQ(control.drawnObject->fillContextMenu(0, 0, control.desktop->asHost()), 0);
    EXPECT_EQ(control.drawnObject->fillContextMenu(0, 0, nullptr), 0);
}

} // namespace
