#pragma once

#include "testhost/library.h"

#include <cstddef>
#include <functional>
#include <optional>

/// While it lives, counts the allocations of one library's own code, and fails the chosen ones.
/// There may be one at a time, and it must go before the library does.
class AllocationWatch {
public:
    /// Gets the size, and how many allocations came before.
    using Refusal = std::function<bool(size_t bytes, int32_t index)>;

    explicit AllocationWatch(const testhost::Library& library, Refusal refusal = nullptr)
        : refuses(std::move(refusal)) {
        attach(&library.factory());
    }
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
    ~AllocationWatch() { detach(); }

    /// For the allocator: false when the allocation is to fail.
    bool admits(size_t size) {
        bytes += size;
        const int32_t index = count++;
        return !refuses || !refuses(size, index);
    }

    int32_t count = 0;
    size_t bytes = 0;

private:
    void attach(const void* addressInLibrary);
    static void detach();

    Refusal refuses;
};

/// Of the whole process. Nothing on Linux, where LeakSanitizer finds leaks when the program ends.
std::optional<size_t> heapBytesInUse();
