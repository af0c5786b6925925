#pragma once

#include "effects/filter_base.h"
#include "host/numbers.h"

#include <vector>

/// What the delay and the all-pass share: their pins, the line and its tap. They differ only in
/// what they make of the tap.
class DelayLineBase : public s_FilterBase {
protected:
    /// What one sample puts into the line and onto the output.
    struct Step {
        float written;
        float output;
    };

    /// `pinGain` becomes pin 4.
    void registerPins(AudioInPin& pinGain);

    virtual void processSamples(int32_t sampleFrames) = 0;

    /// Runs the line. `mix(input, delayedSample, gain)` gives each sample's `Step`.
    template <class Mix>
    void runLine(int32_t sampleFrames, const AudioInPin& pinGain, Mix mix) {
        if (pinInterpolate.value())
            runSamples<true>(sampleFrames, buffer(pinGain), mix);
        else
            runSamples<false>(sampleFrames, buffer(pinGain), mix);
    }

private:
    /// The places in the line that one sample uses. `readNext` is one sample older than `read`.
    struct Heads {
        ptrdiff_t write;
        ptrdiff_t read;
        ptrdiff_t readNext;
    };

    /// How far back the line is read.
    struct Tap {
        /// The delay-time sample that the rest was computed from. It starts at a value that no
        /// patch is likely to send, so that the first sample counts as a change.
        float lastDelayInput = -6.5791326f;
        float delaySamples = 0;
        ptrdiff_t delayWhole = 0;
        float delayFraction = 0;

        void moveTo(float samples) {
            delaySamples = samples;
            delayWhole = static_cast<ptrdiff_t>(samples);
            delayFraction = samples - static_cast<float>(delayWhole);
        }

        Heads headsAt(ptrdiff_t write, ptrdiff_t size) const {
            const ptrdiff_t read =
                write >= delayWhole ? write - delayWhole : write - delayWhole + size;
            return {write, read, read > 0 ? read - 1 : size - 1};
        }
    };

    BoolInPin pinEnable;
    AudioInPin pinSignalIn;
    FloatInPin pinMaxDelay;  ///< Seconds.
    AudioInPin pinDelayTime; ///< 0 to 1 of the maximum; never less than one sample.
    BoolInPin pinInterpolate;
    AudioOutPin pinSignalOut;

    bool enabled = false;
    /// Holds `delayBufferSize` samples, or none: when disabled, or when no line could be allocated.
    std::vector<float> delayBuffer;
    int32_t delayBufferSize = 0;
    float maxDelaySamples = 0;
    ptrdiff_t delayWriteIndex = 0;
    Tap delayTap;

    void onPinsChanged() override;
    bool isInputStatic() override { return !pinSignalIn.inputStreaming(); }
    AudioOutPin& getOutputPin() override { return pinSignalOut; }

    void resizeBuffer();
    void processSilence(int32_t sampleFrames);

    template <bool interpolate, class Mix>
    void runSamples(int32_t sampleFrames, const float* gain, Mix mix);
    template <class RunSample>
    void sweepMovingTap(int32_t sampleFrames, RunSample runSample);
    template <class RunSample>
    void sweepSteadyTap(int32_t sampleFrames, RunSample runSample);
};

template <bool interpolate, class Mix>
void DelayLineBase::runSamples(int32_t sampleFrames, const float* gain, Mix mix) {
    const float* in = buffer(pinSignalIn);
    float* out = buffer(pinSignalOut);
    float* line = delayBuffer.data();

    const auto runSample = [=](ptrdiff_t i, Heads heads, float fraction) {
        float delayedSample = line[heads.read];
        if constexpr (interpolate)
            delayedSample += (line[heads.readNext] - delayedSample) * fraction;
        const Step step = mix(in[i], delayedSample, gain[i]);
        line[heads.write] = step.written;
        out[i] = step.output;
    };
    if (anyDiffers(buffer(pinDelayTime), sampleFrames, delayTap.lastDelayInput))
        sweepMovingTap(sampleFrames, runSample);
    else
        sweepSteadyTap(sampleFrames, runSample);
}

template <class RunSample>
void DelayLineBase::sweepMovingTap(int32_t sampleFrames, RunSample runSample) {
    const float* delayTime = buffer(pinDelayTime);
    const ptrdiff_t size = delayBufferSize;
    const float longest = maxDelaySamples;

    Tap tap = delayTap;
    ptrdiff_t writeIndex = delayWriteIndex;
    for (ptrdiff_t i = 0; i < sampleFrames; ++i) {
        if (differs(delayTime[i], tap.lastDelayInput)) {
            tap.lastDelayInput = delayTime[i];
            tap.moveTo(limited(delayTime[i] * longest, 1.f, longest));
        }
        runSample(i, tap.headsAt(writeIndex, size), tap.delayFraction);
        if (++writeIndex == size)
            writeIndex = 0;
    }
    delayTap = tap;
    delayWriteIndex = writeIndex;
}

/// Runs in stretches in which no head reaches the end of the line, which the compiler vectorises.
template <class RunSample>
void DelayLineBase::sweepSteadyTap(int32_t sampleFrames, RunSample runSample) {
    const ptrdiff_t size = delayBufferSize;
    const float fraction = delayTap.delayFraction;

    for (ptrdiff_t done = 0; done < sampleFrames;) {
        const auto [write, read, readNext] = delayTap.headsAt(delayWriteIndex, size);
        const ptrdiff_t stretch =
            std::min(sampleFrames - done, size - std::max({write, read, readNext}));
        for (ptrdiff_t k = 0; k < stretch; ++k)
            runSample(done + k, {write + k, read + k, readNext + k}, fraction);
        done += stretch;
        delayWriteIndex = write + stretch == size ? 0 : write + stretch;
    }
}
