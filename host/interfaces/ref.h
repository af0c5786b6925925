#pragma once

#include "host/interfaces/unknown.h"

#include <concepts>
#include <utility>

/// Owns one counted reference, or none.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(const Ref& other) : Ref(share(other.object)) {}
    Ref(Ref&& other) noexcept : object(other.detach()) {}
    template <std::derived_from<T> Derived>
    Ref(Ref<Derived> other) : object(other.detach()) {}
    ~Ref() { reset(); }

    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    /// Takes over a reference that the caller holds.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object = object;
        return ref;
    }

    /// Adds a reference to an object that was only lent.
    static Ref share(T* object) {
        if (object)
            object->addRef();
        return adopt(object);
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }

    void reset() {
        if (T* held = detach())
            held->release();
    }

    /// Hands the reference to the caller.
    T* detach() { return std::exchange(object, nullptr); }

    /// Lets go of the object and gives the place where a call stores the next one.
    T** receive() {
        reset();
        return &object;
    }

private:
    T* object = nullptr;
};

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Null when there is no object or it lacks the interface.
template <class Interface>
Ref<Interface> query(gmpi::IMpUnknown* object) {
    void* found = nullptr;
    if (!object || object->queryInterface(Interface::iid, &found) != gmpi::resultOk)
        return {};
    return Ref<Interface>::adopt(static_cast<Interface*>(found));
}
