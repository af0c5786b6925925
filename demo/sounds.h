#pragma once

#include <cstdint>
#include <vector>

using Samples = std::vector<float>;
/// Channels of one length.
using Sound = std::vector<Samples>;

inline constexpr int32_t sampleRate = 48000;

constexpr int64_t seconds(double time) {
    return static_cast<int64_t>(time * sampleRate);
}

/// A sine of amplitude 1, at so many samples from its start.
float sineAt(double hertz, int64_t sample);

/// Plucked notes in semitones from 440 Hz, one after another. The last one rings out for a second.
Samples pluckedPhrase(const std::vector<int32_t>& notes, double secondsPerNote);
