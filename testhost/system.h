#pragma once

#include <cstdint>
#include <functional>
#include <string>

// What the test host needs of the operating system. On Linux it also stands in for the timers and
// the keyboard that Windows would give a library.

namespace testhost {

/// Throws, with the system's reason, when the file cannot be loaded.
void* openLibrary(const std::string& path);
void closeLibrary(void* handle);
bool isLibraryLoaded(const std::string& path);

using AnyFunction = void (*)();
/// Null when the library exports no such name.
AnyFunction findExport(void* handle, const char* name);

/// Runs the work on a thread as the system makes it, and waits. MinGW's `std::thread` is no such
/// thread: it changes the floating-point settings first.
void runOnNewThread(std::function<void()> work);

/// Delivers the timer ticks that are due, and gives how many there were.
int32_t deliverDueTicks();

/// Takes a Windows virtual-key code.
void setKeyDown(int32_t virtualKey, bool down);

} // namespace testhost
