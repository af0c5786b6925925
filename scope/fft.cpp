#include "scope/fft.h"

#include "host/numbers.h"

#include <bit>
#include <numbers>

namespace {

using std::numbers::pi;

/// Steps round the unit circle by a fixed angle, without calling a trigonometric function. It adds
/// cos θ - 1 = -2 sin²(θ/2) instead of multiplying by cos θ, which keeps small angles precise.
struct Rotor {
    Rotor(double sineOfHalfStep, double sineOfStep)
        : stepReal(-2.0 * sineOfHalfStep * sineOfHalfStep), stepImaginary(sineOfStep) {}

    void advance() {
        const double oldReal = real;
        real += oldReal * stepReal - imaginary * stepImaginary;
        imaginary += imaginary * stepReal + stepImaginary * oldReal;
    }

    double stepReal;
    double stepImaginary;
    double real = 1;
    double imaginary = 0;
};

void reorderByReversedBits(float* values, size_t count) {
    size_t reversed = 0;
    for (size_t index = 0; index < count; ++index) {
        if (reversed > index) {
            std::swap(values[2 * reversed], values[2 * index]);
            std::swap(values[2 * reversed + 1], values[2 * index + 1]);
        }
        // Adding 1 flips the trailing ones and the zero above them; here they are the top bits.
        const int flipped = std::countr_one(index) + 1;
        reversed ^= count - (count >> flipped);
    }
}

void butterfly(float* first, float* second, double twiddleReal, double twiddleImaginary) {
    const auto secondReal = static_cast<double>(second[0]);
    const auto secondImaginary = static_cast<double>(second[1]);
    const auto real =
        static_cast<float>(twiddleReal * secondReal - twiddleImaginary * secondImaginary);
    const auto imaginary =
        static_cast<float>(twiddleReal * secondImaginary + twiddleImaginary * secondReal);
    const float firstReal = first[0];
    const float firstImaginary = first[1];
    second[0] = firstReal - real;
    second[1] = firstImaginary - imaginary;
    first[0] = firstReal + real;
    first[1] = firstImaginary + imaginary;
}

/// Joins neighbouring transforms of `span` values into transforms of twice that. The twiddle
/// factors are worked out a batch at a time, so that the butterflies can run in the order of
/// memory.
void runStage(float* values, size_t count, size_t span, Rotor twiddle) {
    constexpr size_t largestBatch = 64;
    const size_t batch = std::min(span, largestBatch);
    std::array<double, largestBatch> reals{};
    std::array<double, largestBatch> imaginaries{};

    for (size_t offset = 0; offset < span; offset += batch) {
        for (size_t k = 0; k < batch; ++k, twiddle.advance()) {
            reals[k] = twiddle.real;
            imaginaries[k] = twiddle.imaginary;
        }
        for (size_t start = offset; start < count; start += 2 * span) {
            float* first = values + 2 * start;
            float* second = first + 2 * span;
            for (size_t k = 0; k < batch; ++k)
                butterfly(first + 2 * k, second + 2 * k, reals[k], imaginaries[k]);
        }
    }
}

void transformComplex(float* values, size_t count, int32_t sign) {
    reorderByReversedBits(values, count);
    const float* seeds = fftSineTables.tableFor(sign);
    for (size_t span = 1; span < count; span *= 2, seeds += 2)
        runStage(values, count, span,
                 {static_cast<double>(seeds[0]), static_cast<double>(seeds[1])});
}

/// The real transform treats its even and odd samples as one complex signal of half the length.
/// This parts their spectra and joins them to the real one, or does the reverse, a bin and its
/// mirror image at a time.
void untangleBins(float* values, size_t n, bool forward) {
    const size_t bins = n / 2;
    const double theta = (forward ? pi : -pi) / static_cast<double>(bins);
    const float oddScale = forward ? -0.5f : 0.5f;

    Rotor twiddle(std::sin(theta / 2), std::sin(theta));
    for (size_t k = 1; k < bins / 2; ++k) {
        twiddle.advance();
        float* bin = values + 2 * k;
        float* mirror = values + n - 2 * k;
        const auto evenReal = static_cast<double>(0.5f * (bin[0] + mirror[0]));
        const auto evenImaginary = static_cast<double>(0.5f * (bin[1] - mirror[1]));
        const auto oddReal = static_cast<double>(-oddScale * (bin[1] + mirror[1]));
        const auto oddImaginary = static_cast<double>(oddScale * (bin[0] - mirror[0]));

        const double wr = twiddle.real;
        const double wi = twiddle.imaginary;
        bin[0] = static_cast<float>(evenReal + wr * oddReal - wi * oddImaginary);
        bin[1] = static_cast<float>(evenImaginary + wr * oddImaginary + wi * oddReal);
        mirror[0] = static_cast<float>(evenReal - wr * oddReal + wi * oddImaginary);
        mirror[1] = static_cast<float>(-evenImaginary + wr * oddImaginary + wi * oddReal);
    }

    const float scale = forward ? 1.f : 0.5f;
    const float first = values[0];
    values[0] = scale * (first + values[1]);
    values[1] = scale * (first - values[1]);
}

/// 10 log10(power), from the float's exponent and a parabola through its mantissa.
float fastDecibels(float power) {
    constexpr float decibelsPerOctave = 3.0102999f;
    const auto bits = std::bit_cast<uint32_t>(power);
    const auto exponent = static_cast<float>(static_cast<int32_t>(bits >> 23 & 0xFF) - 128);
    const auto mantissa = std::bit_cast<float>((bits & 0x007FFFFF) | 0x3F800000);
    return decibelsPerOctave * (exponent + (2.f - mantissa * (1.f / 3)) * mantissa - 2.f / 3);
}

} // namespace

void buildFftSineTable(FftSineTable& table, int32_t sign) noexcept {
    double theta = sign * pi;
    for (size_t pair = 0; pair < table.size(); pair += 2, theta /= 2) {
        table[pair] = static_cast<float>(std::sin(theta / 2));
        table[pair + 1] = static_cast<float>(std::sin(theta));
    }
    // The sine of the double nearest π, which the Windows run-time library gets to five digits
    // only.
    table[1] = static_cast<float>(sign * 1.2246467991473532e-16);
}

FftSineTablePair::FftSineTablePair() noexcept {
    buildFftSineTable(positive, 1);
    buildFftSineTable(negative, -1);
}

const FftSineTablePair fftSineTables;

void complexFft(float* data, uint32_t nn, int32_t sign) {
    transformComplex(data + 1, nn, sign);
}

void realFft(float* data, uint32_t n, int32_t sign) {
    realFftZeroBased(data + 1, n, sign);
}

void realFftZeroBased(float* data, uint32_t n, int32_t sign) {
    const bool forward = sign == 1;
    if (forward)
        transformComplex(data, n / 2, 1);
    untangleBins(data, n, forward);
    if (!forward)
        transformComplex(data, n / 2, -1);
}

HannWindow::HannWindow(int32_t size) : windowValues(size), windowSize(size) {
    const float angleStep = 2 * std::numbers::pi_v<float> / static_cast<float>(size);
    for (int32_t i = 0; i < size; ++i) {
        windowValues[i] = 0.5f - 0.5f * portable::cos(static_cast<float>(i) * angleStep);
        windowSum += windowValues[i];
    }
}

void HannWindow::decibelSpectrum(const float* input, std::vector<float>& out) const {
    std::vector<float> bins(windowSize);
    for (int32_t i = 0; i < windowSize; ++i)
        bins[i] = input[i] * windowValues[i];
    realFftZeroBased(bins.data(), windowSize, 1);
    bins[0] *= 0.5f; // 0 Hz has no mirror image to share its level with.
    bins[1] = 0;

    const float fullScale = 20.f * portable::log10(windowSum * 0.5f);
    out.resize(bins.size() / 2);
    for (size_t k = 0; k < out.size(); ++k) {
        const float real = bins[2 * k];
        const float imaginary = bins[2 * k + 1];
        out[k] = fastDecibels(real * real + imaginary * imaginary) - fullScale;
    }
}
