#pragma once

// Tempo is in beats (quarter notes) a minute, and a bar has four beats.

/// What a tempo is multiplied by to give bars a sample.
inline double barsPerSampleAtUnitTempo(float sampleRate) {
    constexpr float secondsPerBarAtUnitTempo = 4 * 60;
    return 1.0 / static_cast<double>(sampleRate * secondsPerBarAtUnitTempo);
}
