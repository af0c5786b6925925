#pragma once

#include "host/audio/module_base.h"

/// "Dravo-Song Phase": the transport as audio signals, and the song position carried forward sample
/// by sample between the host's updates. The phase runs on while the transport is stopped.
class SongPhase : public MpBase2 {
public:
    SongPhase();

private:
    BoolInPin pinTransportRun;
    FloatInPin pinTempo;        ///< Beats a minute.
    FloatInPin pinSongPosition; ///< Beats. Only a different value moves the phase.
    AudioOutPin pinRunOut;      ///< 1 or 0. The other outputs are in the value scale.
    AudioOutPin pinTempoOut;
    AudioOutPin pinPositionOut;
    AudioOutPin pinPhaseOut;

    float tempoValue = 0;
    float lastTempo = 0;
    float positionValue = 0;
    float lastPosition = 0;
    float positionIncrement = 0;
    // Double precision: ten minutes into a song a float no longer registers one sample's advance.
    double phase = 0;

    void onPinsChanged() override;
    void processSamples(int32_t sampleFrames);
    void followTempo();
    bool followPosition();
};

gmpi::IMpUnknown* createSongPhase();
