/*
 * Copies three control pins to audio outputs, each as a level that is constant over a run.
 */
#include "tempo/song_position.h"

#include "host/numbers.h"

SongPosition::SongPosition() {
    registerPin(pinValueA);
    registerPin(pinSwitch);
    registerPin(pinValueB);
    registerPin(pinValueAOut);
    registerPin(pinSwitchOut);
    registerPin(pinValueBOut);
}

void SongPosition::onPinsChanged() {
    // A control value holds for a whole run, so the outputs are reported as not streaming.
    if (pinValueA.wasUpdated())
        pinValueAOut.reportStreaming(false);
    if (pinSwitch.wasUpdated())
        pinSwitchOut.reportStreaming(false);
    if (pinValueB.wasUpdated())
        pinValueBOut.reportStreaming(false);
    setBlockFunction(&SongPosition::processSamples);
}

// Refills all three buffers on each run, whichever pin has changed.
void SongPosition::processSamples(int32_t sampleFrames) {
    std::fill_n(buffer(pinValueAOut), sampleFrames, pinValueA.value() * valueScale);
    std::fill_n(buffer(pinSwitchOut), sampleFrames, pinSwitch.value() ? 1.f : 0.f);
    std::fill_n(buffer(pinValueBOut), sampleFrames, pinValueB.value() * valueScale);
}

gmpi::IMpUnknown* createSongPosition() {
    return newAudioModule<SongPosition>();
}
