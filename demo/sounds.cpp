/*
 * Synthesises plucked notes from decaying sine partials and mixes them into one phrase. Times
 * become whole sample counts at the shared rate.
 */
#include "demo/sounds.h"

#include <cmath>
#include <numbers>

namespace {

/// Higher partials die sooner, as on a string.
float pluckAt(double hertz, int64_t sample) {
    const double time = static_cast<double>(sample) / sampleRate;
    double sum = 0;
    for (int32_t partial = 1; partial <= 6; ++partial)
        sum += sineAt(hertz * partial, sample) * std::exp(-time * (4 + 3 * partial)) / partial;
    // The 2 ms ramp starts the note from zero without a click.
    return static_cast<float>(0.3 * sum * std::min(time / 0.002, 1.0));
}

} // namespace

float sineAt(double hertz, int64_t sample) {
    const double cycles = hertz * static_cast<double>(sample) / sampleRate;
    return static_cast<float>(std::sin(2 * std::numbers::pi * cycles));
}

Samples pluckedPhrase(const std::vector<int32_t>& notes, double secondsPerNote) {
    const int64_t spacing = seconds(secondsPerNote);
    // Six notes 0.25 s apart need 5 * 12000 + 48000 = 108000 samples. Notes ring for a second, so
    // overlapping ones are added.
    Samples phrase(spacing * (std::ssize(notes) - 1) + seconds(1));
    for (int64_t note = 0; note < std::ssize(notes); ++note)
        for (int64_t i = 0; i < seconds(1); ++i)
            phrase[note * spacing + i] += pluckAt(440 * std::exp2(notes[note] / 12.0), i);
    return phrase;
}
