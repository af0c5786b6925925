/*
 * Throws random calls at graphical modules and expects them to survive. Each step goes through
 * `doAnything`, which either sends a pin value or performs one action drawn from a list, so calls
 * come in no fixed order and may precede initialization or arrangement. State left by one step,
 * such as an open menu or exhausted supplies, carries over to the next steps of the same rig. One
 * test adds release with a menu possibly open, the other adds failing allocations.
 */
#include "tests/support/allocations.h"
#include "tests/system/sweep.h"

namespace {

/// Drives an object through its bare interfaces, so that a failure code is no error.
struct GuiSweep : Sweep {
    // The coordinates are drawn apart, each hostile one time in eight, so 15 points in 64 have at
    // least one hostile coordinate.
    Point anyPoint() {
        const auto coordinate = [&] {
            return dice.oneIn(8) ? dice.hostileFloat() : dice.uniform(-20, 120);
        };
        return {coordinate(), coordinate()};
    }

    void sendAnyValue(GuiRig& gui) {
        const PinDescription pin = dice.oneOf(module.pins);
        const Value value = dice.oneIn(2) ? dice.ordinary(pin) : dice.hostile(pin.type);
        // Zero is listed three times so that it comes up in three of eight draws.
        gui.inject(dice.oneIn(10) ? dice.hostilePinId() : pin.id, value,
                   dice.oneOf<int32_t>({0, 0, 0, 1, 127, 128, -1, int32Max}));
    }

    // Needs `gui.graphics`, which `doAnything` has checked. The result of the render is ignored,
    // but even one that fails must leave as many clips popped as pushed.
    static void draw(GuiRig& gui) {
        const Picture picture = record(gui.desktop->supplies, {}, [&](gmpi::IMpUnknown* context) {
            gui.graphics->render(context);
        });
        EXPECT_EQ(picture.all(Call::pushClip).size(), picture.all(Call::popClip).size());
        for (const DrawCall& call : picture.calls)
            for (const Point point : call.points)
                if (!std::isfinite(point.x) || !std::isfinite(point.y))
                    FAIL() << "A path has a point that is not finite.";
    }

    void doAnything(GuiRig& gui) {
        // An object without graphics gets nothing but pin values. The others get one in about half
        // of the steps.
        if (!gui.graphics || dice.oneIn(2)) {
            sendAnyValue(gui);
            return;
        }
        const auto side = [&] { return dice.oneOf<float>({0, 1, 2, 22, 31, 100, 100, 1700}); };
        const Rect rect{0, 0, side(), side()};
        Size desired;
        // The actions capture locals by reference, which is sound because the chosen one runs
        // before this call returns. Drawing is listed twice to make it likelier. Exhausted
        // supplies stay so until that action is drawn again, so later drawings have to cope with
        // them.
        const std::vector<std::function<void()>> actions{
            [&] { gui.graphics->arrange(&rect); },
            [&] { draw(gui); },
            [&] { draw(gui); },
            [&] { gui.object->initialize(); },
            [&] {
                gui.graphics->measure({dice.hostileFloat(), rect.bottom}, &desired);
            },
            [&] { gui.graphics->hitTest(anyPoint()); },
            [&] { gui.press(anyPoint(), dice.between(int32Min, int32Max)); },
            [&] { gui.movePointer(anyPoint()); },
            [&] { gui.release(anyPoint()); },
            [&] {
                // The rectangle is drawn anew in each step, so this corner need not match the size
                // last arranged.
                gui.drag({rect.right - 5, 0}, anyPoint());
            },
            [&] {
                gui.click({0, 0});
            },
            [&] { gui.toolTip(); },
            [&] { gui.contextMenu(); },
            [&] { gui.pickFromContextMenu(dice.hostilePinId()); },
            [&] { gui.desktop->supplies.exhausted = dice.oneIn(4); },
            [&] { closeAnyMenu(gui); }};
        dice.oneOf(actions)();
    }

    void closeAnyMenu(GuiRig& gui) {
        // The menus belong to the desktop and not to the object, so one can still be answered
        // after the object is closed.
        if (!gui.desktop->menus.empty())
            dice.oneOf(gui.desktop->menus)->pick(dice.hostilePinId());
    }
};

INSTANTIATE_TEST_SUITE_P(Every, GuiSweep, Sweep::modules(std::not_fn(Sweep::isAudioSide)),
                         Sweep::nameOf);

TEST_P(GuiSweep, SurvivesHostileCallsInAnyOrderAndItsReleaseAtAnyMoment) {
    for (int32_t round = 0; round < 30; ++round) {
        GuiRig gui(module.identifier);
        for (int32_t step = 0; step < 150; ++step)
            doAnything(gui);
        // From here a menu may outlive its object, and the answer sent next must do no harm. The
        // first round also runs the message loop, where anything still pending would arrive.
        gui.close();
        closeAnyMenu(gui);
        if (round == 0) {
            EXPECT_EQ(runMessageLoop(120), 0);
        }
    }
}

TEST_P(GuiSweep, SurvivesAllocationsThatFail) {
    int32_t refusals = 0;
    for (int32_t round = 0; round < 20; ++round) {
        // Made before the watch, so its creation is never refused.
        GuiRig gui(module.identifier);
        // Never twice running: on Windows the run-time library allocates in order to throw.
        const AllocationWatch watch(gui.library,
                                    [&, quietUntil = 0](size_t, int32_t index) mutable {
                                        // A refusal at index 7 sets `quietUntil` to 19, so 8 to 18
                                        // are granted and the next chance of a refusal comes at
                                        // 19.
                                        const bool refused = index >= quietUntil && dice.oneIn(3);
                                        quietUntil = refused ? index + 12 : quietUntil;
                                        refusals += refused ? 1 : 0;
                                        return refused;
                                    });
        for (int32_t step = 0; step < 150; ++step)
            doAnything(gui);
    }
    // Without a single refusal the test would have passed without trying anything.
    EXPECT_GT(refusals, 0);
}

} // namespace
