#include "tempo/bar_count.h"

#include "host/numbers.h"
#include "tempo/musical_time.h"

namespace {

/// A gate that is not a number is open.
bool isClosed(float gate) {
    return gate <= 0.f;
}

} // namespace

BarCount::BarCount() {
    registerPin(pinTempo);
    registerPin(pinAuxValue);
    registerPin(pinGate);
    registerPin(pinBarOut);
}

void BarCount::onPinsChanged() {
    // A streaming gate can rise on any sample, with no event to wake the module.
    const bool live = pinGate.inputStreaming() || differs(*buffer(pinGate), 0.f);
    pinBarOut.reportStreaming(live);
    setBlockFunction(&BarCount::processSamples);
    setSleepAllowed(!live);
}

void BarCount::processSamples(int32_t sampleFrames) {
    const float* gate = buffer(pinGate);
    float* out = buffer(pinBarOut);

    // A tempo is taken up only while the ramp runs.
    if (!std::all_of(gate, gate + sampleFrames, isClosed))
        followTempo();

    const double increment = barIncrement;
    double ramp = barRamp;
    for (int32_t i = 0; i < sampleFrames; ++i) {
        ramp = isClosed(gate[i]) ? 0.0 : ramp + increment;
        out[i] = static_cast<float>(ramp);
    }
    barRamp = ramp;
}

void BarCount::followTempo() {
    if (!differs(pinTempo.value(), lastTempo))
        return;
    lastTempo = pinTempo.value();
    const float tempoValue = lastTempo * valueScale;
    barIncrement = static_cast<double>(tempoValue) * barsPerSampleAtUnitTempo(querySampleRate());
}

gmpi::IMpUnknown* createBarCount() {
    return newAudioModule<BarCount>();
}
