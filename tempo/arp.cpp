#include "tempo/arp.h"

#include "host/numbers.h"
#include "host/system/random.h"
#include "tempo/musical_time.h"

namespace {

constexpr float shortestGate = 1.f / 16;
constexpr float longestGate = 15.f / 16;
constexpr float gapSeconds = 0.01f;
constexpr float pitchPerOctave = 0.1f;

/// Baseline x86-64 has no instruction for `floor`, but has one to truncate, which for the usual
/// position is the same.
double fractionOf(double x) {
    const bool usual = x >= 0 && x < 0x1p52;
    return x - (usual ? static_cast<double>(static_cast<int64_t>(x)) : std::floor(x));
}

/// Moves in one round of a walk over `count` places. Up and down, the two ends are not repeated.
int64_t cycleLength(int64_t count, bool upDown) {
    return std::max<int64_t>(upDown ? 2 * count - 2 : count, 1);
}

/// Where a walk over the places 0 to `top` stands after `rounds` rounds of `cycle` moves.
/// It runs from one end to the other and, if the cycle is longer than that, back again.
int64_t walk(double rounds, int64_t cycle, int64_t top, bool ascending) {
    // A hair below a whole round the fraction rounds to 1, and an endless tempo makes it a NaN.
    const auto moves = static_cast<double>(cycle);
    const double made = fractionOf(rounds) * moves;
    const int64_t move = made < moves ? static_cast<int64_t>(made) : cycle - 1;
    const int64_t descended = std::abs(top - move);
    return ascending ? top - descended : descended;
}

/// From 0 to just below 1.
float drawFraction(int32_t multiplier) {
    const int32_t draw = randomInteger() * multiplier % largestRandomInteger;
    return static_cast<float>(draw) * (1.f / largestRandomInteger);
}

} // namespace

Arp::Arp() {
    registerPin(pinTempo);
    registerPin(pinRestart);
    registerPin(pinNoteCount);
    for (AudioInPin& pinNote : pinNotes)
        registerPin(pinNote);
    registerPin(pinStepsPerBar);
    registerPin(pinGateLength);
    registerPin(pinOctaves);
    registerPin(pinUpDown);
    registerPin(pinUp);
    registerPin(pinRandom);
    registerPin(pinGateOut);
    registerPin(pinPitchOut);
}

void Arp::onPinsChanged() {
    if (pinStepsPerBar.wasUpdated())
        stepsPerBar = pinStepsPerBar.value();
    if (pinGateLength.wasUpdated())
        gateLength = limited(pinGateLength.value() * valueScale, shortestGate, longestGate);
    if (pinOctaves.wasUpdated())
        octaveCount = std::max(pinOctaves.value(), 1);
    if (pinUpDown.wasUpdated())
        upDownMode = pinUpDown.value();
    if (pinUp.wasUpdated())
        ascending = pinUp.value();
    if (pinRandom.wasUpdated())
        randomMode = pinRandom.value();

    // A streaming note count can rise on any sample, with no event to wake the module.
    const bool live = pinNoteCount.inputStreaming() || *buffer(pinNoteCount) > 0.f;
    pinGateOut.reportStreaming(live);
    pinPitchOut.reportStreaming(live);
    setBlockFunction(&Arp::processSamples);
    setSleepAllowed(!live);
}

void Arp::processSamples(int32_t sampleFrames) {
    const float* notesHeld = buffer(pinNoteCount);
    const float* restart = buffer(pinRestart);
    float* gateOut = buffer(pinGateOut);
    float* pitchOut = buffer(pinPitchOut);

    const float sampleRate = querySampleRate();
    const double unitTempoIncrement = barsPerSampleAtUnitTempo(sampleRate);
    const int32_t holdSamples = truncated(sampleRate * gapSeconds);

    const bool notesChange = notesChangeDuring(sampleFrames);
    int32_t fittedCount = 0; // Settings change only between runs.
    for (int32_t i = 0; i < sampleFrames; ++i) {
        if (!(notesHeld[i] > 0.f)) {
            pitchOut[i] = gateOut[i] = 0;
            previousTrigger = 0;
            previousGate = 0;
            continue;
        }

        const int32_t noteCount = truncated(notesHeld[i]);
        if (notesChange)
            followNotes(blockPosition() + i);
        restartOnTrigger(restart[i], noteCount, holdSamples);

        const double stepPosition = advanceClock(unitTempoIncrement);
        const float stepGate = gateAt(stepPosition);
        const bool stepBegins = stepGate > std::exchange(previousGate, stepGate);

        if (std::exchange(fittedCount, noteCount) != noteCount)
            fitPatternTo(noteCount);
        pitchOut[i] =
            pitchOf(randomMode ? chooseAtRandom(stepBegins) : chooseInSequence(stepPosition));
        gateOut[i] = stepGate - runGap(stepBegins, holdSamples);
    }
}

bool Arp::notesChangeDuring(int32_t sampleFrames) const {
    for (int32_t slot = 0; slot < maxNotes; ++slot)
        if (anyDiffers(buffer(pinNotes[slot]), sampleFrames, lastNotes[slot]))
            return true;
    return false;
}

/// An input that is not a number leaves its slot as it was.
void Arp::followNotes(int32_t blockIndex) {
    bool changed = false;
    for (int32_t slot = 0; slot < maxNotes; ++slot) {
        const float note = pinNotes[slot].buffer()[blockIndex];
        if (differs(note, lastNotes[slot])) {
            lastNotes[slot] = note;
            changed = true;
        }
    }
    if (changed) {
        sortedNotes = lastNotes;
        std::ranges::sort(sortedNotes);
    }
}

/// A restart needs a rise that counts every held note, as when a whole chord is struck anew.
void Arp::restartOnTrigger(float restartInput, int32_t noteCount, int32_t holdSamples) {
    const int32_t restartCount = truncated(restartInput * valueScale);
    const int32_t trigger = std::min(restartCount, 1);
    if (trigger > previousTrigger && restartCount == noteCount) {
        barPhase = 0;
        holdOffCountdown = saturatedInt32(int64_t{2} * holdSamples);
    }
    previousTrigger = trigger;
}

/// Gives the steps played since the restart.
double Arp::advanceClock(double unitTempoIncrement) {
    if (differs(pinTempo.value(), lastTempo)) {
        lastTempo = pinTempo.value();
        phaseIncrement = static_cast<double>(lastTempo) * unitTempoIncrement;
    }
    barPhase += phaseIncrement;
    return stepsPerBar * barPhase;
}

float Arp::gateAt(double stepPosition) const {
    return gateLength >= static_cast<float>(fractionOf(stepPosition)) ? 1.f : 0.f;
}

/// Less than one whole note leaves the pattern as it was. No note cycle is longer than eight steps,
/// so with six notes or more the way back down is cut short.
void Arp::fitPatternTo(int32_t noteCount) {
    if (noteCount == 0)
        return;
    rangeOctaves = octaveCount;
    octaveCycle = cycleLength(octaveCount, upDownMode);
    noteSpan = std::min(noteCount, maxNotes);
    noteCycle = std::min(static_cast<int32_t>(cycleLength(noteSpan, upDownMode)), maxNotes);
}

Arp::Choice Arp::chooseAtRandom(bool stepBegins) {
    if (stepBegins) {
        randomOctave = drawFraction(9);
        randomNote = drawFraction(7);
    }
    return {.octaveIndex = truncated(static_cast<float>(rangeOctaves) * randomOctave),
            .noteIndex = truncated(static_cast<float>(noteSpan) * randomNote)};
}

/// The note moves on every step, and the octave after every round of the notes.
inline Arp::Choice Arp::chooseInSequence(double stepPosition) const {
    const int32_t octaveTop = rangeOctaves - 1;
    const int32_t noteTop = noteSpan - 1;
    const double octaveRounds = stepPosition / static_cast<double>(octaveCycle * noteCycle);
    const double noteRounds = stepPosition / noteCycle;
    return {.octaveIndex = walk(octaveRounds, octaveCycle, octaveTop, ascending),
            .noteIndex = static_cast<int32_t>(walk(noteRounds, noteCycle, noteTop, ascending))};
}

float Arp::pitchOf(Choice choice) const {
    const int32_t slotIndex = maxNotes - noteSpan + choice.noteIndex;
    return static_cast<float>(choice.octaveIndex) * pitchPerOctave + sortedNotes[slotIndex];
}

/// Gives 1 inside a gap and 0 outside. A step that begins inside a gap does not lengthen it.
float Arp::runGap(bool stepBegins, int32_t holdSamples) {
    if (holdOffCountdown <= 0 && stepBegins)
        holdOffCountdown = holdSamples;
    if (holdOffCountdown <= 0)
        return 0.f;
    --holdOffCountdown;
    return 1.f;
}

gmpi::IMpUnknown* createArp() {
    return newAudioModule<Arp>();
}
