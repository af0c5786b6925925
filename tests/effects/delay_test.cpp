/*
 * Plays clicks, ramps and steps through the delay and all-pass modules and checks what comes out
 * and when. Line builds a module whose Max Delay is a given number of samples; impulseResponse
 * plays a click into it and gives the output from that moment on, so that an index is a delay. The
 * buffer holds one sample more than the longest delay. The SettleWatch tests look at when the
 * output is reported as no longer streaming, which takes a buffer's length without change.
 */
#include "tests/support/allocations.h"
#include "tests/support/testing.h"

#include <complex>

namespace {

/// At this rate a power-of-two number of samples is an exact number of seconds.
constexpr AudioSettings exactRate{.sampleRate = 1024, .blockSize = 64};

/// A line whose longest delay is so many samples.
struct Line : AudioRig {
    explicit Line(float samples, const char* module = "Dravo-Delay") : AudioRig(module, exactRate) {
        setLongest(samples);
    }

    void setLongest(float samples) { set("Max Delay", samples / exactRate.sampleRate); }

    /// Streams a click from now on.
    Samples impulseResponse(int64_t length) {
        const int64_t start = time();
        stream("Signal", Samples{1});
        run(length);
        return slice(output("Out"), start);
    }
};

using Sounds = std::map<int64_t, float>;

Sounds soundsIn(const Samples& samples) {
    Sounds sounds;
    for (int64_t i = 0; i < std::ssize(samples); ++i)
        if (samples[i] != 0)
            sounds[i] = samples[i];
    return sounds;
}

TEST(Delay, EchoArrivesAfterTheChosenFractionOfTheLine) {
    struct Case {
        float longest, delayTime;
        int64_t arrival;
    };
    // The delay is cut to whole samples and kept between 1 and the longest: 10.9 gives 10, -1 and
    // 0 give 1, infinity gives 128. A length that is zero, negative, NaN or far too large leaves a
    // delay of 1.
    for (auto [longest, delayTime, arrival] :
         {Case{128, -1, 1},
          {128, 0, 1},
          {128, 0.5f, 64},
          {128, 10.9f / 128, 10},
          {128, 1, 128},
          {128, infinity, 128},
          {100.7f, 1, 100},
          {0, 1, 1},
          {-5, 1, 1},
          {notANumber, 1, 1},
          {3e9f, 1, 1},
          // Taken as no change, so the tap stays on the sample that is about to be overwritten.
          {128, -6.5791326f, 129}}) {
        SCOPED_TRACE(testing::Message() << longest << " x " << delayTime);
        Line delay(longest);
        delay.set("Delay Time", delayTime);
        EXPECT_EQ(soundsIn(delay.impulseResponse(300)), (Sounds{{arrival, 1}}));
    }
}

TEST(Delay, InterpolatesBetweenTheTwoNearestSamples) {
    Line delay(16);
    delay.set("Interpolate", true);
    delay.set("Delay Time", 10.25f / 16);
    delay.run(7); // So that the taps wrap round.
    EXPECT_EQ(soundsIn(delay.impulseResponse(50)), (Sounds{{10, 0.75f}, {11, 0.25f}}));
}

// A ramp read at a moving delay is the ramp less that delay, whatever the fraction.
TEST(Delay, FollowsTheDelayTimeSampleBySampleAndKeepsItThroughANaN) {
    // Quarter steps from 3 to 12.75 are exact in a float, so the outputs can be compared for
    // equality.
    const auto delayAt = [](int64_t i) { return 3 + static_cast<float>(i % 40) * 0.25f; };
    Line delay(16);
    delay.set("Interpolate", true);
    delay.stream("Signal", counting);
    delay.stream("Delay Time",
                 [&](int64_t i) { return i % 7 == 6 ? notANumber : delayAt(i) / 16; });
    delay.run(200);
    // The first 16 samples are left out, since the line is not yet full. At a NaN the delay of the
    // sample before holds: sample 20 uses that of sample 19.
    for (int64_t i = 16; i < 200; ++i)
        ASSERT_EQ(delay.output("Out")[i], counting(i) - delayAt(i % 7 == 6 ? i - 1 : i)) << i;
}

TEST(Delay, FeedbackScalesEachEchoWithoutLimit) {
    Line delay(16);
    delay.set("Feedback", -2.f);
    EXPECT_EQ(soundsIn(delay.impulseResponse(70)), (Sounds{{16, 1}, {32, -2}, {48, 4}, {64, -8}}));
}

TEST(AllPass, PassesEveryFrequencyAtFullLevel) {
    Line allPass(8, "Dravo-All Pass");
    allPass.set("Coefficient", 0.5f);
    const Samples response = allPass.impulseResponse(400);
    EXPECT_EQ(soundsIn(slice(response, 0, 20)), (Sounds{{0, -0.5f}, {8, 0.75f}, {16, 0.375f}}));

    // Each sum is the spectrum of the response at one frequency, and its size must be 1. Within
    // 400 samples the echoes halve about fifty times, so the part cut off is negligible.
    for (const double radiansPerSample : {0.0, 0.1, 0.77, 2.0, 3.1}) {
        std::complex<double> sum;
        for (int32_t i = 0; i < 400; ++i)
            sum += std::polar(1.0, radiansPerSample * i) * static_cast<double>(response[i]);
        EXPECT_NEAR(std::abs(sum), 1, 1e-6);
    }
}

TEST(Delay, DisablingSilencesSleepsAndForgetsTheLine) {
    Line delay(128);
    delay.stream("Signal", counting);
    delay.set("Enable", false, 200);
    delay.run(400);
    EXPECT_TRUE(delay.isAsleep());
    EXPECT_EQ(delay.reports("Out").back(), (StreamingReport{200, false}));

    // The ramp goes on at sample 400 and comes out 128 later, at 528. Nothing that went in earlier
    // may be heard.
    delay.set("Enable", true);
    delay.run(130);
    EXPECT_FALSE(delay.isAsleep());
    EXPECT_THAT(slice(delay.output("Out"), 200, 528), Each(0));
    EXPECT_EQ(delay.output("Out")[528], counting(400));
}

TEST(Delay, AResizeKeepsTheSamplesAndTheDelayWithinTheNewLine) {
    Line delay(64);
    delay.impulseResponse(60);
    // The first click still has 4 of its 64 samples to go. In the longer line the delay stays at
    // 64; in the one of 16 it is cut to 16.
    delay.setLongest(256);
    EXPECT_EQ(soundsIn(delay.impulseResponse(190)), (Sounds{{4, 1}, {64, 1}}));
    delay.setLongest(16); // The write position lies beyond this.
    EXPECT_EQ(soundsIn(delay.impulseResponse(100)), (Sounds{{16, 1}}));
}

// A moving tap that missed the end of the line would write on beyond it.
TEST(Delay, ALineMayShrinkToExactlyItsWritePosition) {
    Line delay(32);
    delay.run(17);
    delay.setLongest(16); // 17 samples.
    delay.set("Delay Time", 0.5f);
    EXPECT_EQ(soundsIn(delay.impulseResponse(100)), (Sounds{{8, 1}}));
}

TEST(Delay, TakesFourBytesASampleAndMakesDoWhenItCannotHaveThem) {
    Line delay(1024);
    // A line of 1024 takes 1025 * 4 = 4100 bytes, which this refuses, and without a buffer the
    // output is silent.
    const auto refuseLines = [](size_t bytes, int32_t) { return bytes > 4000; };
    {
        const AllocationWatch watch(*delay.library, refuseLines);
        EXPECT_THAT(delay.impulseResponse(2000), Each(0));
    }
    {
        const AllocationWatch watch(*delay.library);
        for (const float longest : {256.f, 260.f}) {
            delay.setLongest(longest);
            delay.run(1);
        }
        EXPECT_EQ(watch.bytes, (257 + 261) * 4u);
    }
    const AllocationWatch watch(*delay.library, refuseLines);
    // Refused the longer line, the module keeps the one of 260, and half of that is 130.
    delay.setLongest(4096);
    delay.set("Delay Time", 0.5f);
    EXPECT_EQ(soundsIn(delay.impulseResponse(300)), (Sounds{{130, 1}}));
}

TEST(SettleWatch, RestsOnTheLastOutputOneLineAfterItStopsChanging) {
    for (const float level : {0.f, 0.25f}) {
        AudioRig delay("Dravo-Delay", {.blockSize = 256});
        delay.set("Max Delay", 0.001f); // 49 samples, so the block still begins with the loud ones.
        delay.stream("Signal", [](int64_t) { return 0.8f; });
        // The new level comes out from sample 304 on. The 49 samples without change are over at
        // 353, inside a block, so the report comes with the next block, at 512.
        delay.set("Signal", level, 256);
        delay.run(1024);
        EXPECT_THAT(slice(delay.output("Out"), 256 + 48), Each(level));
        EXPECT_EQ(delay.reports("Out").back(), (StreamingReport{512, false}));
        EXPECT_FALSE(delay.isAsleep());
    }
}

TEST(SettleWatch, WaitsForExactlyALineOfSamplesWithinTheTolerance) {
    struct Case {
        float step;
        int64_t settlesAt;
    };
    // The step comes out at sample 16, the last of the 17 that a first watch needs.
    for (auto [step, settlesAt] : {Case{1e-6f, 17}, {1.1e-6f, 16 + 17}, {notANumber, 17}}) {
        AudioRig delay("Dravo-Delay", {.sampleRate = 1024, .blockSize = 1});
        delay.set("Max Delay", 16 / 1024.f);
        delay.set("Signal", step);
        delay.run(50);
        EXPECT_EQ(delay.reports("Out").back(), (StreamingReport{settlesAt, false})) << step;
        EXPECT_THAT(delay.output("Out").back(), testing::NanSensitiveFloatEq(step));
    }
}

TEST(SettleWatch, LetsEveryEchoOfAClickThrough) {
    AudioRig delay("Dravo-Delay");
    delay.set("Max Delay", 0.25f);
    delay.set("Feedback", 0.9f);
    delay.stream("Signal", Samples{1});
    delay.set("Signal", 0.f, 1);
    // Between two echoes lie 11999 silent samples, fewer than the 12001 that the watch waits for,
    // so no gap ends the output early.
    delay.run(int64_t{68} * 12000);
    // 0.9^65 is the last power above -60 dB.
    EXPECT_EQ(std::ranges::count_if(delay.output("Out"), [](float x) { return x > 0.001f; }), 66);
}

TEST(SettleWatch, AnyPinEventStartsItAfreshAndAStreamingInputEndsIt) {
    Line delay(16);
    delay.set("Interpolate", true, 200);
    delay.stream("Signal", Samples{1}, 400);
    delay.run(600);
    // The watch needs 17 samples and reports at the next block of 64: a start at 0 ends at 64, one
    // at 200 ends at 256. From 400 on the signal streams, and no end follows.
    EXPECT_EQ(delay.reports("Out"),
              (Reports{{0, true}, {0, true}, {64, false}, {200, true}, {256, false}, {400, true}}));
    EXPECT_EQ(soundsIn(delay.output("Out")), (Sounds{{416, 1}}));
}

} // namespace
