#pragma once

#include <cstdint>

inline constexpr int32_t largestRandomInteger = 32767;

/// The next of a library-wide sequence of pseudo-random integers from 0 to `largestRandomInteger`.
/// It is never seeded and is the same on every system. Safe on any audio thread.
int32_t randomInteger();
