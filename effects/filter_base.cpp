#include "effects/filter_base.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float settleTolerance = 1e-6f;
/// Far from any signal, so that the first sample of a watch becomes its reference.
constexpr float noReference = -10000.f;

} // namespace

void s_FilterBase::startSettleWatch() {
    if (!isInputStatic())
        return;

    if (!isChosen(&s_FilterBase::processSettling)) {
        parkedBlockFunction = chosenBlockFunction();
        setBlockFunction(&s_FilterBase::processSettling);
    }
    settleCountdown = settleSamples;
    settleValue = noReference;
}

void s_FilterBase::onOutputSettled() {
    setBlockFunction(&s_FilterBase::processStatic);
    getOutputPin().reportStreaming(false);
}

void s_FilterBase::processSettling(int32_t sampleFrames) {
    if (settleCountdown > 0) {
        (this->*parkedBlockFunction)(sampleFrames);
        watch({buffer(getOutputPin()), static_cast<size_t>(sampleFrames)});
        return;
    }

    settleValue = lastOutputSample;
    setBlockFunction(parkedBlockFunction);
    onOutputSettled();
    runChosen(sampleFrames);
}

void s_FilterBase::processStatic(int32_t sampleFrames) {
    std::fill_n(buffer(getOutputPin()), sampleFrames, settleValue);
}

// Every sample counts: an echo can be a single one. A sample that is not a number counts as
// settled.
void s_FilterBase::watch(std::span<const float> output) {
    float reference = settleValue;
    int32_t countdown = settleCountdown;
    for (const float sample : output) {
        if (std::abs(reference - sample) > settleTolerance) {
            reference = sample;
            countdown = settleSamples;
        }
        --countdown;
    }
    settleValue = reference;
    settleCountdown = countdown;
    lastOutputSample = output.back();
}
