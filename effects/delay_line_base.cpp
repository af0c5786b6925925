#include "effects/delay_line_base.h"

#include <new>

namespace {

/// One more than the longest delay. A length that makes no sense gives the shortest line.
int32_t lineSize(float longestDelay) {
    const bool usable = longestDelay >= 1.f && longestDelay < 0x1p31f;
    return usable ? static_cast<int32_t>(longestDelay) + 1 : 2;
}

} // namespace

void DelayLineBase::registerPins(AudioInPin& pinGain) {
    registerPin(pinEnable);
    registerPin(pinSignalIn);
    registerPin(pinMaxDelay);
    registerPin(pinDelayTime);
    registerPin(pinGain);
    registerPin(pinInterpolate);
    registerPin(pinSignalOut);
}

void DelayLineBase::onPinsChanged() {
    const bool prevEnabled = std::exchange(enabled, pinEnable.value());
    if (prevEnabled && !enabled)
        delayBuffer.clear();
    if ((enabled && !prevEnabled) || pinMaxDelay.wasUpdated())
        resizeBuffer();

    const bool audible = enabled && !delayBuffer.empty();
    setBlockFunction(audible ? &DelayLineBase::processSamples : &DelayLineBase::processSilence);
    pinSignalOut.reportStreaming(enabled);
    setSleepAllowed(!enabled);
    startSettleWatch();
}

// The delay in samples stays as it is, within the new line, until the delay-time input next moves.
void DelayLineBase::resizeBuffer() {
    const int32_t size = lineSize(querySampleRate() * pinMaxDelay.value());
    try {
        delayBuffer.reserve(size); // Exactly: growing through `resize` alone may take double.
    } catch (const std::bad_alloc&) {
        return;
    }
    delayBuffer.resize(size);

    delayBufferSize = size;
    settleSamples = size;
    maxDelaySamples = static_cast<float>(size - 1);
    if (delayWriteIndex >= size)
        delayWriteIndex = 0;
    if (delayTap.delaySamples > maxDelaySamples)
        delayTap.moveTo(maxDelaySamples);
}

void DelayLineBase::processSilence(int32_t sampleFrames) {
    std::fill_n(buffer(pinSignalOut), sampleFrames, 0.f);
}
