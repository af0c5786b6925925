#pragma once

#include "host/interfaces/unknown.h"

/// Runs the work of an entry point. An exception must not cross into the host, which has another
/// run-time library, so it becomes a failure code.
template <class Work>
int32_t guarded(const Work& work) noexcept {
    try {
        return work();
    } catch (...) {
        return gmpi::resultFailure;
    }
}
