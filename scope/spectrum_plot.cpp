/*
 * Reads the analyser's blob and turns frequencies and bin numbers into horizontal positions. The
 * blob is a row of floats, the bins first and the sample rate last. `gridX` scales by the rate
 * that the plot was given, and `binX` by the number of bins alone.
 */
#include "scope/spectrum_plot.h"

#include "scope/display.h"

namespace {

/// 0 to 1 across the logarithmic axis, for a fraction of half the sample rate.
float logarithmicPosition(float fraction) {
    // So 1 gives 1, a half gives 0.9, and 1/1024 gives 0.
    constexpr float perTenOctaves = 0.14426951f; // 1 / (10 ln 2)
    return portable::log(fraction) * perTenOctaves + 1.f;
}

} // namespace

float Spectrum::sampleRate() const {
    constexpr float fallbackRate = 24400;
    constexpr float highestRate = 1e12f;

    if (binCount() < 1)
        return fallbackRate;
    const float rate = element(binCount());
    // A NaN fails the comparison and gives 0 too.
    return rate > 0.f && rate <= highestRate ? rate : 0.f;
}

float Spectrum::element(int32_t index) const {
    float value = 0;
    std::memcpy(&value, &blob[index * sizeof value], sizeof value);
    return value;
}

// The range is subtracted in 64 bits, where extreme limits cannot overflow.
SpectrumPlot::SpectrumPlot(const Rect& rect, int32_t top, int32_t bottom, bool linearAxis,
                           float rate)
    : bounds{drawable(rect.left, 0), drawable(rect.top, 0), drawable(rect.right, 0),
             drawable(rect.bottom, 0)},
      width(bounds.width()), height(bounds.height()), topDb(static_cast<float>(top)),
      rangeDb(static_cast<float>(std::max<int64_t>(int64_t{top} - bottom, 10))), linear(linearAxis),
      sampleRate(rate) {}

float SpectrumPlot::gridX(float frequency) const {
    const float twice = frequency + frequency;
    const float offset = linear
                             ? twice * (width - margin) * (1.f / sampleRate)
                             : logarithmicPosition(twice * (1.f / sampleRate)) * (width - margin);
    // Rounds to a whole pixel, then adds half: 32.3 becomes 32.5.
    return std::floor(offset + (margin + 0.5f)) + 0.5f;
}

float SpectrumPlot::binX(int32_t bin, int32_t binCount) const {
    const auto index = static_cast<float>(bin);
    const float perBin = 1.f / static_cast<float>(binCount);
    if (linear)
        return index * (width - margin) * perBin + margin;
    // Bins more than ten octaves down would land among the labels, so they stop at the margin.
    return std::max(logarithmicPosition(index * perBin) * (width - margin) + margin, margin);
}
