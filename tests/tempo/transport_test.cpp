/*
 * Runs the song position, song phase and bar count modules in a simulated host and checks them
 * sample by sample. A test queues pin values at given sample times, runs the rig, then compares
 * the output buffers, the streaming reports (sample time, then whether the signal moves) and
 * whether the module fell asleep. The expected numbers rest on a rig that starts at 48 kHz and a
 * tempo of 120, and on outputs scaled to a tenth.
 */
#include "tests/support/testing.h"

namespace {

TEST(SongPosition, CopiesEachInputAndReportsOnlyTheOutputThatStepped) {
    AudioRig rig("Dravo-Song Position");
    rig.set("Running", true);
    rig.set("Position", 8.f, 300);
    rig.set("Running", false, 400);
    rig.run(1024);
    EXPECT_THAT(rig.output("Tempo Out"), Each(FloatEq(12)));
    EXPECT_THAT(slice(rig.output("Running Out"), 0, 400), Each(1));
    EXPECT_THAT(slice(rig.output("Running Out"), 400), Each(0));
    EXPECT_THAT(slice(rig.output("Position Out"), 0, 300), Each(0));
    EXPECT_THAT(slice(rig.output("Position Out"), 300), Each(FloatEq(0.8f)));
    EXPECT_EQ(rig.reports("Tempo Out"), (Reports{{0, true}, {0, false}}));
    EXPECT_EQ(rig.reports("Position Out"), (Reports{{0, true}, {0, false}, {300, false}}));
    EXPECT_TRUE(rig.isAsleep());
}

TEST(SongPosition, AnOutputWhoseInputNeverCameKeepsItAwake) {
    // Running is then left without a value, so its output stays at the streaming report of the
    // start, and that one output is enough to keep the module awake.
    AudioRig rig("Dravo-Song Position", {.sendsInitialValues = false});
    rig.set("Tempo", 90.f);
    rig.set("Position", 1.f);
    rig.run(1024);
    EXPECT_EQ(rig.reports("Running Out"), (Reports{{0, true}}));
    EXPECT_FALSE(rig.isAsleep());
}

TEST(SongPhase, GainsATenthABeatAnywhereInTheSongEvenWhenStopped) {
    for (const float beat : {16.f, 100.f, 700.f, 1280.f, 20000.f}) {
        AudioRig rig("Dravo-Song Phase");
        rig.set("Position", beat);
        // The last sample lies 48000 steps after the first, which is one second or two beats at
        // 120, hence the gain of 0.2.
        rig.run(48001);
        const Samples& phase = rig.output("Phase Out");
        EXPECT_EQ(phase.front(), beat * 0.1f);
        EXPECT_FLOAT_EQ(phase.back(), beat * 0.1f + 0.2f) << beat;
        EXPECT_FALSE(rig.isAsleep());
    }
}

TEST(SongPhase, OnlyNewNumbersMoveThePhaseOrChangeItsSpeed) {
    AudioRig rig("Dravo-Song Phase", {.sampleRate = 2}); // A beat a sample.
    rig.set("Position", 0.f, 1);
    rig.set("Position", 10.f, 2);
    rig.set("Position", 10.f, 3);
    rig.set("Position", notANumber, 4);
    rig.set("Tempo", notANumber, 4);
    rig.set("Tempo", 240.f, 5);
    rig.set("Running", true, 5);
    rig.set("Tempo", 0.f, 6);
    rig.run(7);
    // The 0 at sample 1 is no change, so the phase goes on to 0.2. The 10 at sample 2 jumps it to
    // 1, the repeated 10 and the NaNs let it run on, 240 doubles the step to 0.2, and a tempo of 0
    // holds it at 1.4.
    EXPECT_THAT(rig.output("Phase Out"),
                Pointwise(FloatEq(), Samples{.1f, .2f, 1, 1.1f, 1.2f, 1.4f, 1.4f}));
    EXPECT_THAT(rig.output("Position Out"), ElementsAre(0, 0, 1, 1, 1, 1, 1));
    EXPECT_THAT(rig.output("Tempo Out"), ElementsAre(12, 12, 12, 12, 12, 24, 0));
    EXPECT_THAT(rig.output("Running Out"), ElementsAre(0, 0, 0, 0, 0, 1, 1));
    EXPECT_EQ(rig.reports("Running Out"), (Reports{{0, true}, {0, false}, {5, false}}));
    EXPECT_EQ(rig.reports("Tempo Out").back(), (StreamingReport{6, false}));
    EXPECT_EQ(rig.reports("Position Out").back(), (StreamingReport{4, false}));
    EXPECT_THAT(rig.reports("Phase Out"), Each(testing::Field(&StreamingReport::streaming, true)));
}

TEST(BarCount, GainsATenthABar) {
    AudioRig rig("Dravo-Bar Count");
    rig.set("Gate", 1.f);
    rig.run(int64_t{4} * 96000);
    // The count rises before the sample is written, so the first bar of 96000 samples is complete
    // at index 95999.
    EXPECT_FLOAT_EQ(rig.output("Bars").front(), 0.1f / 96000);
    EXPECT_FLOAT_EQ(rig.output("Bars")[96000 - 1], 0.1f);
    EXPECT_FLOAT_EQ(rig.output("Bars").back(), 0.4f);
}

TEST(BarCount, AClosedGateResetsItAndATempoOfZeroHoldsIt) {
    AudioRig rig("Dravo-Bar Count", {.sampleRate = 0.5f}); // A bar a sample.
    rig.stream("Gate", {1, 0.01f, 0, 1, notANumber, -1, 1, 1, 1});
    rig.set("Tempo", 60.f, 5); // Gone again before the gate opens.
    rig.set("Tempo", notANumber, 6);
    rig.set("Tempo", 0.f, 8);
    rig.run(9);
    // A NaN on the gate counts as open at sample 4 and -1 as closed at sample 5. The NaN tempo at
    // sample 6 brings back the starting rate; at 60 the gain would be 0.05.
    EXPECT_THAT(rig.output("Bars"),
                Pointwise(FloatEq(), Samples{.1f, .2f, 0, .1f, .2f, 0, .1f, .2f, .2f}));
}

TEST(BarCount, SleepsOnlyOnAStaticGateOfZero) {
    using Case = std::pair<float, bool>;
    for (auto [gate, sleeps] : {Case{0, true}, {notANumber, true}, {1, false}, {-1, false}}) {
        AudioRig rig("Dravo-Bar Count");
        rig.set("Gate", gate);
        rig.run(512);
        EXPECT_EQ(rig.isAsleep(), sleeps) << gate;
        EXPECT_EQ(rig.reports("Bars").back().streaming, !sleeps) << gate;
    }

    AudioRig rig("Dravo-Bar Count");
    // These zeros are streamed, so the module has to stay awake through them to catch the opening
    // at sample 2000.
    rig.stream("Gate", [](int64_t i) { return i < 2000 ? 0.f : 1.f; });
    rig.run(3000);
    EXPECT_TRUE(rig.reports("Bars").back().streaming);
    EXPECT_FLOAT_EQ(rig.output("Bars").back(), 1000 * 0.1f / 96000);
}

} // namespace
