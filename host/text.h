#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Reading and writing pin texts. The C library's functions would follow the locale and the widths
// of `wchar_t` and `long`; these give the same result everywhere.

/// Without the Unicode white space at either end.
std::u16string_view trimmed(std::u16string_view text);

/// Reads white space, a sign and as many digits as follow. No digit gives 0; a number beyond the
/// 32-bit range stops at its end.
int32_t readDecimal(std::u16string_view text);

/// Reads white space, a sign, "0x" and as many hex digits as follow. No digit gives 0, a number
/// beyond 32 bits gives 0xFFFFFFFF, and a minus sign gives the two's complement.
uint32_t readHexadecimal(std::u16string_view text);

std::u16string decimalText(int32_t number);
