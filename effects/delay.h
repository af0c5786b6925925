#pragma once

#include "effects/delay_line_base.h"

/// "Dravo-Delay": a feedback delay whose output is the delayed signal alone.
class Delay : public DelayLineBase {
public:
    Delay();

private:
    AudioInPin pinFeedback; ///< Not limited: beyond ±1 the echoes grow.

    void processSamples(int32_t sampleFrames) override;
};

gmpi::IMpUnknown* createDelay();
