#pragma once

#include <cstdint>

using TimerId = uintptr_t;
using TickHandler = void (*)(TimerId timerId);

/// Starts a repeating timer that needs no window. Its ticks come through the message loop of the
/// calling thread. All timers of a library share one handler. Gives 0 on failure.
TimerId startSystemTimer(int32_t periodMs, TickHandler handler);
void stopSystemTimer(TimerId timerId);
