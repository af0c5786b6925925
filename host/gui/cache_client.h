#pragma once

#include <memory>

/// Keeps the library's one `Cache` alive: the first client makes it and the last takes it along,
/// with every host object in it. For the GUI thread.
template <class Cache>
class CacheClient {
protected:
    CacheClient() : shared(current.lock()) {
        if (!shared)
            current = shared = std::make_shared<Cache>();
    }

    Cache& cache() const { return *shared; }

private:
    static inline std::weak_ptr<Cache> current;
    std::shared_ptr<Cache> shared;
};
