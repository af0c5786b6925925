/*
 * Records both inputs in sweeps of 1600 samples, sends finished sweeps to the display as blobs,
 * then waits for the trigger input to rise above zero before the next. Each state is a block
 * function that chooses its successor. When a sweep fills, or the trigger sample turns up part-way
 * through a run, the remaining frames go straight to the next state. One countdown serves the
 * hold-off and, set anew, arming and waiting together. onPinsChanged starts a capture again from
 * the idle state.
 */
#include "scope/scope.h"

#include "host/numbers.h"

namespace {

constexpr int32_t holdOffsPerSecond = 30;

// Sends nothing once the channel's count is used up. A moving input leaves the count alone.
void sendChannel(BlobOutPin& pin, const Capture& capture, const AudioInPin& input,
                 int32_t& channelCount, int32_t blockPosition) {
    if (channelCount <= 0)
        return;
    pin.send(std::as_bytes(std::span(capture)), blockPosition);
    if (!input.inputStreaming())
        --channelCount;
}

} // namespace

int32_t Scope::open() {
    registerPin(pinCaptureA);
    registerPin(pinCaptureB);
    registerPin(pinSignalA);
    registerPin(pinSignalB);
    registerPin(pinLevel);
    registerPin(pinMultiVoice);
    pinCaptureA.reserve(sizeof(Capture));
    pinCaptureB.reserve(sizeof(Capture));

    MpBase::open();
    setBlockFunction(&Scope::processCapture);
    pinMultiVoice.assign(host().queryHostFlag() != 0);
    return gmpi::resultOk;
}

void Scope::onPinsChanged() {
    // An input that turns static during a sweep leaves moving samples in that one; the second
    // sweep holds the static level throughout.
    if (pinSignalA.streamingChanged())
        channelCountA = capturesOfStaticInput;
    if (pinSignalB.streamingChanged())
        channelCountB = capturesOfStaticInput;

    if (isChosen(&Scope::emptyBlockFunction))
        startCapture();
    // Has to follow the restart above: clearTraces chooses the empty block function, which
    // startCapture would replace.
    if (pinLevel.wasUpdated() && host().queryHostFlag() != 0 && pinLevel.value() <= 0.f)
        clearTraces();
    setSleepAllowed(false);
}

void Scope::clearTraces() {
    pinCaptureA.send({}, blockPosition());
    pinCaptureB.send({}, blockPosition());
    setBlockFunction(&Scope::emptyBlockFunction);
}

void Scope::processCapture(int32_t bufferOffset, int32_t sampleFrames) {
    // With 1500 samples captured and a run of 256, this takes 100 and leaves 156 for the state
    // that finishCapture chooses.
    const int32_t take = std::min(sampleFrames, captureLength - capturedCount);
    if (channelCountA > 0)
        std::copy_n(pinSignalA.buffer() + bufferOffset, take, &captureBufferA[capturedCount]);
    if (channelCountB > 0)
        std::copy_n(pinSignalB.buffer() + bufferOffset, take, &captureBufferB[capturedCount]);

    capturedCount += take;
    if (capturedCount < captureLength)
        return;
    finishCapture(bufferOffset);
    runChosen(bufferOffset + take, sampleFrames - take);
}

void Scope::processHoldOff(int32_t /*bufferOffset*/, int32_t sampleFrames) {
    if (countdownEndsAfter(sampleFrames)) {
        triggerCountdown = triggerTimeout();
        setBlockFunction(&Scope::processArm);
    }
}

void Scope::processArm(int32_t bufferOffset, int32_t sampleFrames) {
    const int32_t skipped = framesUntilTriggerInputIs(false, bufferOffset, sampleFrames);
    if (skipped < sampleFrames) {
        setBlockFunction(&Scope::processWaitRise);
        processWaitRise(bufferOffset + skipped, sampleFrames - skipped);
    } else if (countdownEndsAfter(sampleFrames)) {
        // The countdown is below zero by now, so a next run without a rise starts a capture at
        // once. A trigger input that stays positive cannot hold up the display.
        setBlockFunction(&Scope::processWaitRise);
    }
}

void Scope::processWaitRise(int32_t bufferOffset, int32_t sampleFrames) {
    const int32_t skipped = framesUntilTriggerInputIs(true, bufferOffset, sampleFrames);
    if (skipped < sampleFrames) {
        startCapture();
        processCapture(bufferOffset + skipped, sampleFrames - skipped);
    } else if (countdownEndsAfter(sampleFrames)) {
        startCapture();
    }
}

void Scope::startCapture() {
    capturedCount = 0;
    setBlockFunction(&Scope::processCapture);
}

void Scope::finishCapture(int32_t bufferOffset) {
    sendChannel(pinCaptureA, captureBufferA, pinSignalA, channelCountA, bufferOffset);
    sendChannel(pinCaptureB, captureBufferB, pinSignalB, channelCountB, bufferOffset);

    // A static trigger input is not enough to stop: both channels must have sent their last
    // captures too.
    if (channelCountA > 0 || channelCountB > 0 || triggerInput().inputStreaming()) {
        triggerCountdown = holdOffSamples();
        setBlockFunction(&Scope::processHoldOff);
    } else {
        setBlockFunction(&Scope::emptyBlockFunction);
        setSleepAllowed(true);
    }
    capturedCount = 0;
}

// 1600 samples at 48000 Hz, 1470 at 44100 Hz.
int32_t Scope::holdOffSamples() const {
    return truncated(querySampleRate()) / holdOffsPerSecond;
}

bool Scope::countdownEndsAfter(int32_t sampleFrames) {
    // Ends below zero, not at it: 1600 samples in runs of 64 take 26 runs, not 25.
    triggerCountdown -= sampleFrames;
    return triggerCountdown < 0;
}

/// All of the run when no sample is so. A sample that is not a number is not above zero.
int32_t Scope::framesUntilTriggerInputIs(bool aboveZero, int32_t bufferOffset,
                                         int32_t sampleFrames) {
    const float* samples = triggerInput().buffer() + bufferOffset;
    int32_t frames = 0;
    while (frames < sampleFrames && (samples[frames] > 0.f) != aboveZero)
        ++frames;
    return frames;
}

gmpi::IMpUnknown* createScope() {
    return newAudioModule<Scope>();
}
