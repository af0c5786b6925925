/*
 * Streams a signal and a drive through the effect and compares what comes out. The expected values
 * describe a gain of 2^(10 * drive), clamped at both ends, followed by a curve that levels off at
 * a half. The last case checks streaming reports and sleep instead of samples.
 */
#include "tests/support/testing.h"

namespace {

Samples saturate(const Samples& input, const Samples& drive) {
    AudioRig rig("Dravo-Saturate");
    rig.stream("Signal", input);
    rig.stream("Drive", drive);
    rig.run(std::ssize(input));
    return rig.output("Out");
}

TEST(Saturate, SmallSignalsDoubleForEachTenthOfDrive) {
    Samples input;
    Samples drive;
    for (int32_t step = -1000; step <= 1269; ++step) {
        drive.push_back(static_cast<float>(step) / 100);
        // The input shrinks as the gain grows, so the product stays near 2^-12, where the curve is
        // still straight: drive 1 gives 2^-22 * 2^10.
        input.push_back(std::exp2(-10 * drive.back() - 12));
    }
    // An input of 2^-139 is itself only good to 1 part in 1000.
    const Samples out = saturate(input, drive);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i] / (input[i] * std::exp2(10.0 * drive[i])), 1, 1.1e-4) << drive[i];

    const Samples tiny(4, 0x1p-40f);
    EXPECT_THAT(saturate(tiny, {-0.1f, 0, 0.1f, 1}),
                ElementsAre(0x1p-41f, 0x1p-40f, 0x1p-39f, 0x1p-30f));
}

TEST(Saturate, FollowsItsCurveAndIsFlatBeyondTheKnees) {
    const Samples input{0.5f,  -0.5f, 1,        1.5f,      1.5001f,
                        -1.5f, 1e30f, infinity, -infinity, notANumber};
    // With u = 2x these values follow u(27 + u^2) / (27 + 9u^2) / 2, so x = 1 gives 31/63 and x =
    // 1.5 gives 0.5.
    EXPECT_THAT(saturate(input, {}),
                Pointwise(FloatEq(), Samples{14 / 36.f, -14 / 36.f, 31 / 63.f, 0.5f, 0.5f, -0.5f,
                                             0.5f, 0.5f, -0.5f, -0.5f}));
}

TEST(Saturate, NeverPassesAHalfJustInsideTheKnees) {
    Samples input;
    for (float x = 1.5f; input.size() < 100000; x = std::nextafter(x, 0.f))
        input.insert(input.end(), {x, -x});
    const Samples out = saturate(input, {});
    EXPECT_EQ(std::ranges::max(out), 0.5f);
    EXPECT_EQ(std::ranges::min(out), -0.5f);
}

TEST(Saturate, TheGainStopsAtBothEnds) {
    // At 12.8 the gain would be 2^128, past the float range, and an infinite gain would turn the
    // zero input into NaN.
    for (const float drive : {12.7f, 12.75f, 12.8f, 20.f, 30.f, 1e30f, infinity})
        EXPECT_THAT(saturate({0, 1e-9f, -1e-9f}, Samples(3, drive)), ElementsAre(0, 0.5f, -0.5f))
            << drive;
    // The lowest gain is 2^-127, so 2^100 comes out as 2^-27. A NaN drive ends there too.
    for (const float drive : {-12.7f, -1e30f, -infinity, notANumber})
        EXPECT_NEAR(saturate({0x1p100f}, {drive})[0], 0x1p-27f, 0x1p-40f) << drive;
}

TEST(Saturate, StreamsWhileEitherInputDoesAndSleepsOtherwise) {
    for (const char* pin : {"Signal", "Drive"}) {
        AudioRig rig("Dravo-Saturate");
        rig.run(256);
        EXPECT_TRUE(rig.isAsleep());
        rig.stream(pin, counting, 300);
        rig.run(1000);
        EXPECT_FALSE(rig.isAsleep());
        EXPECT_EQ(rig.reports("Out"), (Reports{{0, true}, {0, false}, {300, true}}));
    }
}

} // namespace
