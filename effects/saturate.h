#pragma once

#include "host/audio/module_base.h"

/// "Dravo-Saturate": a stateless soft clipper whose output never leaves ±0.5.
class Saturate : public MpBase2 {
public:
    Saturate();

private:
    AudioInPin pinSignalIn;
    AudioInPin pinDrive; ///< 0 passes small signals unchanged; each 0.1 doubles the gain.
    AudioOutPin pinSignalOut;

    void onPinsChanged() override;
    void processSamples(int32_t sampleFrames);
};

gmpi::IMpUnknown* createSaturate();
