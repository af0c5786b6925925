/*
 * Compares the CPU time of the project's own code with a yardstick and prints one ratio per row.
 * `main` takes the command-line flags and calls `compare`, which registers two benchmarks for each
 * entry of `rows`, runs them through a `MedianReporter` and divides the medians it kept. The two
 * sides meet only by name, `/ours` and `/yardstick`, so registration and lookup must build the
 * same strings. Every benchmark prepares its input first and passes just the repeated work to
 * `timeBlocks`.
 */
#include "scope/fft.h"
#include "testhost/audio_rig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>

#include <benchmark/benchmark.h>
#include <kiss_fftr.h>
#include <stk/DelayL.h>

// Each row times one block of a module, through its built library, and one block of a well-known
// way to do the same. Both sides read the same samples from buffers that they cannot see through.

namespace {

using testhost::AudioRig;
using Samples = std::vector<float>;

constexpr int32_t blockSize = 256;
constexpr float lineLength = 48000; // One second.
constexpr int32_t fftSize = 4096;

/// Between `low` and `high`.
Samples noise(float low, float high, size_t count = blockSize) {
    // The fixed seed makes equal calls return equal samples, so both sides of a row get the same
    // input without sharing a buffer.
    std::mt19937 generator(1);
    std::uniform_real_distribution<float> distribution(low, high);
    Samples samples(count);
    std::ranges::generate(samples, [&] { return distribution(generator); });
    return samples;
}

/// As a fraction of the line.
Samples delayTimes(bool modulated) {
    // 0.3123 of the 48000-sample line is 14990.4 samples, so the read falls between two samples
    // and needs interpolation. Modulation adds one sine cycle per block, 0.0005 * 48000 = 24
    // samples either way.
    Samples times(blockSize, 0.3123f);
    for (size_t i = 0; modulated && i < times.size(); ++i)
        times[i] += 0.0005f * std::sin(static_cast<float>(i) * 6.2831855f / blockSize);
    return times;
}

template <class Block>
void timeBlocks(benchmark::State& state, const Block& block) {
    for ([[maybe_unused]] const auto iteration : state) {
        block();
        // Counts as a read and write of all memory that has escaped, so the compiler must finish
        // the block's stores in every iteration. A local buffer such as `out` in `stkLine` is
        // covered because `DoNotOptimize` let its address escape.
        benchmark::ClobberMemory();
    }
}

void timeModule(benchmark::State& state, AudioRig& rig) {
    // The first block runs outside the timed loop, so what only it has to do is not measured.
    rig.run(blockSize);
    timeBlocks(state, [&] { rig.repeatBlock(); });
}

void ourLine(benchmark::State& state, const char* module, const char* gainPin, bool modulated) {
    AudioRig rig(module);
    rig.set("Interpolate", true);
    rig.stream("Signal", noise(-1, 1));
    rig.stream("Delay Time", delayTimes(modulated));
    rig.set(gainPin, 0.5f);
    timeModule(state, rig);
}

template <bool allPass, bool modulated>
void stkLine(benchmark::State& state) {
    const Samples in = noise(-1, 1);
    const Samples times = delayTimes(modulated);
    const Samples gain(blockSize, 0.5f);
    Samples out(blockSize);
    benchmark::DoNotOptimize(out.data());

    stk::DelayL line(times[0] * lineLength, static_cast<unsigned long>(lineLength));
    timeBlocks(state, [&] {
        for (int32_t i = 0; i < blockSize; ++i) {
            if constexpr (modulated)
                line.setDelay(times[i] * lineLength);
            // The delayed sample must be read before `tick` stores the new one, because the
            // feedback makes the stored value depend on it.
            const stk::StkFloat delayed = line.nextOut();
            // With gain 0.5, input 0.4 and a delayed sample of 0.2, 0.5 is written. The all-pass
            // then puts out 0.2 - 0.5 * 0.5 = -0.05, the plain delay 0.2.
            const stk::StkFloat written = delayed * gain[i] + in[i];
            line.tick(written);
            out[i] = static_cast<float>(allPass ? delayed - gain[i] * written : delayed);
        }
    });
}

void ourSaturate(benchmark::State& state) {
    AudioRig rig("Dravo-Saturate");
    rig.stream("Signal", noise(-1, 1));
    rig.stream("Drive", noise(-0.2f, 0.3f));
    timeModule(state, rig);
}

void librarySaturate(benchmark::State& state) {
    const Samples in = noise(-1, 1);
    const Samples drive = noise(-0.2f, 0.3f);
    Samples out(blockSize);
    benchmark::DoNotOptimize(out.data());
    // Drive is in tenths per doubling of the gain, from a base of 2: drive 0.1 gives 2^(1 + 1) =
    // 4, and the range used here runs from 2^-1 = 0.5 to 2^4 = 16.
    timeBlocks(state, [&] {
        for (int32_t i = 0; i < blockSize; ++i)
            out[i] = std::tanh(std::exp2(drive[i] * 10.f + 1.f) * in[i]) * 0.5f;
    });
}

void ourSongPhase(benchmark::State& state) {
    AudioRig rig("Dravo-Song Phase");
    timeModule(state, rig);
}

void ourBarCount(benchmark::State& state) {
    AudioRig rig("Dravo-Bar Count");
    rig.set("Gate", 1.f);
    timeModule(state, rig);
}

void ourArp(benchmark::State& state) {
    AudioRig rig("Dravo-Arp");
    for (int32_t note = 1; note <= 4; ++note)
        rig.set("Note " + std::to_string(note), 0.1f * static_cast<float>(note));
    rig.set("Note Count", 4.f);
    rig.set("Octaves", 3);
    rig.set("Up-Down", true);
    timeModule(state, rig);
}

/// It works in place, so its time includes fetching a fresh input.
void ourFft(benchmark::State& state) {
    const Samples in = noise(-1, 1, fftSize);
    // One element longer than the transform, since the samples are laid down from index 1 while
    // `realFft` gets the start of the buffer.
    Samples data(fftSize + 1);
    timeBlocks(state, [&] {
        std::ranges::copy(in, data.begin() + 1);
        realFft(data.data(), fftSize, 1);
    });
}

void kissFft(benchmark::State& state) {
    const Samples in = noise(-1, 1, fftSize);
    // A real input of 4096 samples has 2049 distinct bins, from zero frequency up to and including
    // half the sample rate.
    std::vector<kiss_fft_cpx> out(fftSize / 2 + 1);
    // With no memory passed in, the library allocates the plan by `malloc`, hence `std::free`. It
    // is built outside the timed loop.
    const std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan(
        kiss_fftr_alloc(fftSize, 0, nullptr, nullptr), std::free);
    timeBlocks(state, [&] { kiss_fftr(plan.get(), in.data(), out.data()); });
}

struct Row {
    std::string name;
    void (*ours)(benchmark::State&);
    void (*yardstick)(benchmark::State&);
};

std::vector<Row> rows() {
    using benchmark::State;
    // Also the yardstick of the rows without a counterpart of their own. Their ratio tells the
    // cost in units of one plain delay line, not against another way to do the same.
    const auto steadyLine = stkLine<false, false>;
    return {
        {"delay", [](State& s) { ourLine(s, "Dravo-Delay", "Feedback", false); }, steadyLine},
        {"delay-modulated", [](State& s) { ourLine(s, "Dravo-Delay", "Feedback", true); },
         stkLine<false, true>},
        {"all-pass", [](State& s) { ourLine(s, "Dravo-All Pass", "Coefficient", false); },
         stkLine<true, false>},
        {"saturate", ourSaturate, librarySaturate},
        {"song-phase", ourSongPhase, steadyLine},
        {"bar-count", ourBarCount, steadyLine},
        {"arp", ourArp, steadyLine},
        {"fft-4096", ourFft, kissFft},
    };
}

/// Prints the medians, and keeps them.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repeated runs are reported singly and then as aggregates; all but the median are
            // dropped here.
            if (run.aggregate_name == "median") {
                // `function_name` is the bare registered name, without the suffixes for
                // repetitions and minimum time, so `compare` can look it up.
                medians[run.run_name.function_name] = run.GetAdjustedCPUTime();
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    std::map<std::string, double> medians;
};

void add(const std::string& name, void (*function)(benchmark::State&)) {
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library owns what it registers.
    benchmark::RegisterBenchmark(name.c_str(), function)->Repetitions(15)->MinTime(0.05);
}

void compare() {
    for (const Row& row : rows()) {
        add(row.name + "/ours", row.ours);
        add(row.name + "/yardstick", row.yardstick);
    }

    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::map<std::string, double>& medians = reporter.medians;
    std::cout << std::endl;
    // A benchmark filter on the command line can leave out one side of a row, and then no ratio is
    // printed. Medians of 80 and 100 print 0.80: below 1, ours is the faster.
    for (const Row& row : rows())
        if (medians.contains(row.name + "/ours") && medians.contains(row.name + "/yardstick"))
            std::printf("%s %.2f\n", row.name.c_str(),
                        medians.at(row.name + "/ours") / medians.at(row.name + "/yardstick"));
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // `Initialize` has already removed the flags it knows, so whatever remains is an error and
    // exits with 2; an exception exits with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    try {
        compare();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << '\n';
        return 1;
    }
}
