#pragma once

#include "effects/delay_line_base.h"

/// "Dravo-All Pass": a Schroeder all-pass, H(z) = (z^-D - g) / (1 - g z^-D).
class AllPass : public DelayLineBase {
public:
    AllPass();

private:
    AudioInPin pinCoefficient; ///< g. Not limited: the filter is stable between -1 and 1.

    void processSamples(int32_t sampleFrames) override;
};

gmpi::IMpUnknown* createAllPass();
