/*
 * Plays signals into ZR-Analyse and checks the spectra it sends: their values, their times, and
 * whether it sleeps afterwards. A blob for size N holds N / 2 powers and then the sample rate.
 * Each test sets up an Analyser, runs it for a number of samples and reads what was sent.
 */
#include "tests/support/allocations.h"
#include "tests/support/testing.h"

namespace {

struct Analyser : AudioRig {
    explicit Analyser(int32_t fftSize, AudioSettings audio = {}) : AudioRig("ZR-Analyse", audio) {
        set("FFT Size", fftSize);
    }

    /// Without the empty blob of processing start.
    std::vector<SentValue> spectra() const {
        std::vector<SentValue> all = sent("Spectrum");
        // Needs at least one sent value, since erasing from an empty vector is undefined.
        all.erase(all.begin());
        return all;
    }

    std::vector<int64_t> spectrumTimes() const {
        std::vector<int64_t> times;
        for (const SentValue& spectrum : spectra())
            times.push_back(spectrum.time);
        return times;
    }
};

TEST(Analyse, AStaticInputGivesTwoSpectraAndThenSleep) {
    Analyser analyser(1024, {.sampleRate = 44100});
    analyser.set("Signal", 0.5f);
    analyser.run(30000);
    EXPECT_TRUE(analyser.isAsleep());
    ASSERT_THAT(analyser.spectra(), SizeIs(2));

    // The window spreads a constant c over bins 0 and 1, each with the power (c N / 4)².
    Samples expected(513);
    // With c = 0.5 and N = 1024, c N / 4 is 128. The 513 floats are 512 bins and the rate.
    expected[0] = expected[1] = 128 * 128;
    expected.back() = 44100;
    for (const SentValue& spectrum : analyser.spectra())
        EXPECT_THAT(spectrum.value.as<Samples>(), Pointwise(FloatNear(0.02f), expected));

    analyser.set("Signal", 0.25f);
    analyser.run(30000);
    ASSERT_THAT(analyser.spectra(), SizeIs(4));
    EXPECT_NEAR(analyser.spectra()[2].value.as<Samples>()[0], 64 * 64, 0.02);
}

// Four blocks of recording, then the nineteen that it takes to pass 4800 samples.
TEST(Analyse, RecordsAndWaitsInTurnUntilTwoSpectraAfterTheInputStops) {
    Analyser analyser(1024);
    analyser.stream("Signal", sine(64));
    analyser.inject({100, BlockEventType::pinValue, 99}); // Splits the first block, no more.
    analyser.set("Signal", 0.f, int64_t{60} * 256);
    analyser.run(int64_t{200} * 256);
    // 19 * 256 = 4864 is the first whole number of blocks past 4800, so spectra come 4 + 19 = 23
    // blocks apart. The input stops at block 60, during the wait after block 49, which leaves the
    // recordings that end in blocks 72 and 95.
    EXPECT_THAT(analyser.spectrumTimes(),
                ElementsAre(3 * 256, 26 * 256, 49 * 256, 72 * 256, 95 * 256));
    EXPECT_TRUE(analyser.isAsleep());
}

TEST(Analyse, EverySizeThatArrivesRestartsTheRecording) {
    for (const int32_t size : {128, 1024, 2048}) {
        Analyser analyser(1024);
        analyser.stream("Signal", [](int64_t i) { return i < 700 ? 1.f : 0.f; });
        // The signal drops to 0 at this same sample, so a power above 0 would betray samples kept
        // from before the restart.
        analyser.set("FFT Size", size, 700);
        analyser.run(4000);
        // Sent at the start of the block in which the recording ends.
        EXPECT_THAT(analyser.spectrumTimes(), ElementsAre((700 + size - 1) / 256 * 256));
        const auto blob = analyser.spectra().at(0).value.as<Samples>();
        EXPECT_THAT(slice(blob, 0, size / 2), Each(0));
        EXPECT_THAT(blob, SizeIs(size / 2 + 1));
    }
}

TEST(Analyse, RoundsSizesUpAndSendsNothingForThoseItCannotUse) {
    using Case = std::pair<int32_t, int32_t>;
    for (auto [size, floats] : {Case{100, 65},
                                {129, 129},
                                {1000, 513},
                                {99, 0},
                                {0, 0},
                                {-1024, 0},
                                {int32Max, 0},
                                {1 << 20, 0}}) {
        SCOPED_TRACE(size);
        Analyser analyser(size);
        // 1 << 20 floats take exactly 4 MiB, so a buffer of that size is refused.
        const AllocationWatch watch(*analyser.library,
                                    [](size_t bytes, int32_t) { return bytes >= 4 << 20; });
        analyser.run(size == 1 << 20 ? size + 256 : 10000);
        // Sizes are in bytes. With 0 floats, the last value sent is still the empty blob of the
        // start.
        EXPECT_EQ(analyser.sent("Spectrum").back().value.size(), floats * 4);
        EXPECT_EQ(analyser.isAsleep(), floats > 0);
    }
}

} // namespace
