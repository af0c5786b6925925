#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

/// A control value v travels on an audio pin as v times this.
inline constexpr float valueScale = 0.1f;

/// True when both are numbers and differ, so a NaN on a pin keeps the last good value.
template <std::floating_point Real>
bool differs(Real a, Real b) {
    return std::islessgreater(a, b);
}

/// True when any of the samples `differs` from the value.
inline bool anyDiffers(const float* samples, int32_t count, float value) {
    int32_t found = 0; // Counting, unlike searching, vectorises.
    for (int32_t i = 0; i < count; ++i)
        found += differs(samples[i], value) ? 1 : 0;
    return found > 0;
}

/// Like `std::clamp`, and a NaN gives `low`.
template <std::floating_point Real>
Real limited(Real value, Real low, Real high) {
    const Real raised = value > low ? value : low;
    return raised < high ? raised : high;
}

inline int32_t saturatedInt32(int64_t value) {
    using Limits = std::numeric_limits<int32_t>;
    return static_cast<int32_t>(std::clamp<int64_t>(value, Limits::min(), Limits::max()));
}

/// Rounds towards zero. Values beyond the 32-bit range stop at its ends, and a NaN gives 0.
inline int32_t truncated(float value) {
    using Limits = std::numeric_limits<int32_t>;
    if (std::abs(value) < 0x1p31f)
        return static_cast<int32_t>(value);
    if (std::isnan(value))
        return 0;
    return value > 0 ? Limits::max() : Limits::min();
}

/// Single-precision functions, rounded from the double-precision ones: the run-time libraries of
/// Windows and Linux disagree about the last bit of their own single-precision versions.
namespace portable {

inline float sin(float x) {
    return static_cast<float>(std::sin(static_cast<double>(x)));
}

inline float cos(float x) {
    return static_cast<float>(std::cos(static_cast<double>(x)));
}

inline float log(float x) {
    return static_cast<float>(std::log(static_cast<double>(x)));
}

inline float log10(float x) {
    return static_cast<float>(std::log10(static_cast<double>(x)));
}

inline float atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

} // namespace portable
