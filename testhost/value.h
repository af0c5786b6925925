#pragma once

#include "host/interfaces/pins.h"

#include <cstddef>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace testhost {

/// A pin value as it crosses the boundary, and the type that it was made from.
struct Value {
    Value(bool value) : Value(PinDataType::boolean, std::span(&value, 1)) {}
    Value(int32_t value) : Value(PinDataType::integer, std::span(&value, 1)) {}
    Value(float value) : Value(PinDataType::real, std::span(&value, 1)) {}
    Value(const char16_t* text) : Value(std::u16string(text)) {}
    Value(const std::u16string& text) : Value(PinDataType::text, std::span(text)) {}
    Value(const std::vector<float>& floats) : Value(PinDataType::blob, std::span(floats)) {}
    Value(const std::vector<std::byte>& blob) : Value(PinDataType::blob, std::span(blob)) {}
    Value(const char*) = delete; // It would become a bool; write u"text".

    static Value copyOf(int32_t size, const void* data) {
        return {PinDataType::blob, std::span(static_cast<const std::byte*>(data), size)};
    }

    int32_t size() const { return static_cast<int32_t>(bytes.size()); }

    /// A number, a bool, a `std::u16string` or a `std::vector<float>`.
    template <class T>
    T as() const {
        T value{};
        std::span<std::byte> room;
        if constexpr (std::is_arithmetic_v<T>) {
            room = std::as_writable_bytes(std::span(&value, 1));
        } else {
            value.resize(bytes.size() / sizeof value[0]);
            room = std::as_writable_bytes(std::span(value));
        }
        if (room.size() != bytes.size())
            throw std::runtime_error("A value of " + std::to_string(size()) +
                                     " bytes is not of the type asked for. Check the pin's type.");
        std::copy(bytes.begin(), bytes.end(), room.begin());
        return value;
    }

    PinDataType type;
    std::vector<std::byte> bytes;

private:
    template <class T>
    Value(PinDataType from, std::span<T> items)
        : type(from), bytes(std::as_bytes(items).begin(), std::as_bytes(items).end()) {}
};

/// A value that a module sent. Only audio objects have a time: samples since processing started.
struct SentValue {
    int32_t pinId;
    Value value;
    int64_t time = 0;
};

} // namespace testhost
