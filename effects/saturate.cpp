#include "effects/saturate.h"

#include "host/numbers.h"

#include <bit>

// Both curves select instead of branching, so that the compiler vectorises the loop.
namespace {

/// 2^p within a relative 1e-4, and exact for whole p from 0 to 127. It builds the bits of the
/// result: the whole part of p lands in the exponent, a rational fit of the rest in the mantissa.
/// It stops at 2^-126, which a NaN also gives, and just below 2^128.
float fastPow2(float p) {
    constexpr float mantissaScale = 0x1p23f;
    constexpr auto largestFiniteBits = static_cast<float>(0x7F7FFF80);

    const float offset = p >= 0.f ? 0.f : 1.f;
    const float c = limited(p, -126.f, 128.f);
    const float z = (c - static_cast<float>(static_cast<int32_t>(c))) + offset;
    const float v = ((27.728024f / (4.8425255f - z) + c) + 121.274055f) - 1.4901291f * z;
    return std::bit_cast<float>(
        static_cast<int32_t>(std::min(v * mantissaScale, largestFiniteBits)));
}

/// Has slope 1 at 0 and flattens out to ±1 at ±3. A NaN gives -1.
float softClip(float x) {
    const float square = x * x;
    const float curve = (square + 27.f) * x / (square * 9.f + 27.f);
    // Rounding takes the curve past ±1 just inside the knees, so it needs limits of its own.
    return limited(std::abs(x) <= 3.f ? curve : x, -1.f, 1.f);
}

} // namespace

Saturate::Saturate() {
    registerPin(pinSignalIn);
    registerPin(pinDrive);
    registerPin(pinSignalOut);
}

void Saturate::onPinsChanged() {
    setBlockFunction(&Saturate::processSamples);
    const bool streaming = pinSignalIn.inputStreaming() || pinDrive.inputStreaming();
    pinSignalOut.reportStreaming(streaming);
    setSleepAllowed(!streaming);
}

void Saturate::processSamples(int32_t sampleFrames) {
    const float* in = buffer(pinSignalIn);
    const float* drive = buffer(pinDrive);
    float* out = buffer(pinSignalOut);

    for (int32_t i = 0; i < sampleFrames; ++i) {
        const float gain = fastPow2(drive[i] * 10.f + 1.f);
        out[i] = softClip(gain * in[i]) * 0.5f;
    }
}

gmpi::IMpUnknown* createSaturate() {
    return newAudioModule<Saturate>();
}
