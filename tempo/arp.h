#pragma once

#include "host/audio/module_base.h"

#include <array>

/// "Dravo-Arp": a tempo-locked arpeggio over the highest of eight note inputs, as a pitch and a
/// gate. Time passes only while notes are held, and counts from the last restart.
class Arp : public MpBase2 {
public:
    Arp();

private:
    static constexpr int32_t maxNotes = 8;

    /// A place in the pattern, each counted up from the lowest.
    struct Choice {
        int64_t octaveIndex;
        int32_t noteIndex;
    };

    FloatInPin pinTempo;     ///< Beats a minute.
    AudioInPin pinRestart;   ///< Restarts the pattern when it rises to ten times the note count.
    AudioInPin pinNoteCount; ///< Notes held, as a plain number.
    std::array<AudioInPin, maxNotes> pinNotes; ///< Pitches, 0.1 to the octave.
    EnumInPin pinStepsPerBar;
    FloatInPin pinGateLength; ///< Tenths of a step.
    EnumInPin pinOctaves;
    BoolInPin pinUpDown;
    BoolInPin pinUp;
    BoolInPin pinRandom;
    AudioOutPin pinGateOut; ///< 1 or 0; -1 while a gap outlasts the gate of its step.
    AudioOutPin pinPitchOut;

    // Settings
    int32_t stepsPerBar = 0;
    float gateLength = 0.875f;
    int32_t octaveCount = 1;
    bool upDownMode = false;
    bool ascending = true;
    bool randomMode = false;

    // The clock, in bars
    float lastTempo = 0;
    double phaseIncrement = 0;
    double barPhase = 0;
    int32_t previousTrigger = 0;
    float previousGate = 0;
    /// Samples left of the gap that holds the gate low, so that envelopes hear each step as new.
    int32_t holdOffCountdown = 0;

    // The pattern: how many octaves and notes it spans, and after how many moves each walk repeats
    int32_t rangeOctaves = 1;
    int64_t octaveCycle = 1;
    int32_t noteSpan = 1;
    int32_t noteCycle = 1;
    float randomOctave = 0;
    float randomNote = 0;
    std::array<float, maxNotes> sortedNotes{};
    std::array<float, maxNotes> lastNotes{};

    void onPinsChanged() override;
    void processSamples(int32_t sampleFrames);
    bool notesChangeDuring(int32_t sampleFrames) const;

    // The steps of one sample, in their order
    void followNotes(int32_t blockIndex);
    void restartOnTrigger(float restartInput, int32_t noteCount, int32_t holdSamples);
    double advanceClock(double unitTempoIncrement);
    float gateAt(double stepPosition) const;
    void fitPatternTo(int32_t noteCount);
    Choice chooseAtRandom(bool stepBegins);
    Choice chooseInSequence(double stepPosition) const;
    float pitchOf(Choice choice) const;
    float runGap(bool stepBegins, int32_t holdSamples);
};

gmpi::IMpUnknown* createArp();
