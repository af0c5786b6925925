/*
 * Copies the transport's controls to audio outputs and adds up the tempo into a song phase. Before
 * it fills the buffers, `processSamples` takes up a new tempo and then a new position. A new
 * position replaces the phase, which otherwise goes on from the last sample of the run before.
 */
#include "tempo/song_phase.h"

#include "host/numbers.h"

SongPhase::SongPhase() {
    registerPin(pinTransportRun);
    registerPin(pinTempo);
    registerPin(pinSongPosition);
    registerPin(pinRunOut);
    registerPin(pinTempoOut);
    registerPin(pinPositionOut);
    registerPin(pinPhaseOut);
}

void SongPhase::onPinsChanged() {
    if (pinTransportRun.wasUpdated())
        pinRunOut.reportStreaming(false);
    if (pinTempo.wasUpdated())
        pinTempoOut.reportStreaming(false);
    if (pinSongPosition.wasUpdated())
        pinPositionOut.reportStreaming(false);
    pinPhaseOut.reportStreaming(true);
    setBlockFunction(&SongPhase::processSamples);
    // The phase moves on with no event to wake the module.
    setSleepAllowed(false);
}

// Control pins change only between runs, so a run's first sample is the only one that can jump.
void SongPhase::processSamples(int32_t sampleFrames) {
    followTempo();
    const bool jumped = followPosition();

    std::fill_n(buffer(pinRunOut), sampleFrames, pinTransportRun.value() ? 1.f : 0.f);
    std::fill_n(buffer(pinTempoOut), sampleFrames, tempoValue);
    std::fill_n(buffer(pinPositionOut), sampleFrames, positionValue);

    float* out = buffer(pinPhaseOut);
    const auto increment = static_cast<double>(positionIncrement);
    // A new position is put out as it is, and the advance starts with the sample after it.
    double now = jumped ? static_cast<double>(positionValue) : phase + increment;
    // Written without a check, so a run needs at least one sample.
    out[0] = static_cast<float>(now);
    for (int32_t i = 1; i < sampleFrames; ++i)
        out[i] = static_cast<float>(now += increment);
    phase = now;
}

void SongPhase::followTempo() {
    if (!differs(pinTempo.value(), lastTempo))
        return;
    lastTempo = pinTempo.value();
    tempoValue = lastTempo * valueScale;
    const float minutesPerSample = 1.f / (querySampleRate() * 60.f);
    // At 120 beats a minute the increments of one second add up to two beats, in the value scale.
    positionIncrement = tempoValue * minutesPerSample;
}

/// True when the position is a new one.
bool SongPhase::followPosition() {
    if (!differs(pinSongPosition.value(), lastPosition))
        return false;
    lastPosition = pinSongPosition.value();
    positionValue = lastPosition * valueScale;
    return true;
}

gmpi::IMpUnknown* createSongPhase() {
    return newAudioModule<SongPhase>();
}
