/*
 * Feeds delayed samples back into the shared line: at feedback 0.5, an input of 1 returns as 1,
 * 0.5, 0.25.
 */
#include "effects/delay.h"

Delay::Delay() {
    registerPins(pinFeedback);
}

void Delay::processSamples(int32_t sampleFrames) {
    runLine(sampleFrames, pinFeedback, [](float input, float delayedSample, float feedback) {
        return Step{.written = delayedSample * feedback + input, .output = delayedSample};
    });
}

gmpi::IMpUnknown* createDelay() {
    return newAudioModule<Delay>();
}
