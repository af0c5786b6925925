#pragma once

#include "host/audio/pins.h"

/// An audio output that fills its own buffer: it glides, jumps or pulses to the values that it is
/// given, and reports to the sample when it starts and stops moving.
///
/// Register it like any output and call `process` from the module's block function. Everything but
/// `currentValue` and `setTransitionSamples` reaches the host, so it is for `open`, `onPinsChanged`
/// and block functions only. Nothing here allocates.
class SmartAudioPin : public AudioOutPin {
public:
    static constexpr int32_t curveLinear = 0;
    /// Any value other than these three acts as this one.
    static constexpr int32_t curveSmoothstep = 1;
    /// Linear, and quicker the more often values arrive: from 50 ms down to 1 ms.
    static constexpr int32_t curveAdaptive = 2;

    /// Glides from the current value. Before the pin's first block it jumps instead.
    void setValue(float value, int32_t blockPosition = currentBlockPosition);
    void setValueInstant(float value, int32_t blockPosition = currentBlockPosition);
    /// Holds the value for the transition length, which it returns, and then falls to 0. The module
    /// stays awake until then.
    int32_t startPulse(float value, int32_t blockPosition = currentBlockPosition);
    float currentValue() const { return current; }

    // Both set the speed of linear ramps, so the later call decides it.
    /// At least 1; 40 at first.
    void setTransitionSamples(float samples);
    /// Linear ramps then take 15 ms.
    void setCurveType(int32_t type);

    /// Writes `sampleFrames` samples from `bufferOffset` on. It clears `allStatic` if the output
    /// glides during any of them, and never sets it, so one flag can serve all of a module's pins.
    void process(int32_t bufferOffset, int32_t sampleFrames, bool& allStatic) {
        (this->*pinBlockFunction)(bufferOffset, sampleFrames, allStatic);
    }

private:
    using PinBlockFunction = void (SmartAudioPin::*)(int32_t, int32_t, bool&);

    PinBlockFunction pinBlockFunction = &SmartAudioPin::processFirstBlock;
    float transitionSamples = 40;
    float rate = 1.f / 40; ///< The share of a linear ramp that one sample covers.
    float current = 0;
    float target = 0;
    int32_t curveType = curveLinear;
    /// Forward differences. A linear ramp has only the first.
    float delta1 = 0;
    float delta2 = 0;
    float delta3 = 0;
    int32_t samplesLeft = 0;
    float maxRate = 0;
    float minRate = 0;

    void adaptRate();
    void startSmoothstep();

    void processFirstBlock(int32_t bufferOffset, int32_t sampleFrames, bool& allStatic);
    void processStatic(int32_t bufferOffset, int32_t sampleFrames, bool& allStatic);
    void processLinear(int32_t bufferOffset, int32_t sampleFrames, bool& allStatic);
    void processSmoothstep(int32_t bufferOffset, int32_t sampleFrames, bool& allStatic);
    void processPulse(int32_t bufferOffset, int32_t sampleFrames, bool& allStatic);
    void restOnTarget(int32_t bufferOffset, int32_t sampleFrames);
};
