#include "host/system/extended_precision.h"

// Not inline: the environment says which x87 registers are in use, and at a call none is.

ExtendedPrecision::ExtendedPrecision() noexcept {
    constexpr uint16_t extendedNearestUntrapped = 0x037F;
    asm volatile("fnstenv %0" : "=m"(threadsEnvironment));
    asm volatile("fldcw %0" : : "m"(extendedNearestUntrapped));
}

ExtendedPrecision::~ExtendedPrecision() {
    asm volatile("fldenv %0" : : "m"(threadsEnvironment));
}
