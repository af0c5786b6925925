#pragma once

#include <cstdint>

// What Windows itself gives a library, the host program defines and exports on Linux. The symbols
// are weak: in a program without them a library gets no timers and sees no key held.

extern "C" {

/// Starts a timer that ticks on the calling thread. Gives its id, or 0 on failure.
[[gnu::weak]] uintptr_t hostSetTimer(int32_t periodMs, void (*onTick)(uintptr_t timerId));
[[gnu::weak]] void hostKillTimer(uintptr_t timerId);

/// Takes a Windows virtual-key code.
[[gnu::weak]] bool hostIsKeyDown(int32_t virtualKey);
}
