#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

// Pin values to and from the bytes that cross the boundary, for audio and GUI pins alike.

using MpBlob = std::vector<std::byte>;
using Bytes = std::span<const std::byte>;

/// True unless the count is negative or the bytes are missing.
inline bool isReadable(int32_t size, const void* data) {
    return size == 0 || (size > 0 && data != nullptr);
}

inline Bytes bytesAt(int32_t size, const void* data) {
    return {static_cast<const std::byte*>(data), static_cast<size_t>(size)};
}

template <class Value>
Bytes encodePinValue(const Value& value) {
    if constexpr (std::is_arithmetic_v<Value>)
        return std::as_bytes(std::span(&value, 1));
    else
        return std::as_bytes(std::span(value));
}

/// False, with the value left as it was, when no value of the type has that many bytes.
template <class Value>
bool decodePinValue(Bytes bytes, Value& value) {
    if constexpr (std::is_arithmetic_v<Value>) {
        if (bytes.size() != sizeof value)
            return false;
        if constexpr (std::is_same_v<Value, bool>)
            value = bytes[0] != std::byte{0};
        else
            std::memcpy(&value, bytes.data(), sizeof value);
    } else {
        constexpr size_t unit = sizeof(typename Value::value_type);
        if (bytes.size() % unit != 0)
            return false;
        value.resize(bytes.size() / unit);
        if (!bytes.empty())
            std::memcpy(value.data(), bytes.data(), bytes.size());
    }
    return true;
}
