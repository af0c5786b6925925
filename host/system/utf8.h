#pragma once

#include <string>
#include <string_view>

/// Converts the whole text. A surrogate without its partner becomes U+FFFD.
std::string toUtf8(std::u16string_view text);
