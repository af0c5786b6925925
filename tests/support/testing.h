/*
 * Gives tests a common vocabulary of short matcher names, extreme numbers, plain colours, signal
 * makers and printers. A signal maps a sample index to a value, so what it yields at an index does
 * not depend on how a run is cut into blocks. The printers word the values in googletest's failure
 * messages.
 */
#pragma once

#include "testhost/gui_rig.h"

#include <cmath>
#include <limits>
#include <numbers>

#include <gmock/gmock.h>

// What every test file uses.

using namespace testhost;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::FloatEq;
using testing::FloatNear;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

using Samples = std::vector<float>;
using Reports = std::vector<StreamingReport>;

// Compares unequal even to itself, so an equality check against it can never pass.
inline constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
inline constexpr float infinity = std::numeric_limits<float>::infinity();
inline constexpr int32_t int32Min = std::numeric_limits<int32_t>::min();
inline constexpr int32_t int32Max = std::numeric_limits<int32_t>::max();

inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};

/// The samples from `from` up to `to`, or to the end.
inline Samples slice(const Samples& samples, int64_t from, int64_t to = -1) {
    // `to` is exclusive and a negative one means the end, so 0 gives an empty slice. Neither bound
    // is checked against the size.
    return {samples.begin() + from, to < 0 ? samples.end() : samples.begin() + to};
}

/// Of amplitude 1.
inline Signal sine(double samplesPerCycle) {
    // Captures by value because the signal outlives this call. With 4 samples a cycle, indexes 0
    // to 3 give about 0, 1, 0 and -1.
    return [=](int64_t i) {
        return static_cast<float>(
            std::sin(2 * std::numbers::pi * static_cast<double>(i) / samplesPerCycle));
    };
}

/// Each sample is its own index plus one, so that a copy shows where it came from.
inline float counting(int64_t i) {
    // A float holds whole numbers exactly up to 16777216, so beyond that neighbouring samples can
    // share a value.
    return static_cast<float>(i + 1);
}

inline void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << '{' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << '}';
}

inline void PrintTo(const Color& c, std::ostream* out) {
    *out << "rgba(" << c.red << ", " << c.green << ", " << c.blue << ", " << c.alpha << ')';
}

namespace testhost {

// Declared within testhost because googletest finds PrintTo through the namespace of the printed
// type.
inline void PrintTo(const StreamingReport& report, std::ostream* out) {
    *out << (report.streaming ? "streaming at " : "static at ") << report.time;
}

inline void PrintTo(const MenuItem& item, std::ostream* out) {
    *out << '(' << item.text << ", " << item.id << ", " << item.flags << ')';
}

} // namespace testhost
