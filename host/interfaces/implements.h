#pragma once

#include "host/interfaces/unknown.h"

#include <type_traits>

/// The reference count and `queryInterface` of an object with the given interfaces.
template <class... Interfaces>
class Implements : public Interfaces... {
public:
    Implements() = default;
    Implements(const Implements&) = delete;
    Implements& operator=(const Implements&) = delete;
    virtual ~Implements() = default;

    int32_t queryInterface(const gmpi::InterfaceId& id, void** object) override {
        *object = nullptr;
        if (!(answerAs<Interfaces>(this, id, object) || ...))
            return gmpi::resultNotSupported;
        ++referenceCount;
        return gmpi::resultOk;
    }

    int32_t addRef() override { return ++referenceCount; }

    int32_t release() override {
        const int32_t remaining = --referenceCount;
        if (remaining == 0)
            delete this;
        return remaining;
    }

private:
    template <class Interface>
    static bool answerAs(Interface* self, const gmpi::InterfaceId& id, void** object) {
        if (id == Interface::iid) {
            *object = self;
            return true;
        }
        if constexpr (std::is_same_v<Interface, gmpi::IMpUnknown>)
            return false;
        else
            return answerAs<typename Interface::Parent>(self, id, object);
    }

    int32_t referenceCount = 1;
};
