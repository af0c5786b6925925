#pragma once

#include <array>
#include <cstdint>
#include <vector>

// Radix-2 transforms that work in place, scale nothing, allocate nothing and may run on any number
// of threads at once. Sizes must be powers of two; nothing checks that. Sign 1 gives the exponent
// +2πi jk/n, and any other sign its negative.

/// Pair k is (sin(θ/2), sin(θ)) for θ = ±π / 2^k: the seeds of the twiddle factors of stage k.
using FftSineTable = std::array<float, 64>;

void buildFftSineTable(FftSineTable& table, int32_t sign) noexcept;

class FftSineTablePair {
public:
    FftSineTablePair() noexcept;

    const float* tableFor(int32_t sign) const { return (sign == 1 ? positive : negative).data(); }

private:
    FftSineTable positive{};
    FftSineTable negative{};
};

/// Built when the library loads.
extern const FftSineTablePair fftSineTables;

/// Transforms the `nn` complex values in data[1] to data[2 nn], real and imaginary parts in turn.
/// data[0] is not touched. There and back again gives `nn` times the input.
void complexFft(float* data, uint32_t nn, int32_t sign);

/// `realFftZeroBased` on data[1] to data[n]. data[0] is not touched.
void realFft(float* data, uint32_t n, int32_t sign);

/// With sign 1, turns `n` real values (2 or more) into F(0), F(n/2), Re F(1), Im F(1), Re F(2) and
/// so on. With any other sign, turns that back into n/2 times the real values.
void realFftZeroBased(float* data, uint32_t n, int32_t sign);

/// A periodic Hann window.
class HannWindow {
public:
    explicit HannWindow(int32_t size);

    /// The levels of bins 0 to size/2 - 1 of `windowSize` input samples, in dB within 0.03, where a
    /// full-scale sine reads 0. It allocates, so it is not for the audio thread.
    void decibelSpectrum(const float* input, std::vector<float>& out) const;

    std::vector<float> windowValues;
    int32_t windowSize;
    float windowSum = 0;
};
