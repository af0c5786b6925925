#pragma once

#include <array>
#include <cstdint>

/// While it lives, the calling thread's x87 unit keeps all 64 bits, rounds to nearest and traps
/// nothing. Afterwards the unit is as it was.
///
/// `long double` and MinGW's `pow`, `exp` and `log` count on those settings, but they belong to the
/// thread, and Windows starts a thread with 53 bits.
class ExtendedPrecision {
public:
    ExtendedPrecision() noexcept;
    ExtendedPrecision(const ExtendedPrecision&) = delete;
    ExtendedPrecision& operator=(const ExtendedPrecision&) = delete;
    ~ExtendedPrecision();

private:
    /// The flags as well as the settings: a flag left raised would spring a trap that is restored.
    std::array<uint32_t, 7> threadsEnvironment;
};
