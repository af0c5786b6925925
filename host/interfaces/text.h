#pragma once

#include "host/interfaces/implements.h"

#include <new>
#include <string>

namespace gmpi {

/// Where the other side of the boundary puts a text that it was asked for.
class IString : public IMpUnknown {
public:
    static constexpr InterfaceId iid{"245E3E32-E427-491A-8ACD-BA9D6657ACEB"};

    /// Copies `size` bytes of UTF-8.
    virtual int32_t assign(const char* text, int32_t size) = 0;
};

} // namespace gmpi

namespace gmpi_sdk {

/// An `IString` to keep on the stack for the length of one call.
class MpString final : public Implements<gmpi::IString> {
public:
    int32_t assign(const char* text, int32_t size) override {
        try {
            value.assign(text, text + (size > 0 ? size : 0));
            return gmpi::resultOk;
        } catch (const std::bad_alloc&) {
            return gmpi::resultFailure;
        }
    }

    const std::string& text() const { return value; }

private:
    std::string value;
};

} // namespace gmpi_sdk
