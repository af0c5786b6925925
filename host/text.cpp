#include "host/text.h"

#include "host/numbers.h"

namespace {

constexpr int64_t beyond32Bits = int64_t{1} << 32;

bool isWhiteSpace(char16_t c) {
    return (c >= u'\t' && c <= u'\r') || c == u' ' || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

/// 16 for a character that is no digit in either base.
int32_t digitValue(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return 16;
}

/// The magnitude stops at `beyond32Bits`.
int64_t readInteger(std::u16string_view text, int32_t base) {
    text = trimmed(text);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text.remove_prefix(1);
    if (base == 16 && (text.starts_with(u"0x") || text.starts_with(u"0X")))
        text.remove_prefix(2);

    int64_t magnitude = 0;
    for (const char16_t c : text) {
        const int32_t digit = digitValue(c);
        if (digit >= base)
            break;
        magnitude = std::min(magnitude * base + digit, beyond32Bits);
    }
    return negative ? -magnitude : magnitude;
}

} // namespace

std::u16string_view trimmed(std::u16string_view text) {
    while (!text.empty() && isWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

int32_t readDecimal(std::u16string_view text) {
    return saturatedInt32(readInteger(text, 10));
}

uint32_t readHexadecimal(std::u16string_view text) {
    const int64_t number = readInteger(text, 16);
    return std::abs(number) == beyond32Bits ? 0xFFFFFFFF : static_cast<uint32_t>(number);
}

std::u16string decimalText(int32_t number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}
