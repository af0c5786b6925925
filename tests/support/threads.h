#pragma once

#include "testhost/system.h"

#include <optional>

#include <gtest/gtest.h>

inline uint16_t x87ControlWord() {
    uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

/// Runs the work on a new thread as the system makes it, and on new threads that a host has set up
/// in other ways. The work must leave each thread's control word as it found it.
inline void onEachKindOfThread(const std::function<void()>& work) {
    constexpr uint16_t doublePrecision = 0x027F;
    constexpr uint16_t singlePrecisionTruncating = 0x0C7F;

    using Setting = std::optional<uint16_t>;
    for (const Setting setting : {Setting{}, {doublePrecision}, {singlePrecisionTruncating}}) {
        testhost::runOnNewThread([&] {
            if (setting)
                asm volatile("fldcw %0" : : "m"(*setting));
            const uint16_t before = x87ControlWord();
            SCOPED_TRACE(testing::Message() << "x87 control word " << std::hex << before);
            work();
            EXPECT_EQ(x87ControlWord(), before);
        });
    }
}
