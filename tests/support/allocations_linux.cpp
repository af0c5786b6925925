#include "tests/support/allocations.h"

#include <new>

#include <dlfcn.h>

// A library shares the program's `operator new`, so the watch goes by where each call comes from.

namespace {

AllocationWatch* watch = nullptr;
const void* watchedFile = nullptr;

const void* fileHolding(const void* address) {
    Dl_info info{};
    return dladdr(address, &info) ? info.dli_fbase : nullptr;
}

} // namespace

// It passes the call on, so that the sanitizer still pairs it with its own `operator delete`.
void* operator new(size_t size) { // NOLINT(misc-new-delete-overloads)
    static const auto next = reinterpret_cast<void* (*)(size_t)>(dlsym(RTLD_NEXT, "_Znwm"));
    if (watch && fileHolding(__builtin_return_address(0)) == watchedFile && !watch->admits(size))
        throw std::bad_alloc();
    return next(size);
}

void AllocationWatch::attach(const void* addressInLibrary) {
    watchedFile = fileHolding(addressInLibrary);
    watch = this;
}

void AllocationWatch::detach() {
    watch = nullptr;
}

std::optional<size_t> heapBytesInUse() {
    return std::nullopt;
}
