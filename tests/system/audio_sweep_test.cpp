/*
 * Runs audio modules at several sample rates and block lengths and examines what they put out.
 * Dice choose pin values and event times, `scheduleEvents` queues them on a rig by absolute time,
 * and `run` then cuts the span into blocks until that time is reached. Events must be queued
 * before the run that covers them. Outputs are read back as one recording, so the checks need not
 * know where the blocks were cut.
 */
#include "tests/support/allocations.h"
#include "tests/system/sweep.h"

namespace {

// A marker, not a length: `run` then draws each block from 1 to 700 samples, and `settingsFor`
// announces 700 as the block length.
constexpr int32_t randomLengths = 0;
constexpr std::array blockLengths{1, 17, 256, 4096, randomLengths};
constexpr std::array sampleRates{8000.f, 44100.f, 47952.05f, 192000.f, 768000.f};

/// An event on one of these may allocate, in `onPinsChanged`.
bool sizesABuffer(const PinDescription& pin) {
    return pin.name == "Enable" || pin.name == "Max Delay" || pin.name == "FFT Size";
}

// Draws 1 to 300 values from the pin's range up front and repeats them, each held for 1 or 100
// samples. With a hold of 100, samples 0 to 99 read `loop[0]` and 100 to 199 read `loop[1]`.
// Nothing is drawn while the rig runs, so the signal is the same however the blocks fall.
Signal noise(const PinDescription& pin, Dice& dice) {
    Samples loop(dice.between(1, 300));
    std::ranges::generate(loop, [&] { return dice.uniform(pin.low, pin.high); });
    return [loop, hold = dice.oneOf<int64_t>({1, 100})](int64_t i) {
        return loop[i / hold % std::ssize(loop)];
    };
}

struct AudioSweep : Sweep {
    AudioSettings settingsFor(float sampleRate, int32_t blockLength) {
        // The last setting is drawn, so each call moves the fixture's dice on.
        return {sampleRate, blockLength == randomLengths ? 700 : blockLength, dice.between(0, 1)};
    }

    void run(AudioRig& rig, int32_t blockLength, int64_t end) {
        while (rig.time() < end) {
            const int32_t length =
                blockLength == randomLengths ? dice.between(1, 700) : blockLength;
            // The last block is shortened to stop exactly at `end`: from 1 to 12000 in blocks of
            // 256, 46 whole blocks leave one of 223.
            rig.runBlock(static_cast<int32_t>(std::min<int64_t>(length, end - rig.time())));
        }
    }

    /// Ordinary events at random times from now until `end`.
    void scheduleEvents(AudioRig& rig, Dice& script, int64_t end,
                        const std::function<bool(const PinDescription&)>& isLeftAlone,
                        bool onlyStreams = false) const {
        // A step of 0 puts two events at the same time. A pin that is left alone still uses up its
        // step, so the time moves on.
        for (int64_t time = rig.time(); time < end; time += script.between(0, 600)) {
            const PinDescription pin = script.oneOf(pins(PinDirection::in));
            if (isLeftAlone(pin))
                continue;
            // With `onlyStreams` the coin is not tossed and an audio pin gets a new stream each
            // time. Otherwise about half of its events are plain values.
            if (pin.type == PinDataType::audio && (onlyStreams || script.oneIn(2)))
                rig.stream(pin.name, noise(pin, script), time);
            else
                rig.set(pin.name, script.ordinary(pin), time);
        }
    }

    std::vector<std::string_view> audioOutputs() const {
        std::vector<std::string_view> names;
        for (const PinDescription& pin : pins(PinDirection::out))
            if (pin.type == PinDataType::audio)
                names.push_back(pin.name);
        return names;
    }
};

INSTANTIATE_TEST_SUITE_P(Every, AudioSweep, Sweep::modules(Sweep::isAudioSide), Sweep::nameOf);

// Keeps out modules without an audio output, for which the comparison between block lengths would
// have nothing to compare.
bool hasAudioOutput(const ModuleDescription& module) {
    return std::ranges::any_of(module.pins, [](const PinDescription& pin) {
        return pin.type == PinDataType::audio && pin.direction == PinDirection::out;
    });
}

// A type of its own because googletest ties each list of parameters to a suite name, and this
// suite runs on fewer modules.
struct AudioOutputSweep : AudioSweep {};

INSTANTIATE_TEST_SUITE_P(Every, AudioOutputSweep, Sweep::modules(hasAudioOutput), Sweep::nameOf);

// Leaves no pin alone, so events may also reach the pins that size a buffer.
bool none(const PinDescription& /*pin*/) {
    return false;
}

// A report holds from its time until the next one, or until the end of the output. With a static
// report at 0 and a streaming one at 100, samples 0 to 99 must equal sample 0 and the rest are
// free. A NaN in a static stretch of two samples or more counts as a change, since it differs from
// itself.
void expectStaticStretchesAreConstant(const Samples& out, const Reports& reports) {
    for (size_t i = 0; i < reports.size(); ++i) {
        const int64_t end = i + 1 < reports.size() ? reports[i + 1].time : std::ssize(out);
        for (int64_t time = reports[i].time; !reports[i].streaming && time < end; ++time)
            if (out[time] != out[reports[i].time])
                FAIL() << "Static from " << reports[i].time << ", but changed at " << time;
    }
}

// The rig itself checks that inputs stay untouched and that nothing is written beyond the block.
TEST_P(AudioSweep, OrdinaryInputGivesFiniteOutputHonestReportsAndNoAllocation) {
    for (const float sampleRate : sampleRates) {
        for (const int32_t blockLength : blockLengths) {
            SCOPED_TRACE(testing::Message() << sampleRate << " Hz in blocks of " << blockLength);
            AudioRig rig(module.identifier, settingsFor(sampleRate, blockLength));
            for (const PinDescription& pin : pins(PinDirection::in))
                rig.set(pin.name, dice.ordinary(pin));
            // One sample takes in the initial values, buffer sizes included, before allocations
            // are counted.
            run(rig, blockLength, 1);
            {
                const AllocationWatch watch(*rig.library);
                // Events stop at 6000 but the run goes on to 12000, so the watch also covers the
                // time in which the outputs settle.
                scheduleEvents(rig, dice, 6000, sizesABuffer);
                run(rig, blockLength, 12000);
                EXPECT_EQ(watch.count, 0);
            }
            // The watch has ended, so pins that size a buffer may now change too. Events start at
            // the rig's present time, 12000.
            scheduleEvents(rig, dice, 18000, none);
            run(rig, blockLength, 24000);

            for (const std::string_view pin : audioOutputs()) {
                SCOPED_TRACE(pin);
                EXPECT_TRUE(
                    std::ranges::all_of(rig.output(pin), [](float x) { return std::isfinite(x); }));
                expectStaticStretchesAreConstant(rig.output(pin), rig.reports(pin));
            }
        }
    }
}

TEST_P(AudioOutputSweep, StreamingInputGivesTheSameSamplesHoweverTheBlocksAreCut) {
    const auto isRandomMode = [](const PinDescription& pin) { return pin.name == "Random"; };
    for (const float sampleRate : sampleRates) {
        // Drawn once for each rate, so that all block lengths at that rate replay one script.
        const auto scriptSeed = static_cast<uint32_t>(dice.between(0, int32Max));
        std::map<std::string_view, Samples> firstCut;
        for (const int32_t blockLength : blockLengths) {
            AudioRig rig(module.identifier, settingsFor(sampleRate, blockLength));
            // A fresh generator from the same seed gives each cut the same events. `settingsFor`
            // draws from the fixture's dice instead, so its drawn setting may differ between cuts
            // and must not change the samples.
            Dice script(scriptSeed);
            for (const PinDescription& pin : pins(PinDirection::in)) {
                if (pin.type == PinDataType::audio)
                    rig.stream(pin.name, noise(pin, script));
                else if (!isRandomMode(pin))
                    rig.set(pin.name, script.ordinary(pin));
            }
            // All audio events are streams here, and the whole script is queued before the first
            // block runs.
            scheduleEvents(rig, script, 10000, isRandomMode, true);
            run(rig, blockLength, 10000);

            // `emplace` stores the samples of the first block length and afterwards returns the
            // stored ones, so later cuts are compared with the first. The comparison is exact, in
            // length and in each sample, and a NaN would fail it.
            for (const std::string_view pin : audioOutputs())
                EXPECT_TRUE(firstCut.emplace(pin, rig.output(pin)).first->second == rig.output(pin))
                    << pin << " at " << sampleRate << " Hz in blocks of " << blockLength;
        }
    }
}

TEST_P(AudioSweep, HostileInputStillFillsEveryBlock) {
    for (int32_t round = 0; round < 25; ++round) {
        // 25 rounds over five rates give each rate five turns.
        AudioRig rig(module.identifier, settingsFor(sampleRates[round % 5], randomLengths));
        // Refuses requests of more than 1 MiB, so a huge size taken from a hostile value meets a
        // failed allocation. The rig is made before the watch and so is not affected.
        const AllocationWatch scarceMemory(*rig.library,
                                           [](size_t bytes, int32_t) { return bytes > 1 << 20; });
        for (int32_t block = 0; block < 60; ++block) {
            const PinDescription pin = dice.oneOf(module.pins);
            const bool isInput = pin.direction == PinDirection::in;
            // Ordinary values are mixed in so that hostile ones also meet a module in a working
            // state. Output pins fall through to the last branch and get a raw pin event as well.
            if (isInput && dice.oneIn(3))
                rig.set(pin.name, dice.ordinary(pin));
            else if (isInput && pin.type == PinDataType::audio && dice.oneIn(2))
                rig.set(pin.name, dice.hostileFloat());
            else if (isInput && pin.type == PinDataType::audio)
                rig.stream(pin.name, [loop = Samples{dice.hostileFloat(), dice.hostileFloat()}](
                                         int64_t i) { return loop[i / 50 % 2]; });
            else
                rig.inject({dice.between(0, 700), BlockEventType::pinValue, pin.id,
                            dice.hostile(pin.type).bytes});

            // Adds a second event to each block, with a time, type and pin that need not make
            // sense and bytes that need not fit.
            rig.inject({dice.oneOf<int32_t>({int32Min, -1, 0, 700, int32Max}),
                        BlockEventType{dice.between(99, 105)}, dice.hostilePinId(),
                        dice.hostile(pin.type).bytes});
            // About one block in twenty is empty. The others stay within the 700 samples announced
            // in the settings.
            rig.runBlock(dice.oneIn(20) ? 0 : dice.between(1, 700));
        }
        // Asks only that the samples were written: after hostile input they need not be finite.
        for (const std::string_view pin : audioOutputs())
            EXPECT_TRUE(std::ranges::none_of(rig.output(pin), AudioRig::isUnwritten)) << pin;
    }
}

} // namespace
