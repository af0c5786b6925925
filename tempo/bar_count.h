#pragma once

#include "host/audio/module_base.h"

/// "Dravo-Bar Count": a ramp that gains 0.1 a bar while the gate is above 0, and is 0 otherwise.
class BarCount : public MpBase2 {
public:
    BarCount();

private:
    FloatInPin pinTempo;    ///< Beats a minute.
    FloatInPin pinAuxValue; ///< Not read; it keeps the ids of the pins after it.
    AudioInPin pinGate;
    AudioOutPin pinBarOut;

    float lastTempo = 0;
    double barIncrement = 0;
    double barRamp = 0;

    void onPinsChanged() override;
    void processSamples(int32_t sampleFrames);
    void followTempo();
};

gmpi::IMpUnknown* createBarCount();
