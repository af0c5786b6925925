/*
 * Renders a plucked phrase or riff through each effect and returns the channels to save. Helpers
 * build a fresh rig for each pass, so no delay memory carries over from one pass to the next. The
 * dry phrase is made once per scene and reused, as the mix or as the input.
 */
#include "demo/scenes.h"
#include "testhost/audio_rig.h"

using testhost::AudioRig;

namespace {

Samples melody() {
    return pluckedPhrase({0, 3, 7, 12, 10, 7}, 0.25);
}

// The result has the length of the wet signal: a shorter dry signal counts as silence after its
// end, and a longer one is cut.
Samples mixed(const Samples& dry, Samples wet, float wetLevel) {
    for (size_t i = 0; i < wet.size(); ++i)
        wet[i] = wet[i] * wetLevel + (i < dry.size() ? dry[i] : 0.f);
    return wet;
}

Samples echoes(const Samples& dry, float delayTime) {
    AudioRig delay("Dravo-Delay");
    delay.set("Max Delay", 1.f);
    delay.set("Interpolate", true);
    delay.set("Feedback", 0.55f);
    delay.stream("Delay Time", [=](int64_t i) { return delayTime + 0.001f * sineAt(0.7, i); });
    delay.stream("Signal", dry);
    // Silences the input from the frame after the last dry sample, so the rest of the seven
    // seconds holds echoes alone.
    delay.set("Signal", 0.f, std::ssize(dry));
    delay.run(seconds(7));
    return delay.output("Out");
}

Samples throughAllPass(const Samples& input, float delaySeconds) {
    AudioRig allPass("Dravo-All Pass");
    allPass.set("Max Delay", delaySeconds);
    allPass.set("Coefficient", 0.7f);
    allPass.stream("Signal", input);
    allPass.run(seconds(4));
    return allPass.output("Out");
}

} // namespace

Sound playDelay() {
    const Samples dry = melody();
    return {mixed(dry, echoes(dry, 0.375f), 0.55f), mixed(dry, echoes(dry, 0.5f), 0.55f)};
}

Sound playAllPass() {
    Samples sound = melody();
    Samples blurred = sound;
    // The passes run in series, each blurring the output of the one before.
    for (const float delaySeconds : {0.0971f, 0.0373f, 0.0131f, 0.0047f})
        blurred = throughAllPass(blurred, delaySeconds);
    sound.insert(sound.end(), blurred.begin(), blurred.end());
    return {sound};
}

Sound playSaturate() {
    std::vector<int32_t> riff;
    for (int32_t round = 0; round < 4; ++round)
        riff.insert(riff.end(), {-24, -24, -12, -24, -21, -24, -17, -14});
    const Samples bass = pluckedPhrase(riff, 0.25);

    AudioRig saturate("Dravo-Saturate");
    saturate.stream("Signal", bass);
    // The drive reaches 0.5 at 8 s and goes on rising to about 0.55, since 32 notes last 31 * 0.25
    // + 1 = 8.75 s.
    saturate.stream("Drive", [](int64_t i) { return 0.5f * static_cast<float>(i) / seconds(8); });
    saturate.run(std::ssize(bass));
    return {saturate.output("Out")};
}
