/*
 * Produces the output through one of several block functions, held in pinBlockFunction. The
 * setters choose the function and prepare the fields it works on; process then runs it on each
 * stretch of the buffer. Glides end themselves: on arrival restOnTarget fills the remainder of the
 * stretch and switches to processStatic. Changes between moving and resting go to reportStreaming
 * with the position at which they happen.
 */
#include "widgets/smart_audio_pin.h"

#include "host/audio/plugin_base.h"
#include "host/numbers.h"
#include "widgets/linear_ramp.h"

void SmartAudioPin::setValue(float value, int32_t blockPosition) {
    // A value equal to the current one needs no glide, and jumping also ends a glide that is just
    // passing through that value.
    if (pinBlockFunction == &SmartAudioPin::processFirstBlock || value == current) {
        setValueInstant(value, blockPosition);
        return;
    }

    target = value;
    // Has to come before pinBlockFunction is replaced, since adaptRate reads it to see whether a
    // ramp is still running.
    if (curveType == curveAdaptive)
        adaptRate();
    if (curveType == curveLinear || curveType == curveAdaptive) {
        // From 0 to 1 at a rate of 1/40 this is 0.025 per sample. Starting at current keeps the
        // output free of jumps when a ramp is interrupted.
        delta1 = (target - current) * rate;
        pinBlockFunction = &SmartAudioPin::processLinear;
    } else {
        startSmoothstep();
    }
    reportStreaming(true, blockPosition);
}

void SmartAudioPin::setValueInstant(float value, int32_t blockPosition) {
    pinBlockFunction = &SmartAudioPin::processStatic;
    // Must compare before current is overwritten below. Setting the same value at rest reports
    // nothing.
    if (value != current || isStreaming())
        reportStreaming(false, blockPosition);
    target = value;
    current = value;
}

int32_t SmartAudioPin::startPulse(float value, int32_t blockPosition) {
    target = value;
    current = value;
    pinBlockFunction = &SmartAudioPin::processPulse;
    reportStreaming(false, blockPosition);
    samplesLeft = truncated(transitionSamples);
    return samplesLeft;
}

void SmartAudioPin::setTransitionSamples(float samples) {
    // Written so that a NaN also becomes 1. The limit keeps the division below finite and gives a
    // pulse at least one sample.
    transitionSamples = samples > 1.f ? samples : 1.f;
    rate = 1.f / transitionSamples;
}

void SmartAudioPin::setCurveType(int32_t type) {
    const float sampleRate = module().host().querySampleRate();
    curveType = type;
    // At 48000 Hz the ramp takes 720 samples, and the adaptive limits are 2400 and 48.
    // transitionSamples is untouched, so smoothstep curves and pulses keep their length.
    rate = 1.f / (sampleRate * 0.015f);
    minRate = 1.f / (sampleRate * 0.05f);
    maxRate = 1.f / (sampleRate * 0.001f);
}

/// A value that arrives during a ramp shows that ramps are too slow; one that arrives at rest, that
/// there is time for slower ones.
void SmartAudioPin::adaptRate() {
    if (pinBlockFunction == &SmartAudioPin::processLinear) {
        if (rate < maxRate)
            rate *= 1.05f;
    } else if (rate > minRate) {
        // A ramp of 720 samples becomes one of 800; the factor above would make it about 686.
        rate *= 0.9f;
    }
}

/// Sets up the differences of v(k) = start + distance (3 N k² - 2 k³) / N³, standing on v(1).
void SmartAudioPin::startSmoothstep() {
    const float n = transitionSamples;
    const float distance = target - current;
    const float perCube = 1.f / (n * n * n);
    const float firstAtStart = ((n * 3.f - 2.f) * distance) * perCube;
    const float secondAtStart = ((n - 2.f) * perCube) * (distance * 6.f);

    // For n = 4 and a distance of 64 from 0, delta3 is -12, delta2 0, delta1 22 and current 10.
    // The block function then writes 10, 32 and 54.
    delta3 = (distance * -12.f) * perCube;
    delta2 = delta3 + secondAtStart;
    delta1 = firstAtStart + secondAtStart;
    current += firstAtStart;
    // One less than the length, because restOnTarget writes the final sample as the exact target,
    // free of the rounding in the sums.
    samplesLeft = truncated(n) - 1;
    pinBlockFunction = &SmartAudioPin::processSmoothstep;
}

// Takes back the report of streaming that every output makes when processing starts.
void SmartAudioPin::processFirstBlock(int32_t bufferOffset, int32_t sampleFrames,
                                      bool& /*allStatic*/) {
    restOnTarget(bufferOffset, sampleFrames);
}

void SmartAudioPin::processStatic(int32_t bufferOffset, int32_t sampleFrames, bool& /*allStatic*/) {
    if (isStreaming()) // Processing started after the value was set, as it does after `open`.
        reportStreaming(false, bufferOffset);
    std::fill_n(buffer() + bufferOffset, sampleFrames, target);
}

void SmartAudioPin::processLinear(int32_t bufferOffset, int32_t sampleFrames, bool& allStatic) {
    allStatic = false;
    float* out = buffer() + bufferOffset;
    for (int32_t i = 0; i < sampleFrames; ++i) {
        // Steps before writing, so the first sample has already moved. On arrival at i = 39 of 64,
        // restOnTarget writes the last 25 samples, this one included.
        if (!stepTowards(target, delta1, current)) {
            restOnTarget(bufferOffset + i, sampleFrames - i);
            return;
        }
        out[i] = current;
    }
}

void SmartAudioPin::processSmoothstep(int32_t bufferOffset, int32_t sampleFrames, bool& allStatic) {
    allStatic = false;
    float* out = buffer() + bufferOffset;
    for (int32_t i = 0; i < sampleFrames; ++i) {
        if (--samplesLeft < 0) {
            restOnTarget(bufferOffset + i, sampleFrames - i);
            return;
        }
        out[i] = current;
        current += delta1;
        delta1 += delta2;
        delta2 += delta3;
    }
}

void SmartAudioPin::processPulse(int32_t bufferOffset, int32_t sampleFrames, bool& allStatic) {
    // The pulse ended with the previous stretch, so the fall to 0 belongs on the first sample of
    // this one.
    if (samplesLeft == 0) {
        target = 0;
        restOnTarget(bufferOffset, sampleFrames);
        return;
    }

    const int32_t held = std::min(samplesLeft, sampleFrames);
    processStatic(bufferOffset, held, allStatic);
    samplesLeft -= held;
    // Also taken when the pulse ends exactly here: the fall is still to come, so the module must
    // stay awake for another block.
    if (held == sampleFrames) {
        module().resetSleepCountdown();
        return;
    }

    // With 8 samples left in a stretch of 32, the last 24 are 0. pinBlockFunction stays on
    // processPulse, and the next call moves on to processStatic through the branch for samplesLeft
    // 0.
    target = 0;
    current = 0;
    reportStreaming(false, bufferOffset + held);
    processStatic(bufferOffset + held, sampleFrames - held, allStatic);
}

void SmartAudioPin::restOnTarget(int32_t bufferOffset, int32_t sampleFrames) {
    current = target;
    pinBlockFunction = &SmartAudioPin::processStatic;
    reportStreaming(false, bufferOffset);
    std::fill_n(buffer() + bufferOffset, sampleFrames, target);
}
