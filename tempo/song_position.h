#pragma once

#include "host/audio/module_base.h"

/// "Dravo-Song Position": puts two control values and a switch onto audio outputs.
class SongPosition : public MpBase2 {
public:
    SongPosition();

private:
    FloatInPin pinValueA;
    BoolInPin pinSwitch;
    FloatInPin pinValueB;
    AudioOutPin pinValueAOut; ///< In the value scale, like B.
    AudioOutPin pinSwitchOut; ///< 1 or 0.
    AudioOutPin pinValueBOut;

    void onPinsChanged() override;
    void processSamples(int32_t sampleFrames);
};

gmpi::IMpUnknown* createSongPosition();
