/*
 * Supplies the all-pass arithmetic for each sample, while the shared base runs the delay line.
 */
#include "effects/all_pass.h"

AllPass::AllPass() {
    registerPins(pinCoefficient);
}

void AllPass::processSamples(int32_t sampleFrames) {
    runLine(sampleFrames, pinCoefficient, [](float input, float delayedSample, float coefficient) {
        // With coefficient 0.5, input 1 and an empty line, it writes 1 and outputs -0.5.
        const float writtenSample = coefficient * delayedSample + input;
        return Step{.written = writtenSample,
                    .output = delayedSample - coefficient * writtenSample};
    });
}

gmpi::IMpUnknown* createAllPass() {
    return newAudioModule<AllPass>();
}
