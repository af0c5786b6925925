/*
 * Feeds synthetic signals to an audio module, hands what it sent to the matching display, and
 * returns the display's picture. The scope scene repeats this for each voice on one display, while
 * the analyser scene does it once. The signals are computed from the sample index, apart from the
 * noise.
 */
#include "demo/scenes.h"
#include "testhost/gui_rig.h"
#include "testhost/painter.h"

#include <random>

using namespace testhost;

namespace {

/// A sawtooth made of its first harmonics, about as loud as a sine of amplitude 1.
float brightToneAt(double hertz, int32_t harmonics, int64_t sample) {
    // Harmonics are not limited by the sample rate, so hertz times harmonics must stay below 24
    // kHz. The highest here is 1500 * 13 = 19500.
    float sum = 0;
    for (int32_t harmonic = 1; harmonic <= harmonics; ++harmonic)
        sum += sineAt(hertz * harmonic, sample) / static_cast<float>(harmonic);
    return 0.55f * sum;
}

void playVoice(GuiRig& display, int32_t voice, const Signal& a, const Signal& b) {
    // Each voice gets a rig of its own, and only the voice number passed to the display keeps them
    // apart.
    AudioRig scope("ZR-Scope", {.hostFlag = 1});
    scope.stream("Signal A", a);
    if (b)
        scope.stream("Signal B", b);
    scope.run(seconds(0.25));
    display.receiveFrom(scope, voice);
    display.set("Voice Activity", 1.f, voice);
}

} // namespace

Picture drawScope() {
    GuiRig display("ZR-Scope", cairoTypesetter);
    display.open({424, 260});
    for (int32_t voice = 0; voice < 3; ++voice) {
        const double hertz = 45.0 * (voice + 1);
        const float level = 0.5f - 0.15f * static_cast<float>(voice);
        playVoice(
            display, voice, [=](int64_t i) { return level * sineAt(hertz, i); }, nullptr);
    }
    playVoice(
        display, 3, [](int64_t i) { return 0.95f * brightToneAt(90, 12, i); },
        [](int64_t i) { return -0.7f * sineAt(60, i); });
    return display.draw();
}

Picture drawAnalyser(bool linear) {
    constexpr int32_t fftSize = 8192;
    // 171 * 48000 / 8192 is about 1001.95 Hz. A sine there completes 171 whole cycles in one FFT
    // block, so it does not smear as one between two bins would.
    constexpr double nearOneKilohertz = 171.0 * sampleRate / fftSize; // The centre of a bin.

    // The fixed seed repeats the same noise on every run with one standard library.
    std::mt19937 generator(1);
    std::normal_distribution<float> noise(0.f, 0.002f);
    AudioRig analyser("ZR-Analyse");
    analyser.set("FFT Size", fftSize);
    analyser.stream("Signal", [&](int64_t i) {
        const float tone = linear ? brightToneAt(1500, 13, i) : brightToneAt(110, 40, i);
        return sineAt(nearOneKilohertz, i) + 0.25f * tone + noise(generator);
    });
    // 12000 samples, enough to fill one block of 8192.
    analyser.run(seconds(0.25));

    GuiRig display("ZR-Analyse", cairoTypesetter);
    display.set("Linear", linear ? 1 : 0);
    display.set("Top dB", 10);
    display.open({520, 260});
    display.receiveFrom(analyser);
    return display.draw();
}
