#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The syntax that a skin's font file and its image metadata share: a key and its value on each
// line.

struct SkinLine {
    std::string_view key;
    std::string_view value;
};

/// The lines that are neither blank nor a "#" comment. They point into the text.
std::vector<SkinLine> readSkinLines(std::string_view text);

/// The pieces between any of the separators, trimmed. Empty pieces are left out.
std::vector<std::string_view> splitSkinValue(std::string_view value, std::string_view separators);

/// No skin needs more, and the product of two such numbers still fits 32 bits.
inline constexpr int32_t largestSkinNumber = 32767;

/// Reads exactly as many whole numbers as there is room for, parted by blanks or commas. False when
/// the value is anything else, or a number is below `least` or above `largestSkinNumber`.
bool readSkinNumbers(std::string_view value, std::span<int32_t> numbers,
                     int32_t least = -largestSkinNumber);

/// The same for one number.
std::optional<int32_t> readSkinNumber(std::string_view value, int32_t least = -largestSkinNumber);

/// Reads "RRGGBB" or "AARRGGBB", with or without a "#" before it, as 0xAARRGGBB.
std::optional<uint32_t> readSkinColor(std::string_view value);
