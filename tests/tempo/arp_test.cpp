/*
 * Plays an arpeggiator and compares its pitch and gate with patterns worked out by hand.
 * `HeldChord` sets up the held notes, `play` runs it step by step and reads one pitch from the
 * middle of each, and `runsOf` shortens a gate to levels and durations. Most tests use a rate at
 * which a step is a whole 128 samples, so the expected positions are exact. The first step ends
 * one sample early, at 127, and later borders follow from that.
 */
#include "host/system/random.h"
#include "tests/support/testing.h"

#include <set>

namespace {

using Steps = std::vector<int32_t>;

/// 16 steps a bar at this rate and 120 beats a minute are 128 samples each, exactly; a gap is 10.
constexpr AudioSettings exactRate{.sampleRate = 1024};
constexpr int64_t stepLength = 128;

/// Holds notes 1 to `count`, in a scrambled order. A pitch reads 100 times its octave plus its
/// note.
struct HeldChord : AudioRig {
    explicit HeldChord(int32_t count, AudioSettings audio = exactRate)
        : AudioRig("Dravo-Arp", audio) {
        // Notes 1 to 8 go to inputs 4, 7, 2, 5, 8, 3, 6 and 1. As 3 and 8 share no factor, no
        // input is used twice. A count above 8 fills the eight inputs but is still sent as it is.
        for (int32_t note = 1; note <= std::min(count, 8); ++note)
            set("Note " + std::to_string(note * 3 % 8 + 1), static_cast<float>(note) / 1000);
        set("Note Count", static_cast<float>(count));
    }

    int32_t pitchAt(int64_t time) const {
        // Note 2 is sent as 0.002 and an octave adds 0.1, so note 2 an octave up is 0.102 and
        // reads 102.
        return static_cast<int32_t>(std::lround(output("Pitch").at(time) * 1000));
    }

    Steps play(int64_t count) {
        Steps steps;
        for (int64_t step = 0; step < count; ++step) {
            run(stepLength);
            // Reads 64 samples back, well away from the step's borders, so the missing first
            // sample does not matter.
            steps.push_back(pitchAt(time() - stepLength / 2));
        }
        return steps;
    }
};

/// Each level, and how many samples it lasts.
using Runs = std::vector<std::pair<float, int32_t>>;

Runs runsOf(const Samples& samples) {
    Runs runs;
    for (const float sample : samples) {
        // The samples 0, 0, 1 give the runs {0, 2} and {1, 1}. Each NaN would start a run of its
        // own.
        if (runs.empty() || runs.back().first != sample)
            runs.emplace_back(sample, 0);
        ++runs.back().second;
    }
    return runs;
}

TEST(Arp, WalksTheSortedNotesAndThenTheOctaves) {
    struct Case {
        int32_t notes, octaves;
        bool up, upDown;
        Steps steps;
    };
    // In up-down mode one octave turns at its ends without repeating them. With more octaves the
    // octave turns and the notes keep their direction: two notes over three octaves go 202, 201,
    // 102, 101, 2, 1, 102, 101 and start again. Octave counts below 1 act as 1, and no more than
    // eight notes are walked.
    for (const auto& [notes, octaves, up, upDown, steps] :
         std::vector<Case>{{3, 1, true, false, {1, 2, 3, 1, 2, 3}},
                           {3, 1, false, false, {3, 2, 1, 3, 2, 1}},
                           {3, 1, true, true, {1, 2, 3, 2, 1, 2, 3, 2}},
                           {3, 1, false, true, {3, 2, 1, 2, 3, 2, 1, 2}},
                           {3, 2, true, false, {1, 2, 3, 101, 102, 103, 1}},
                           {2, 2, false, false, {102, 101, 2, 1, 102}},
                           {1, 3, true, true, {1, 101, 201, 101, 1}},
                           {2, 3, false, true, {202, 201, 102, 101, 2, 1, 102, 101, 202}},
                           {6, 1, false, true, {6, 5, 4, 3, 2, 1, 2, 3, 6}}, // Cut at eight steps.
                           {8, 1, true, true, {1, 2, 3, 4, 5, 6, 7, 8, 1}},
                           {20, 1, true, false, {1, 2, 3, 4, 5, 6, 7, 8, 1}},
                           {2, 0, true, false, {1, 2, 1}},
                           {2, int32Min, false, true, {2, 1, 2}},
                           {2, int32Max, true, true, {1, 2, 101, 102}}}) {
        HeldChord arp(notes);
        arp.set("Octaves", octaves);
        arp.set("Up", up);
        arp.set("Up-Down", upDown);
        EXPECT_EQ(arp.play(std::ssize(steps)), steps);
    }
}

// The first sample already carries one sample's advance, so the first step is one sample short.
TEST(Arp, TheGateOpensAfterAGapAndClosesAtItsLength) {
    struct Case {
        float gateLength;
        Runs gate;
    };
    for (const auto& [gateLength, gate] :
         std::vector<Case>{{5, {{0, 10}, {1, 55}, {0, 63}}},
                           {20, {{0, 10}, {1, 111}, {0, 7}}},
                           {0.1f, {{0, 9}, {-1, 1}, {0, 118}}}, // The gap outlasts the gate.
                           {notANumber, {{0, 9}, {-1, 1}, {0, 118}}}}) {
        HeldChord arp(1);
        arp.set("Gate Length", gateLength);
        arp.run(2 * stepLength);
        // The slice runs from 127 to 254, which is the whole second step, so the lengths in each
        // row add up to 128.
        EXPECT_EQ(runsOf(slice(arp.output("Gate"), stepLength - 1, 2 * stepLength - 1)), gate);
    }
}

TEST(Arp, KeepsTimeAtAnOrdinaryRateWithOnlyItsBuiltInSettings) {
    HeldChord arp(3, {.sampleRate = 48000, .sendsInitialValues = false});
    arp.set("Tempo", 120.f);
    arp.set("Steps Per Bar", 16);
    // The tempo that is not a number must leave the pace as it was.
    arp.set("Tempo", notANumber, 100);
    arp.run(96000);
    const Samples& gate = arp.output("Gate");
    for (int64_t step = 0; step < 16; ++step) {
        // Sixteen steps in a bar of 96000 samples are 6000 each, less the one sample of advance.
        // The offsets lie two samples to either side of the gate's opening at 480 and its closing
        // at 5250.
        const int64_t start = step * 6000 - 1;
        EXPECT_THAT(
            (Samples{gate[start + 478], gate[start + 482], gate[start + 5248], gate[start + 5252]}),
            ElementsAre(0, 1, 1, 0));
        EXPECT_EQ(arp.pitchAt(start + 3000), step % 3 + 1);
    }
}

TEST(Arp, ItsPaceFollowsTheStepsPerBarAndEachNewTempo) {
    HeldChord arp(8);
    arp.set("Steps Per Bar", 8);
    // Eight steps a bar last 256 samples each, so `play`, which reads every 128, sees each note
    // twice. Doubling the tempo brings the step back to 128.
    EXPECT_EQ(arp.play(4), (Steps{1, 1, 2, 2}));
    arp.set("Tempo", 240.f);
    EXPECT_EQ(arp.play(4), (Steps{3, 4, 5, 6}));
}

TEST(Arp, RestartsOnlyOnARiseToTenTimesTheNoteCount) {
    using Case = std::pair<Samples, bool>;
    // Three notes put the mark at 30. A rise from 10 straight to 30 does not count, but one that
    // first falls to 0 does. 39 still restarts and infinity does not.
    for (const auto& [restart, restarts] : {Case{{30}, true},
                                            {{39}, true},
                                            {{3}, false},
                                            {{20}, false},
                                            {{10, 30}, false},
                                            {{10, 0, 30}, true},
                                            {{infinity}, false}}) {
        HeldChord arp(3);
        arp.stream("Restart", restart, 150);
        arp.run(200);
        // Sample 199 lies in the second step, so the pitch is 2 unless the restart went back to 1.
        // A restart also closes the gate for 20 samples, and without one it stays open throughout
        // the slice.
        EXPECT_EQ(arp.pitchAt(199), restarts ? 1 : 2) << restart[0];
        EXPECT_EQ(std::ranges::count(slice(arp.output("Gate"), 150), 0.f), restarts ? 20 : 0);
    }
}

TEST(Arp, AHeldRestartActsOnEachFirstNoteAndItsGapOutlastsTheSteps) {
    HeldChord arp(3);
    arp.set("Restart", 30.f);
    arp.set("Note Count", 0.f, 150);
    arp.set("Note Count", 3.f, 160);
    arp.run(200);
    // The held restart does not act again at the second step, so 149 still reads 2. When the count
    // returns at 160 it acts once more and the pattern begins at 1.
    EXPECT_EQ(std::pair(arp.pitchAt(149), arp.pitchAt(160)), std::pair(2, 1));
    EXPECT_EQ(runsOf(slice(arp.output("Gate"), 160)), (Runs{{0, 20}, {1, 20}}));
}

TEST(Arp, TimeStandsStillWhileNoNoteIsHeld) {
    for (const float nothing : {0.f, -1.f, notANumber}) {
        HeldChord arp(3);
        arp.set("Note Count", nothing, stepLength + 20);
        arp.run(1000);
        EXPECT_THAT(slice(arp.output("Pitch"), stepLength + 20), Each(0));
        EXPECT_THAT(slice(arp.output("Gate"), stepLength + 20), Each(0));
        EXPECT_FALSE(arp.reports("Gate").back().streaming || arp.reports("Pitch").back().streaming);
        EXPECT_TRUE(arp.isAsleep());

        arp.set("Note Count", 0.5f); // Active, with the pattern as it was.
        // The notes stop at 148, with 107 samples of the second step left. These are played from
        // 1000, so the readings at 1064, 1192 and 1320 give 2, 3 and 1.
        EXPECT_EQ(arp.play(3), (Steps{2, 3, 1}));
        EXPECT_EQ(runsOf(slice(arp.output("Gate"), 1000, 1020)), (Runs{{0, 10}, {1, 10}}));
    }
}

TEST(Arp, StaysAwakeForAStreamingNoteCountThatStartsAtZero) {
    HeldChord arp(3);
    // The count is zero for eight whole steps but arrives as a stream, so the outputs must go on
    // reporting streaming and the pattern must begin with its first note when the count rises.
    arp.stream("Note Count", [](int64_t i) { return i < 8 * stepLength ? 0.f : 3.f; });
    arp.play(8);
    EXPECT_TRUE(arp.reports("Gate").back().streaming && arp.reports("Pitch").back().streaming);
    EXPECT_EQ(arp.play(3), (Steps{1, 2, 3}));
}

TEST(Arp, ANewNotePlaysAtOnceAndANaNKeepsItsSlot) {
    HeldChord arp(2); // On inputs 4 and 7.
    arp.set("Note 4", notANumber, 10);
    arp.stream("Note 7", [](int64_t i) { return i < 150 ? 0.002f : 0.009f; });
    EXPECT_EQ(arp.play(4), (Steps{1, 9, 1, 9}));
    // The change at 150 falls within the second step and shows in that very sample, without
    // waiting for the next step.
    EXPECT_EQ(std::pair(arp.pitchAt(149), arp.pitchAt(150)), std::pair(2, 9));
}

TEST(Arp, APositionAHairBelowZeroIsTheLastOfTheCycle) {
    for (const bool up : {true, false}) {
        HeldChord arp(3);
        // Moves the position backwards by next to nothing, so it wraps to the end of the cycle:
        // 103 going up over two octaves, 1 going down.
        arp.set("Tempo", -1e-20f);
        arp.set("Octaves", 2);
        arp.set("Up", up);
        EXPECT_EQ(arp.play(1), Steps{up ? 103 : 1});
    }
}

TEST(Arp, RandomModeHoldsEachDrawForAStepAndReachesEveryPitchEvenly) {
    HeldChord arp(3);
    arp.set("Random", true);
    arp.set("Octaves", 2);
    const Steps steps = arp.play(600);

    // This program's own generator starts as that of the freshly loaded library does.
    for (const int32_t pitch : std::span(steps).first(20)) {
        // The octave is drawn before the note from the same generator, so the two lines must keep
        // their order. A draw of 10000 gives 90000 % 32767 = 24466, and 24466 * 2 / 32767 is
        // octave 1. For the note it gives 70000 % 32767 = 4466, and 4466 * 3 / 32767 is 0, the
        // lowest.
        const int32_t octave = randomInteger() * 9 % 32767 * 2 / 32767;
        const int32_t note = randomInteger() * 7 % 32767 * 3 / 32767;
        EXPECT_EQ(pitch, 100 * octave + note + 1);
    }
    EXPECT_THAT(std::set(steps.begin(), steps.end()), ElementsAre(1, 2, 3, 101, 102, 103));
    // 600 steps over six pitches make 100 each on average, with a standard deviation of about 9,
    // so 35 leaves ample room.
    for (const int32_t pitch : {1, 2, 3, 101, 102, 103})
        EXPECT_NEAR(static_cast<double>(std::ranges::count(steps, pitch)), 100, 35);
    // Leaves out the last sample of each 128, which already belongs to the next step.
    for (int64_t step = 0; step < 600; ++step)
        ASSERT_THAT(
            runsOf(slice(arp.output("Pitch"), step * stepLength, (step + 1) * stepLength - 1)),
            SizeIs(1));
}

} // namespace
