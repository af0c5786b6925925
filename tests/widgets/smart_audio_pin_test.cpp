/*
 * Runs a smart audio pin inside a small module on a simulated host and checks the samples it
 * writes and the streaming changes it reports. A test schedules actions at sample times; the
 * fixture turns each into a trigger event, on which the module runs the next action and so changes
 * the pin in the middle of a block. The ramps cover linear, smoothstep and adaptive curves, then
 * pulses. The last test steps the underlying linear ramp directly.
 */
#include "host/audio/module_base.h"
#include "tests/support/testing.h"
#include "widgets/linear_ramp.h"
#include "widgets/smart_audio_pin.h"

namespace {

/// Runs the next action of a test at each event.
struct Owner : MpBase2 {
    Owner() {
        registerPin(pinTrigger);
        registerPin(pinOut);
        setBlockFunction(&Owner::processSamples);
    }

    // The map is sorted by time, so its first entry belongs to this event. Taking it out first
    // keeps the function alive while it runs. An event without a scheduled action would call
    // through an empty node.
    void onPinsChanged() override { actions.extract(actions.begin()).mapped()(); }

    void processSamples(int32_t sampleFrames) {
        // Starts from true on each call, so the flag tells whether the pin moved during this
        // stretch and not in an earlier one.
        allStatic = true;
        pinOut.process(blockPosition(), sampleFrames, allStatic);
    }

    BoolInPin pinTrigger;
    SmartAudioPin pinOut;
    std::map<int64_t, std::function<void()>> actions;
    bool allStatic = true;
};

/// The pin has run its first block by time 10.
struct SmartPin : testing::Test {
    // The event alone matters: the trigger is set to true again and again. A second action for the
    // same time replaces the first.
    void at(int64_t time, std::function<void()> action) {
        owner->actions[time] = std::move(action);
        rig.set("Trigger", true, time);
    }

    void setAt(int64_t time, float value) {
        at(time, [this, value] { pin.setValue(value); });
    }

    // The time is absolute. The returned reference goes on to show samples of later runs, which
    // the pulse test relies on.
    const Samples& runUntil(int64_t time) {
        rig.run(time - rig.time());
        return rig.output("Out");
    }

    /// Without those of processing start and the first block.
    Reports reports() const { return {rig.reports("Out").begin() + 2, rig.reports("Out").end()}; }

    // Members are initialised in the order of declaration: pin and rig both use owner, so it has
    // to come first.
    Ref<Owner> owner = makeRef<Owner>();
    SmartAudioPin& pin = owner->pinOut;
    AudioRig rig{{"Owner",
                  ModuleKind::Audio,
                  "",
                  {{0, "Trigger", PinDirection::in, PinDataType::boolean},
                   {1, "Out", PinDirection::out, PinDataType::audio}}},
                 owner,
                 {.blockSize = 64}};
};

TEST_F(SmartPin, StartsStaticAndRampsLinearly) {
    setAt(10, 1);
    const Samples& out = runUntil(64);
    EXPECT_FALSE(owner->allStatic);
    EXPECT_THAT(slice(out, 0, 10), Each(0));
    // The first step already shows in the sample of the change, so sample 10 is 1/40 and sample 49
    // reaches 1. The static report follows at 50.
    for (int32_t k = 1; k <= 40; ++k)
        EXPECT_NEAR(out[9 + k], k / 40.0, 1e-6);
    EXPECT_THAT(slice(out, 50), Each(1));
    EXPECT_EQ(rig.reports("Out"), (Reports{{0, true}, {0, false}, {10, true}, {50, false}}));

    runUntil(128);
    EXPECT_TRUE(owner->allStatic && rig.isAsleep());
}

TEST_F(SmartPin, JumpsBeforeItsFirstBlockAndWhenToldTo) {
    // Before the first block there is nothing to ramp from, so the value is there at once. Setting
    // the same value at 10 and 20 yields no report.
    setAt(0, 1);
    setAt(10, 1);
    at(20, [&] { pin.setValueInstant(1); });
    at(30, [&] { pin.setValueInstant(2); });
    const Samples& out = runUntil(64);
    EXPECT_THAT(slice(out, 0, 30), Each(1));
    EXPECT_THAT(slice(out, 30), Each(2));
    EXPECT_EQ(reports(), (Reports{{30, false}}));
}

TEST_F(SmartPin, AValueSetBeforeProcessingStartsStillTurnsStatic) {
    pin.setValue(0.5f);
    EXPECT_THAT(runUntil(200), Each(0.5f));
    EXPECT_TRUE(rig.isAsleep());
}

TEST_F(SmartPin, ANewValueRestartsOrStopsARunningRamp) {
    pin.setTransitionSamples(4);
    setAt(10, -8);
    setAt(12, -8);
    setAt(14, -6);
    // Towards -8 the step is -2. Setting -8 again at 12 restarts from -4 with four samples to go,
    // so the step falls to -1. At 14 the new target is where the ramp already stands, so it stops.
    EXPECT_THAT(slice(runUntil(16), 10), ElementsAre(-2, -4, -5, -6, -6, -6));
    EXPECT_EQ(reports(), (Reports{{10, true}, {12, true}, {14, false}}));
}

TEST_F(SmartPin, ASmoothstepFollowsTheCubicAndEndsOnTheTarget) {
    struct Case {
        int32_t curve;
        float length;
        int32_t samples;
    };
    // Curve numbers 1 and 7 both give the smoothstep. A length of 40.5 arrives after 40 samples,
    // with x still divided by 40.5, and a negative length takes one sample.
    for (auto [curve, length, samples] : {Case{1, 40, 40}, {7, 40.5f, 40}, {1, -3, 1}}) {
        const int64_t start = rig.time() + 40;
        const float from = pin.currentValue();
        pin.setCurveType(curve);
        pin.setTransitionSamples(length);
        setAt(start, from + 2);

        const Samples& out = runUntil(start + 60);
        for (int32_t k = 1; k < samples; ++k) {
            const double x = k / static_cast<double>(length);
            EXPECT_NEAR(out[start + k - 1], from + 2 * (3 * x * x - 2 * x * x * x), 1e-5);
        }
        EXPECT_THAT(slice(out, start + samples - 1), Each(from + 2));
        // The sample that reaches the target already counts as static, one sample earlier than for
        // the linear ramp.
        EXPECT_EQ(reports().back(), (StreamingReport{start + samples - 1, false}));
    }
}

TEST_F(SmartPin, AnAdaptiveRampSpeedsUpWhileValuesKeepComingAndSlowsDownAtRest) {
    pin.setCurveType(SmartAudioPin::curveAdaptive);
    runUntil(10);
    // Runs a single sample and returns its step. The ramp is therefore still moving at the next
    // call, unless fromRest first stops it at 0. The action runs before this call returns, so it
    // may hold its locals by reference.
    const auto rateOfNextRamp = [&](bool fromRest) {
        const float from = fromRest ? 0 : pin.currentValue();
        at(rig.time(), [&] {
            if (fromRest)
                pin.setValueInstant(0);
            pin.setValue(from + 1);
        });
        return runUntil(rig.time() + 1).back() - from;
    };
    // The length starts from 720 samples, 15 ms. A ramp from rest slows the rate by a factor of
    // 0.9, and one that interrupts another speeds it up by 1.05.
    EXPECT_NEAR(rateOfNextRamp(true), 0.9 / 720, 1e-8);
    EXPECT_NEAR(rateOfNextRamp(false), 0.9 * 1.05 / 720, 1e-8);

    // From 0.9 / 720 it takes about 58 steps of 1.05 to reach 1 / 48, and some 37 steps of 0.9
    // lead from there down to 1 / 2400, so 100 are enough to settle at either limit.
    for (int32_t i = 0; i < 100; ++i)
        rateOfNextRamp(false);
    EXPECT_NEAR(rateOfNextRamp(false) * 48, 1.025, 0.025); // 1 ms, overshot by 5 % at most.
    for (int32_t i = 0; i < 100; ++i)
        rateOfNextRamp(true);
    EXPECT_NEAR(rateOfNextRamp(true) * 2400, 0.95, 0.05); // 50 ms, undershot by 10 % at most.
}

TEST_F(SmartPin, ARampTooSmallToMoveOrToANaNArrivesAtOnce) {
    pin.setCurveType(SmartAudioPin::curveLinear);
    setAt(0, 0.5f);
    setAt(10, 0.50001f);
    setAt(30, notANumber);
    // A ramp that started from NaN would stay NaN, so the value after it has to arrive at once as
    // well.
    setAt(40, 1);
    const Samples& out = runUntil(200);
    EXPECT_THAT(slice(out, 10, 30), Each(0.50001f));
    EXPECT_THAT(slice(out, 40), Each(1));
    EXPECT_EQ(reports().at(1), (StreamingReport{10, false}));
    EXPECT_TRUE(rig.isAsleep());
}

TEST_F(SmartPin, APulseFallsToZeroAndTheNextRampStartsFromThere) {
    at(10, [&] { EXPECT_EQ(pin.startPulse(1), 40); });
    const Samples& out = runUntil(64);
    EXPECT_EQ(pin.currentValue(), 0);
    setAt(100, 1);
    runUntil(101);
    EXPECT_THAT(slice(out, 10, 50), Each(1));
    EXPECT_THAT(slice(out, 50, 100), Each(0));
    // 1/40 shows that the ramp began at 0. Had it begun at the height of the pulse, it would be at
    // its target already.
    EXPECT_EQ(out[100], 0.025f);
    EXPECT_EQ(reports(), (Reports{{10, false}, {50, false}, {64, false}, {100, true}}));
}

TEST_F(SmartPin, ALongPulseKeepsItsModuleAwake) {
    // 10 + 310 = 320, five blocks of 64. The output is static for most of that time, so the pin
    // itself has to keep the module awake until the fall.
    pin.setTransitionSamples(310); // To the very end of a block.
    at(10, [&] { pin.startPulse(2); });
    const Samples& out = runUntil(640);
    EXPECT_THAT(slice(out, 10, 320), Each(2));
    EXPECT_THAT(slice(out, 320), Each(0));
    EXPECT_EQ(reports(), (Reports{{10, false}, {320, false}}));
    EXPECT_TRUE(rig.isAsleep() && pin.currentValue() == 0);
}

TEST(LinearRamp, StepsToItsTargetAndStaysThere) {
    LinearRamp ramp;
    // The ramp keeps its value and length between calls, so each sequence starts where the last
    // one ended.
    const auto stepsTo = [&](float target, size_t count) {
        ramp.setTarget(target);
        Samples steps(count);
        std::ranges::generate(steps, [&] { return ramp.step(); });
        return steps;
    };
    EXPECT_THAT(stepsTo(3, 2), ElementsAre(3, 3));
    ramp.setLength(4);
    ramp.reset(0);
    EXPECT_THAT(stepsTo(1, 5), ElementsAre(0.25, 0.5, 0.75, 1, 1));
    // The ramp leaves from 1, and (-1 - 1) / 4 gives steps of -0.5.
    EXPECT_THAT(stepsTo(-1, 2), ElementsAre(0.5, 0));
    ramp.setLength(-2);
    EXPECT_THAT(stepsTo(0.5f, 1), ElementsAre(0.5));
    ramp.setLength(720);
    // 0.00001 / 720 is about 1.4e-8, less than half the distance between floats just above 0.5.
    // Adding it would change nothing, so the ramp jumps.
    EXPECT_THAT(stepsTo(0.50001f, 1), ElementsAre(0.50001f));
}

} // namespace
