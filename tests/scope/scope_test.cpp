/*
 * Runs ZR-Scope in blocks of 100 samples and checks which stretches of 1600 samples it sends as
 * captures, and when. After a capture comes a hold-off, then a wait for Signal A to rise from 0 or
 * below, which a timeout cuts short. Further tests cover static inputs, sleep, and the empty blob
 * that clears the display of a voice.
 */
#include "tests/support/testing.h"

namespace {

/// In blocks of 100 the first capture ends with sample 1599, and at 48 kHz the hold-off with 3299.
struct Scope : AudioRig {
    explicit Scope(int32_t hostFlag = 0, bool sendsInitialValues = true, float sampleRate = 48000)
        : AudioRig("ZR-Scope", {sampleRate, 100, hostFlag, sendsInitialValues}) {}

    std::vector<SentValue> captures(const char* pin) const {
        std::vector<SentValue> all = sent(pin);
        // Empty blobs clear a display and are no captures.
        std::erase_if(all, [](const SentValue& one) { return one.value.size() == 0; });
        return all;
    }
};

TEST(Scope, TheSecondCaptureStartsOnARiseOrAfterTheTimeout) {
    struct Case {
        const char* what;
        Signal trigger;
        int64_t start;
        float sampleRate = 48000;
    };
    // At 48 kHz the hold-off and the timeout last 1700 samples each: 1600 + 1700 + 1700 = 5000. At
    // 24 kHz they last 900 each, which gives 3400. The rise at 3299 falls on the last sample of
    // the hold-off and does not count. In the last case the signal turns low only at 4800, and
    // that must not start the timeout afresh.
    for (const auto& [what, trigger, start, sampleRate] : std::vector<Case>{
             {"a rise", [](int64_t i) { return i < 3456 ? -1.f : 1.f; }, 3456},
             {"0 arms", [](int64_t i) { return i == 3410 || i == 3411 ? 0.f : 1.f; }, 3412},
             {"a NaN arms", [](int64_t i) { return i == 3410 ? notANumber : 1.f; }, 3411},
             {"in the hold-off", [](int64_t i) { return i == 3298 ? 0.f : 1.f; }, 5000},
             {"never high", [](int64_t) { return 0.f; }, 5000},
             {"half the rate", [](int64_t) { return 0.f; }, 1600 + 900 + 900, 24000},
             {"one timeout for both", [](int64_t i) { return i < 4800 ? 1.f : 0.f; }, 5000}}) {
        SCOPED_TRACE(what);
        Scope scope(0, true, sampleRate);
        scope.stream("Signal A", trigger);
        // Each sample tells its own position, so the capture itself shows where it started.
        scope.stream("Signal B", counting);
        scope.run(7000);

        const SentValue second = scope.captures("Capture B").at(1);
        const auto b = second.value.as<Samples>();
        const auto a = scope.captures("Capture A").at(1).value.as<Samples>();
        ASSERT_THAT(b, SizeIs(1600));
        for (int64_t i = 0; i < 1600; ++i) {
            ASSERT_EQ(b[i], counting(start + i));
            ASSERT_EQ(a[i], trigger(start + i));
        }
        // For a start at 3456 the last sample is 5055, in the block that starts at 5000.
        EXPECT_EQ(second.time, (start + 1599) / 100 * 100); // The start of the run that fills it.
    }
}

TEST(Scope, AStaticChannelIsSentTwiceAndWithBothStaticItSleeps) {
    Scope scope;
    scope.stream("Signal B", counting);
    scope.run(21000);
    EXPECT_THAT(scope.captures("Capture A"), SizeIs(2));
    // With no rise in A, captures start at 0, 5000, 10000 and 15000. The one from 20000 would need
    // samples up to 21599.
    EXPECT_THAT(scope.captures("Capture B"), SizeIs(4));
    EXPECT_FALSE(scope.isAsleep());

    scope.set("Signal B", 0.5f);
    scope.run(20000);
    EXPECT_THAT(scope.captures("Capture A"), SizeIs(2));
    EXPECT_THAT(scope.captures("Capture B"), SizeIs(6));
    EXPECT_TRUE(scope.isAsleep());
}

TEST(Scope, AnyEventRearmsAnInputThatHasNeverHadOneOfItsOwn) {
    // Without initial values, Signal B gets no event at all in this test.
    Scope scope(0, false);
    scope.set("Signal A", 0.f);
    scope.set("Level", 1.f, 20000);
    scope.run(40000);
    // Signal A has had an event of its own, so the one for Level does not rearm it. Signal B has
    // not, and is sent twice more.
    EXPECT_THAT(scope.captures("Capture A"), SizeIs(2));
    EXPECT_THAT(scope.captures("Capture B"), SizeIs(4));
}

TEST(Scope, ALevelOfZeroOrLessClearsOneVoiceOfSeveral) {
    struct Case {
        int32_t hostFlag;
        float level;
        bool clears;
    };
    for (auto [hostFlag, level, clears] : {Case{2, 0, true},
                                           {1, -1, true},
                                           {1, 0.1f, false},
                                           {1, notANumber, false},
                                           {0, 0, false}}) {
        Scope scope(hostFlag);
        scope.stream("Signal A", sine(100));
        // The time lies inside a block, and the clearing must carry exactly this time and not that
        // of the block's start.
        scope.set("Level", level, 2050);
        scope.run(10000);
        EXPECT_EQ(scope.sent("Multi Voice").back().value.as<bool>(), hostFlag != 0);
        EXPECT_FALSE(scope.isAsleep());
        for (const char* pin : {"Capture A", "Capture B"}) {
            const SentValue last = scope.sent(pin).back();
            // Signal A goes on until 10000, so the empty blob stays the last only if no capture
            // follows it while the level is low. NaN is not zero or less, and a single voice is
            // not cleared at all.
            EXPECT_EQ(last.value.size() == 0 && last.time == 2050, clears) << level;
        }

        scope.stream("Signal B", counting); // The level stays low, and does not clear again.
        scope.run(10000);
        // 1600 floats of 4 bytes.
        EXPECT_EQ(scope.sent("Capture B").back().value.size(), 6400);
    }
}

} // namespace
