#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The rules of every interface in this folder:
//  - A pointer argument is lent for the call. Whoever keeps an object adds a reference to it.
//  - An object handed out through a pointer to a pointer carries one reference for the caller, and
//    is null on failure.
//  - No call throws.
//  - An object is called from one thread at a time, so reference counts are plain integers.

namespace gmpi {

inline constexpr int32_t resultOk = 0;
inline constexpr int32_t resultFailure = -1; ///< Also "not handled".
inline constexpr int32_t resultNotSupported = -2;

/// The 16 bytes that select an interface, written as 32 upper-case hex digits with hyphens.
class InterfaceId {
public:
    consteval explicit InterfaceId(const char* text) {
        for (size_t digit = 0; *text != '\0'; ++text) {
            if (*text == '-')
                continue;
            uint8_t& byte = bytes.at(digit++ / 2);
            byte =
                static_cast<uint8_t>(byte * 16 + (*text <= '9' ? *text - '0' : *text - 'A' + 10));
        }
    }

    bool operator==(const InterfaceId&) const = default;

private:
    std::array<uint8_t, 16> bytes{};
};

/// The start of every interface.
class IMpUnknown {
public:
    static constexpr InterfaceId iid{"37AC217C-86CA-419E-8DA0-36DBB486FA0A"};
    /// The interface that this one extends. An interface further down names its own.
    using Parent = IMpUnknown;

    /// Gives `resultNotSupported` when the object has no such interface.
    virtual int32_t queryInterface(const InterfaceId& id, void** object) = 0;
    /// Both give the new count. A new object holds one reference; the last release deletes it.
    virtual int32_t addRef() = 0;
    virtual int32_t release() = 0;

protected:
    ~IMpUnknown() = default;
};

} // namespace gmpi
