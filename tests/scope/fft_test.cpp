/*
 * Checks the transforms against a direct sum in double precision, then the sine tables they use
 * and the decibel levels of the Hann window. The noise has a marker in front, because the
 * transforms count their data from element 1, and comparing whole vectors also shows that the
 * marker survived.
 */
#include "scope/fft.h"
#include "tests/support/testing.h"

#include <complex>
#include <random>

namespace {

using Complex = std::complex<double>;

/// Element 0 is a marker that a transform addressed from 1 must leave alone.
Samples markerAndNoise(size_t count) {
    // The fixed seed gives the same noise on every run.
    std::mt19937 generator(7);
    std::uniform_real_distribution<float> distribution(-1, 1);
    Samples data{42};
    // Runs to count + 1 elements, as the marker takes one.
    while (data.size() <= count)
        data.push_back(distribution(generator));
    return data;
}

// The plain sum of values[j] * exp(sign * 2πi * j * bin / N), without scaling.
Complex directDft(const std::vector<Complex>& values, size_t bin, int32_t sign) {
    Complex sum;
    for (size_t j = 0; j < values.size(); ++j) {
        const auto turns = static_cast<double>(j * bin) / static_cast<double>(values.size());
        sum += values[j] * std::polar(1.0, sign * 2 * std::numbers::pi * turns);
    }
    return sum;
}

/// The stage seeds are single precision, which costs about a millionth of the spectrum's level.
auto closeTo(const std::vector<double>& expected) {
    // For 512 complex values there are 1025 elements, which allows an error of about 1e-4.
    return Pointwise(testing::DoubleNear(3e-6 * std::sqrt(expected.size())), expected);
}

TEST(Fft, ComplexTransformAgreesWithADirectDft) {
    for (const uint32_t count : {1, 2, 8, 512}) {
        for (const int32_t sign : {1, -1, 0}) {
            Samples data = markerAndNoise(size_t{2} * count);
            std::vector<Complex> values;
            for (size_t j = 0; j < count; ++j)
                values.emplace_back(data[2 * j + 1], data[2 * j + 2]);

            std::vector<double> expected{42};
            for (size_t k = 0; k < count; ++k) {
                // Only a sign of 1 gives the positive exponent; 0 must act like -1.
                const Complex bin = directDft(values, k, sign == 1 ? 1 : -1);
                expected.insert(expected.end(), {bin.real(), bin.imag()});
            }
            complexFft(data.data(), count, sign);
            EXPECT_THAT(data, closeTo(expected)) << count << " values, sign " << sign;
        }
    }
}

TEST(Fft, RealTransformAgreesWithADirectDftAndComesBack) {
    for (const uint32_t n : {2, 4, 8, 1024}) {
        const Samples input = markerAndNoise(n);
        const std::vector<Complex> values(input.begin() + 1, input.end());
        // Bins 0 and n / 2 of real input are real, so they share the first two places, and bins 1
        // to n / 2 - 1 follow as pairs. For n = 8 that is 2 + 3 * 2 = 8 floats.
        std::vector<double> expected{42, directDft(values, 0, 1).real(),
                                     directDft(values, n / 2, 1).real()};
        for (size_t k = 1; k < n / 2; ++k) {
            const Complex bin = directDft(values, k, 1);
            expected.insert(expected.end(), {bin.real(), bin.imag()});
        }

        Samples data = input;
        realFft(data.data(), n, 1);
        EXPECT_THAT(data, closeTo(expected)) << n;

        // This variant takes the address of the first value itself. Going there and back
        // multiplies the data by n / 2, which the loop undoes.
        realFftZeroBased(&data[1], n, -1);
        for (size_t i = 1; i <= n; ++i)
            data[i] *= 2.f / static_cast<float>(n);
        EXPECT_THAT(data, Pointwise(FloatNear(3e-6f), input)) << n;
    }
}

TEST(Fft, SineTablesHalveTheAngleFromPi) {
    // Pair i holds the sines of π / 2^(i + 1) and π / 2^i: first those of π / 2 and π, then of π /
    // 4 and π / 2.
    const Samples start{1, 1.2246469e-16f, 0.70710677f, 1, 0.38268343f, 0.70710677f};
    for (size_t i = 0; i < start.size(); ++i) {
        EXPECT_EQ(fftSineTables.tableFor(1)[i], start[i]);
        EXPECT_EQ(fftSineTables.tableFor(-1)[i], -start[i]);
    }
    // Element 63 is the second of pair 31, and the sine of so small an angle equals the angle in
    // single precision.
    EXPECT_FLOAT_EQ(fftSineTables.tableFor(1)[63], std::numbers::pi_v<float> / 0x1p31f);
}

TEST(HannWindow, ReadsLevelsInDecibelsOfFullScale) {
    Samples input;
    for (int64_t i = 0; i < 256; ++i)
        input.push_back(0.1f + sine(256.0 / 20)(i) + 0.01f * sine(256.0 / 90)(i));

    const HannWindow window(256);
    Samples levels;
    window.decibelSpectrum(input.data(), levels);
    EXPECT_NEAR(window.windowSum, 128, 1e-3);
    ASSERT_THAT(levels, SizeIs(128));
    // The constant 0.1 reads -20 dB, the full sine in bin 20 reads 0 and the one of 0.01 in bin 90
    // reads -40. The window puts half the amplitude into each neighbouring bin, so bin 19 reads
    // -6.02.
    EXPECT_THAT((Samples{levels[0], levels[19], levels[20], levels[90]}),
                Pointwise(FloatNear(0.03f), Samples{-20, -6.0206f, 0, -40}));
    EXPECT_LT(levels[50], -100);
}

} // namespace
