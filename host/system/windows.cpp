#include "host/system/keys.h"
#include "host/system/timer.h"
#include "host/system/utf8.h"

#include <windows.h>

namespace {

TickHandler tickHandler = nullptr;

void CALLBACK forwardTick(HWND /*window*/, UINT /*message*/, UINT_PTR timerId, DWORD /*time*/) {
    tickHandler(timerId);
}

} // namespace

TimerId startSystemTimer(int32_t periodMs, TickHandler handler) {
    tickHandler = handler;
    return SetTimer(nullptr, 0, static_cast<UINT>(periodMs), forwardTick);
}

void stopSystemTimer(TimerId timerId) {
    KillTimer(nullptr, timerId);
}

bool isKeyDown(Key key) {
    return GetKeyState(static_cast<int>(key)) < 0; // The high bit says "down".
}

std::string toUtf8(std::u16string_view text) {
    if (text.empty())
        return {};

    const auto convert = [&](char* bytes, int room) {
        return WideCharToMultiByte(CP_UTF8, 0, reinterpret_cast<const wchar_t*>(text.data()),
                                   static_cast<int>(text.size()), bytes, room, nullptr, nullptr);
    };
    std::string utf8(convert(nullptr, 0), '\0');
    convert(utf8.data(), static_cast<int>(utf8.size()));
    return utf8;
}
