#pragma once

#include <cstdint>

enum class PinDirection : int32_t { in = 0, out = 1 };

/// What a pin carries. A value crosses the boundary as a byte count and its little-endian bytes.
enum class PinDataType : int32_t {
    enumeration = 0, ///< A 32-bit integer.
    text = 1,        ///< UTF-16 code units with no terminator.
    boolean = 4,     ///< One byte; true unless it is 0.
    audio = 5,       ///< No value: a buffer of 32-bit floats.
    real = 6,        ///< A 32-bit float.
    integer = 8,     ///< A 32-bit integer.
    blob = 10,       ///< Any number of bytes, also none.
};
