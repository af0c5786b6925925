#include "host/system/random.h"

#include <atomic>

namespace {

// Not the C library's generator: its range differs between systems, it may lock or allocate, and
// the host can reseed it. Two threads that draw at once may get the same number, which is harmless.
constinit std::atomic<uint32_t> state = 1;
static_assert(decltype(state)::is_always_lock_free);

} // namespace

int32_t randomInteger() {
    const uint32_t next = state.load(std::memory_order_relaxed) * 1664525u + 1013904223u;
    state.store(next, std::memory_order_relaxed);
    return static_cast<int32_t>(next >>
                                17); // A congruential generator's best bits are its highest.
}
