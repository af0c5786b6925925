/*
 * Checks how the audio module base cuts a block at its events, calls the module and decides when
 * it may sleep. The fixture puts a logging module into a rig with blocks of 100 samples. Each
 * block's events lead to calls of the pin handler and the block function, both of which write a
 * line to the log and then run a hook that the test has set. Event times given to the rig count
 * from its start, while positions in the log count from the start of the block.
 */
#include "host/audio/module_base.h"
#include "tests/support/testing.h"

namespace {

using Log = std::vector<std::string>;

/// Writes down its calls, and runs what a test gives it inside them.
class Probe : public MpBase2 {
public:
    using MpBase2::setSleepAllowed;

    // Pins are numbered in the order of these calls, which has to match the ids 0 to 4 in
    // describeProbe().
    Probe() {
        registerPin(pinValue);
        registerPin(pinIn);
        registerPin(pinOut);
        registerPin(pinFlag);
        registerPin(pinBlob);
        setBlockFunction(&Probe::processSamples);
    }

    FloatInPin pinValue;
    AudioInPin pinIn;
    AudioOutPin pinOut;
    BoolOutPin pinFlag;
    BlobOutPin pinBlob;

    Log log;
    std::function<void()> inPinsChanged = [] {};
    std::function<void()> inBlock = [] {};

private:
    // Writes the position, then the pins that got an event. The flags are read here because they
    // tell about this one call.
    void onPinsChanged() override {
        log.push_back("pins " + std::to_string(blockPosition()) +
                      (pinValue.wasUpdated() ? " value" : "") +
                      (pinIn.streamingChanged() ? " in" : ""));
        inPinsChanged();
    }

    void processSamples(int32_t sampleFrames) {
        EXPECT_TRUE(isChosen(&Probe::processSamples)); // Also in pre-sleep.
        log.push_back("run " + std::to_string(blockPosition()) + "+" +
                      std::to_string(sampleFrames));
        inBlock();
    }
};

ModuleDescription describeProbe() {
    using enum PinDirection;
    using enum PinDataType;
    return {"Probe",
            ModuleKind::Audio,
            "",
            {{0, "Value", in, real},
             {1, "In", in, audio},
             {2, "Out", out, audio},
             {3, "Flag", out, boolean},
             {4, "Blob", out, blob}}};
}

struct AudioBase : testing::Test {
    /// Runs one block and gives the calls in it.
    Log block() {
        // The exchange leaves the log empty, so the next call returns only its own block.
        rig.runBlock(100);
        return std::exchange(probe->log, {});
    }

    // Has to stand before the rig, whose initializer takes it.
    Ref<Probe> probe = makeRef<GuardedAudioModule<Probe>>();
    AudioRig rig{describeProbe(), probe, {.blockSize = 100}};
};

// Two events at 40 give a single call, and the repeated 2 at 70 still counts as an update. The
// segments add up to the block: 10 + 30 + 30 + 29 + 1.
TEST_F(AudioBase, SplitsTheBlockAtEventsAndTellsWhichPinsGotOne) {
    rig.set("Value", 0.f, 10); // The value that it holds already.
    rig.set("Value", 2.f, 40);
    rig.stream("In", counting, 40);
    rig.set("Value", 2.f, 70);
    rig.set("In", 0.f, 99);
    EXPECT_EQ(block(), (Log{"run 0+10", "pins 10 value in", "run 10+30", "pins 40 value in",
                            "run 40+30", "pins 70 value", "run 70+29", "pins 99 in", "run 99+1"}));
    EXPECT_EQ(probe->pinValue.value(), 2.f);
}

TEST_F(AudioBase, ProcessingStartAnnouncesEveryOutputBeforeThePinsChange) {
    probe->inPinsChanged = [&] { probe->pinOut.reportStreaming(false); };
    rig.set("Value", 1.f);
    block();
    // The first report comes from the start itself, the second from the handler, so the handler
    // has the last word.
    EXPECT_EQ(rig.reports("Out"), (Reports{{0, true}, {0, false}}));
    EXPECT_FALSE(rig.sent("Flag").at(0).value.as<bool>());
    EXPECT_EQ(rig.sent("Blob").at(0).value.size(), 0);
}

TEST_F(AudioBase, ScalarsGoOutOnChangeAndBlobsEveryTime) {
    // Gets the announcements of the start out of the way, so that only what the handler sends is
    // counted.
    block();
    rig.takeSent();
    probe->inPinsChanged = [&] {
        probe->pinFlag.assign(true);
        probe->pinBlob.send({}, 7);
    };
    rig.set("Value", 1.f, 120);
    rig.set("Value", 1.f, 150);
    block();
    ASSERT_THAT(rig.sent("Flag"), SizeIs(1));
    EXPECT_EQ(rig.sent("Flag")[0].time, 120);
    // The offset 7 counts from the start of the block at 100, not from the events at 120 and 150,
    // so both blobs carry 107.
    EXPECT_THAT(rig.sent("Blob"),
                testing::AllOf(SizeIs(2), Each(testing::Field(&SentValue::time, 107))));
}

TEST_F(AudioBase, IgnoresEventsThatFitNoPinAndKeepsOthersInsideTheBlock) {
    using enum BlockEventType;
    const std::vector<std::byte> one = Value(1.f).bytes;
    // In turn: an id past the last pin, a negative id, a boolean for a float pin, a plain value
    // for an audio pin, a value for an output, streaming on a pin that is not audio, and an
    // unknown event type.
    for (const RawEvent& event : std::vector<RawEvent>{{0, pinValue, 5, one},
                                                       {0, pinValue, -1, one},
                                                       {0, pinValue, 0, Value(true).bytes},
                                                       {0, pinValue, 1, one},
                                                       {0, pinValue, 3, Value(true).bytes},
                                                       {0, streamingStarted, 0},
                                                       {0, BlockEventType{77}, 0, one}})
        rig.inject(event);
    EXPECT_EQ(block(), Log{"run 0+100"});

    // Times outside the block are moved to its first or last sample, here 0 and 99, rather than
    // dropped.
    rig.inject({-5, pinValue, 0, one});
    rig.inject({int32Max, pinValue, 0, one});
    EXPECT_EQ(block(), (Log{"pins 0 value in", "run 0+99", "pins 99 value in", "run 99+1"}));
}

TEST_F(AudioBase, SleepsByItselfOneBlockAfterTheLastPinStopsStreaming) {
    probe->inPinsChanged = [&] { probe->pinOut.reportStreaming(false); };
    rig.stream("In", counting);
    // Streaming stops at 250 and a block is 100 long, so the module is still awake at 300 and
    // asleep by 400.
    rig.set("In", 0.f, 250);
    rig.run(300);
    EXPECT_FALSE(rig.isAsleep());
    block();
    EXPECT_TRUE(rig.isAsleep());
    // An empty log shows that neither the handler nor the block function runs during sleep.
    EXPECT_THAT(block(), IsEmpty());
}

TEST_F(AudioBase, EveryStaticReportGivesTheOutputAWholeBlockMore) {
    probe->setSleepAllowed(true);
    // Every run reports again, the last time in the block from 200 to 300, which keeps the module
    // awake until the hook is taken away.
    probe->inBlock = [&] { probe->pinOut.reportStreaming(false, 60); };
    rig.run(300);
    EXPECT_FALSE(rig.isAsleep());
    probe->inBlock = [] {};
    block();
    EXPECT_TRUE(rig.isAsleep());
}

TEST_F(AudioBase, ACountdownThatEndsMidBlockStartsAgainWithThatSegment) {
    probe->setSleepAllowed(true);
    // A short block uses up 30 of the 100 samples, so that the countdown ends inside the next
    // block and not at its edge.
    rig.runBlock(30);
    rig.set("Value", 0.f, 110); // 80 samples in, with 70 to go and 20 left of the block.
    block();
    EXPECT_FALSE(rig.isAsleep());
    rig.runBlock(59);
    EXPECT_FALSE(rig.isAsleep());
    rig.runBlock(1);
    EXPECT_TRUE(rig.isAsleep());
}

TEST_F(AudioBase, ABlockFunctionCanAllowAndForbidSleep) {
    bool allowed = true;
    // The function repeats its answer in every run, and repeating true must not keep the module
    // awake.
    probe->inBlock = [&] { probe->setSleepAllowed(allowed); };
    block();
    allowed = false; // In the very run in which the countdown ends.
    rig.run(300);
    EXPECT_FALSE(rig.isAsleep());
    allowed = true;
    rig.run(200);
    EXPECT_TRUE(rig.isAsleep());
}

TEST_F(AudioBase, AnExceptionBecomesAFailureCode) {
    // The block is processed by a direct call, because the test needs the returned code, and the
    // exception must not leave processBlock.
    probe->inBlock = [] { throw std::bad_alloc(); };
    EXPECT_EQ(probe->processBlock(10, nullptr), gmpi::resultFailure);
}

} // namespace
