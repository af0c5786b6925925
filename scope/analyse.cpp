#include "scope/analyse.h"

#include "host/numbers.h"
#include "scope/fft.h"

#include <bit>
#include <new>
#include <numbers>

namespace {

constexpr int32_t smallestFftSize = 100;
/// The byte count of a larger spectrum would not fit the 32 bits that a blob has for it.
constexpr int32_t largestFftSize = 1 << 29;
constexpr int32_t waitsPerSecond = 10;
constexpr int32_t spectraOfStaticInput = 2;

int32_t usableFftSize(int32_t requested) {
    if (requested < 0 || requested > largestFftSize)
        return 0;
    if (requested < smallestFftSize)
        return requested;
    return static_cast<int32_t>(std::bit_ceil(static_cast<uint32_t>(requested)));
}

float square(float x) {
    return x * x;
}

} // namespace

Analyse::Analyse() {
    registerPin(pinSpectrum);
    registerPin(pinSignalIn);
    registerPin(pinFftSize);
}

int32_t Analyse::open() {
    MpBase2::open();
    setBlockFunction(&Analyse::processCapture);
    setSleepAllowed(false);
    return gmpi::resultOk;
}

void Analyse::onPinsChanged() {
    setSleepAllowed(false);
    if (pinFftSize.wasUpdated())
        prepareBuffers(usableFftSize(pinFftSize.value()));

    spectraBeforeSleep = pinSignalIn.inputStreaming() ? noLimit : spectraOfStaticInput;
    if (isChosen(&Analyse::emptyBlockFunction))
        startCapture();
}

/// Takes all the memory that the block functions will need. If there is not enough, the size is 0.
void Analyse::prepareBuffers(int32_t size) {
    captureIndex = 0;
    try {
        pinSpectrum.reserve((size / 2 + 1) * sizeof(float));
        captureBuffer.assign(size, 0.f);
        fftWindow.assign(size, 0.f);
        fftSize = size;
    } catch (const std::bad_alloc&) {
        captureBuffer = std::vector<float>();
        fftWindow = std::vector<float>();
        fftSize = 0;
    }

    for (int32_t i = 0; i < fftSize; ++i) {
        const float angle =
            static_cast<float>(i) * std::numbers::pi_v<float> / static_cast<float>(fftSize);
        fftWindow[i] = square(portable::sin(angle));
    }
}

void Analyse::startCapture() {
    captureIndex = 0;
    setBlockFunction(&Analyse::processCapture);
}

// What is left of the run once the buffer is full is neither recorded nor counted as waiting.
void Analyse::processCapture(int32_t sampleFrames) {
    const int32_t take = std::min(sampleFrames, fftSize - captureIndex);
    std::copy_n(buffer(pinSignalIn), take, captureBuffer.begin() + captureIndex);
    captureIndex += take;
    if (captureIndex == fftSize)
        computeSpectrum();
}

void Analyse::processWait(int32_t sampleFrames) {
    waitCountdown -= sampleFrames;
    if (waitCountdown < 0)
        startCapture();
}

void Analyse::computeSpectrum() {
    if (fftSize < smallestFftSize)
        return;

    pinSpectrum.send(std::as_bytes(transformCapture()), 0);

    waitCountdown = truncated(querySampleRate()) / waitsPerSecond;
    setBlockFunction(&Analyse::processWait);
    if (spectraBeforeSleep > 0 && --spectraBeforeSleep == 0) {
        setBlockFunction(&Analyse::emptyBlockFunction);
        setSleepAllowed(true);
    }
}

/// Turns the recording into the blob's floats, in place.
std::span<const float> Analyse::transformCapture() {
    float* values = captureBuffer.data();
    for (int32_t i = 0; i < fftSize; ++i)
        values[i] *= fftWindow[i];
    realFftZeroBased(values, fftSize, 1);

    const size_t bins = fftSize / 2;
    values[0] = square(values[0] * 0.5f); // 0 Hz has no mirror image to share its level with.
    for (size_t bin = 1; bin < bins; ++bin)
        values[bin] = square(values[2 * bin]) + square(values[2 * bin + 1]);
    values[bins] = querySampleRate();
    return {values, bins + 1};
}

gmpi::IMpUnknown* createAnalyse() {
    return newAudioModule<Analyse>();
}
