#include "host/interfaces/linux_services.h"
#include "host/system/keys.h"
#include "host/system/timer.h"
#include "host/system/utf8.h"

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

/// Removes the first character from a text that is not empty.
char32_t takeCharacter(std::u16string_view& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (isHighSurrogate(first) && !text.empty() && isLowSurrogate(text.front())) {
        const char32_t second = text.front();
        text.remove_prefix(1);
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }
    return isHighSurrogate(first) || isLowSurrogate(first) ? replacementCharacter : first;
}

void appendUtf8(std::string& utf8, char32_t character) {
    if (character < 0x80) {
        utf8 += static_cast<char>(character);
        return;
    }
    const int followers = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    const char32_t lengthMark = 0xFF80 >> followers;
    utf8 += static_cast<char>(lengthMark | character >> (6 * followers));
    for (int shift = 6 * (followers - 1); shift >= 0; shift -= 6)
        utf8 += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

} // namespace

TimerId startSystemTimer(int32_t periodMs, TickHandler handler) {
    return hostSetTimer ? hostSetTimer(periodMs, handler) : 0;
}

void stopSystemTimer(TimerId timerId) {
    if (hostKillTimer)
        hostKillTimer(timerId);
}

bool isKeyDown(Key key) {
    return hostIsKeyDown && hostIsKeyDown(static_cast<int32_t>(key));
}

std::string toUtf8(std::u16string_view text) {
    std::string utf8;
    while (!text.empty())
        appendUtf8(utf8, takeCharacter(text));
    return utf8;
}
