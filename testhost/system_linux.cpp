/*
 * Loads shared libraries and gives them timers and key states out of two fixed tables. A library
 * books and drops timers with hostSetTimer and hostKillTimer, but no timer fires by itself: its
 * callback runs inside deliverDueTicks, on the thread that calls it. What setKeyDown writes is
 * what hostIsKeyDown reads.
 */
#include "host/interfaces/linux_services.h"
#include "testhost/system.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <dlfcn.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Timer {
    uintptr_t id = 0; ///< 0 in a free slot.
    std::chrono::milliseconds period{};
    Clock::time_point due{};
    void (*onTick)(uintptr_t) = nullptr;
};

// Plain data with no destructor, since libraries kill their timers while the program exits.
constinit std::array<Timer, 64> timers{};
constinit uintptr_t lastTimerId = 0;
constinit std::array<bool, 256> keysDown{};

} // namespace

uintptr_t hostSetTimer(int32_t periodMs, void (*onTick)(uintptr_t)) {
    // Id 0 marks a free slot, so this finds the first one; with all 64 taken the caller gets 0,
    // which is no timer's id.
    Timer* slot = std::ranges::find(timers, uintptr_t{0}, &Timer::id);
    if (slot == timers.end())
        return 0;
    const std::chrono::milliseconds period(periodMs);
    *slot = {++lastTimerId, period, Clock::now() + period, onTick};
    return slot->id;
}

void hostKillTimer(uintptr_t timerId) {
    if (Timer* timer = std::ranges::find(timers, timerId, &Timer::id); timer != timers.end())
        *timer = {};
}

bool hostIsKeyDown(int32_t virtualKey) {
    return keysDown.at(virtualKey);
}

namespace testhost {

void* openLibrary(const std::string& path) {
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
        return handle;
    throw std::runtime_error(dlerror());
}

void closeLibrary(void* handle) {
    dlclose(handle);
}

bool isLibraryLoaded(const std::string& path) {
    // RTLD_NOLOAD loads nothing, but a handle that it finds counts as one more reference, which
    // has to be given back.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

AnyFunction findExport(void* handle, const char* name) {
    return reinterpret_cast<AnyFunction>(dlsym(handle, name));
}

void runOnNewThread(std::function<void()> work) {
    std::thread(std::move(work)).join();
}

int32_t deliverDueTicks() {
    int32_t ticks = 0;
    for (Timer& timer : timers) {
        if (timer.id != 0 && timer.due <= Clock::now()) {
            // Set before the callback, which may kill this timer and book another in the same
            // slot. A late timer ticks once, not once for each period missed.
            timer.due = Clock::now() + timer.period;
            timer.onTick(timer.id);
            ++ticks;
        }
    }
    return ticks;
}

void setKeyDown(int32_t virtualKey, bool down) {
    keysDown.at(virtualKey) = down;
}

} // namespace testhost
