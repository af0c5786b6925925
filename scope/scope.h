#pragma once

#include "host/audio/module_base.h"
#include "scope/capture.h"

/// The audio side of "ZR-Scope". Its block functions are the states of a trigger:
///
///     capture -> hold off -> arm (until A is at or below 0) -> wait for A to rise -> capture
///
/// When no rise comes in time it runs free. Two captures after both inputs have become static, it
/// sleeps.
class Scope : public MpBase {
public:
    int32_t open() override;

protected:
    virtual AudioInPin& triggerInput() { return pinSignalA; }
    /// In samples: how long arming and waiting for the rise may take together.
    virtual int32_t triggerTimeout() { return holdOffSamples(); }

private:
    static constexpr int32_t captureLength = std::tuple_size_v<Capture>;
    static constexpr int32_t capturesOfStaticInput = 2;

    BlobOutPin pinCaptureA; ///< A `Capture`, or empty to clear the trace.
    BlobOutPin pinCaptureB;
    AudioInPin pinSignalA;
    AudioInPin pinSignalB;
    FloatInPin pinLevel; ///< For one voice of several, 0 or less clears its traces.
    BoolOutPin pinMultiVoice;

    int32_t capturedCount = 0;
    int32_t triggerCountdown = 0;
    Capture captureBufferA{};
    Capture captureBufferB{};
    /// Captures still to send. They count down only while the channel's input is static.
    int32_t channelCountA = capturesOfStaticInput;
    int32_t channelCountB = capturesOfStaticInput;

    void onPinsChanged() override;
    void clearTraces();

    void processCapture(int32_t bufferOffset, int32_t sampleFrames);
    void processHoldOff(int32_t bufferOffset, int32_t sampleFrames);
    void processArm(int32_t bufferOffset, int32_t sampleFrames);
    void processWaitRise(int32_t bufferOffset, int32_t sampleFrames);

    void startCapture();
    void finishCapture(int32_t bufferOffset);
    int32_t holdOffSamples() const;
    bool countdownEndsAfter(int32_t sampleFrames);
    int32_t framesUntilTriggerInputIs(bool aboveZero, int32_t bufferOffset, int32_t sampleFrames);
};

gmpi::IMpUnknown* createScope();
