/*
 * Provides the same services through Win32, where timers and key states belong to the system:
 * deliverDueTicks drains the WM_TIMER messages of the calling thread, and setKeyDown edits that
 * thread's keyboard table. Call both on the thread that runs the library's windows.
 */
#include "testhost/system.h"

#include <array>
#include <filesystem>
#include <stdexcept>

#include <windows.h>

namespace testhost {
namespace {

/// From UTF-8 with slashes.
std::wstring nativePath(const std::string& path) {
    // The u8string makes the path read the bytes as UTF-8 and not in the system's code page.
    return std::filesystem::path(std::u8string(path.begin(), path.end())).make_preferred();
}

DWORD WINAPI runWork(void* work) {
    (*static_cast<std::function<void()>*>(work))();
    return 0;
}

} // namespace

void* openLibrary(const std::string& path) {
    if (HMODULE handle = LoadLibraryW(nativePath(path).c_str()))
        return handle;
    throw std::runtime_error("Windows error " + std::to_string(GetLastError()));
}

void closeLibrary(void* handle) {
    FreeLibrary(static_cast<HMODULE>(handle));
}

bool isLibraryLoaded(const std::string& path) {
    return GetModuleHandleW(nativePath(path).c_str()) != nullptr;
}

AnyFunction findExport(void* handle, const char* name) {
    return reinterpret_cast<AnyFunction>(GetProcAddress(static_cast<HMODULE>(handle), name));
}

void runOnNewThread(std::function<void()> work) {
    // The thread borrows the address of the work, which stays valid because this function waits
    // for the thread to end.
    HANDLE thread = CreateThread(nullptr, 0, runWork, &work, 0, nullptr);
    if (!thread)
        throw std::runtime_error("No new thread: Windows error " + std::to_string(GetLastError()));
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

int32_t deliverDueTicks() {
    int32_t ticks = 0;
    for (MSG message; PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE); ++ticks)
        DispatchMessageW(&message);
    return ticks;
}

void setKeyDown(int32_t virtualKey, bool down) {
    std::array<BYTE, 256> keys{};
    // SetKeyboardState replaces all 256 keys, so the others are read first and written back
    // unchanged.
    GetKeyboardState(keys.data());
    keys.at(virtualKey) = down ? 0x80 : 0;
    SetKeyboardState(keys.data());
}

} // namespace testhost
