/*
 * Drives the tempo modules with timed pin changes and returns their outputs as sound channels. The
 * transport scenes share one simulated host, and the bar counter gets a gate of its own. Changes
 * are queued at sample times before the run that plays them. The arpeggio's control outputs are
 * turned into an audible tone.
 */
#include "demo/scenes.h"
#include "testhost/audio_rig.h"

#include <cmath>
#include <numbers>

using testhost::AudioRig;

namespace {

/// A host that starts after a second, reports each beat, loops back after eight, and slows down.
void playTransport(AudioRig& rig) {
    int64_t time = seconds(1);
    rig.set("Running", true, time);
    for (const float tempo : {120.f, 90.f}) {
        rig.set("Tempo", tempo, time);
        // Beats last 24000 samples at 120 and 32000 at 90. The second pass thus starts at sample
        // 240000, where the position jumps from 7 back to 0 as the tempo changes.
        for (int32_t beat = 0; beat < 8; ++beat, time += seconds(60 / tempo))
            rig.set("Position", static_cast<float>(beat), time);
    }
    rig.set("Running", false, time);
    rig.run(time + seconds(1));
}

/// A plain tone under an envelope. A pitch of 0.5 is 440 Hz.
Samples toneFor(const Samples& pitch, const Samples& gate) {
    Samples tone(pitch.size());
    double phase = 0;
    double level = 0;
    for (size_t i = 0; i < tone.size(); ++i) {
        // A pitch step of 0.1 is an octave, so 0.6 gives 880 Hz. Adding up the phase keeps the
        // wave continuous when the pitch jumps.
        phase += 2 * std::numbers::pi * 440 * std::exp2((pitch[i] - 0.5) * 10) / sampleRate;
        // Moves 0.5% of the remaining way per sample, about 4 ms to settle most of it, so the gate
        // does not click.
        level += ((gate[i] > 0 ? 0.3 : 0.0) - level) * 0.005;
        tone[i] = static_cast<float>(level * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
    }
    return tone;
}

} // namespace

Sound playSongPosition() {
    AudioRig rig("Dravo-Song Position");
    playTransport(rig);
    return {rig.output("Tempo Out"), rig.output("Running Out"), rig.output("Position Out")};
}

Sound playSongPhase() {
    AudioRig rig("Dravo-Song Phase");
    playTransport(rig);
    return {rig.output("Running Out"), rig.output("Tempo Out"), rig.output("Position Out"),
            rig.output("Phase Out")};
}

Sound playBarCount() {
    AudioRig rig("Dravo-Bar Count");
    rig.set("Gate", 1.f, seconds(1));
    rig.set("Gate", 0.f, seconds(5));
    rig.set("Gate", 1.f, seconds(6));
    rig.set("Tempo", 240.f, seconds(8));
    rig.run(seconds(12));
    return {rig.output("Bars")};
}

Sound playArp() {
    struct Chord {
        std::array<float, 4> semitones;
        bool up, upDown, random;
    };
    constexpr std::array chords{
        Chord{{0, 3, 7, 10}, true, false, false}, Chord{{-4, 0, 3, 7}, false, false, false},
        Chord{{-7, -4, 0, 3}, true, true, false}, Chord{{-5, -1, 2, 5}, true, false, true}};

    AudioRig arp("Dravo-Arp");
    arp.set("Octaves", 2);
    arp.set("Gate Length", 6.f);
    arp.set("Restart", 40.f);
    for (const Chord& chord : chords) {
        for (size_t note = 0; note < chord.semitones.size(); ++note)
            arp.set("Note " + std::to_string(note + 1), 0.4f + chord.semitones[note] / 120);
        arp.set("Up", chord.up);
        arp.set("Up-Down", chord.upDown);
        arp.set("Random", chord.random);
        // Raised last, when the notes and the direction of the new chord are all in place.
        arp.set("Note Count", 4.f);
        arp.run(seconds(3.98));
        // Dropping to no notes for 0.02 s separates the chords, so that each begins from an empty
        // one.
        arp.set("Note Count", 0.f);
        arp.run(seconds(0.02));
    }
    arp.run(seconds(0.25));
    return {toneFor(arp.output("Pitch"), arp.output("Gate"))};
}
