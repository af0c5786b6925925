#pragma once

#include "host/audio/module_base.h"

#include <vector>

/// The audio side of "ZR-Analyse". It records N samples, sends their power spectrum, waits a tenth
/// of a second and starts again. Two spectra after its input has become static, it sleeps.
class Analyse : public MpBase2 {
public:
    Analyse();

    int32_t open() override;

private:
    static constexpr int32_t noLimit = -1;

    /// N/2 + 1 floats: the unscaled powers of bins 0 to N/2 - 1, then the sample rate.
    BlobOutPin pinSpectrum;
    AudioInPin pinSignalIn;
    IntInPin pinFftSize; ///< N, rounded up to a power of two. Below 100 nothing is sent.

    int32_t captureIndex = 0;
    int32_t waitCountdown = 0;
    int32_t spectraBeforeSleep = noLimit;
    std::vector<float> captureBuffer;
    std::vector<float> fftWindow;
    int32_t fftSize = 0;

    void onPinsChanged() override;
    void prepareBuffers(int32_t size);
    void startCapture();

    void processCapture(int32_t sampleFrames);
    void processWait(int32_t sampleFrames);
    void computeSpectrum();
    std::span<const float> transformCapture();
};

gmpi::IMpUnknown* createAnalyse();
