#include "host/gui/skin_text.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view blanks = " \t";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string_view withoutBlanks(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

template <class Integer>
bool readWhole(std::string_view text, Integer& number, int base) {
    const char* end = text.data() + text.size();
    const std::from_chars_result read = std::from_chars(text.data(), end, number, base);
    return read.ec == std::errc{} && read.ptr == end;
}

} // namespace

std::vector<SkinLine> readSkinLines(std::string_view text) {
    if (text.starts_with(byteOrderMark))
        text.remove_prefix(byteOrderMark.size());

    std::vector<SkinLine> lines;
    for (const std::string_view line : splitSkinValue(text, "\r\n")) {
        if (line.starts_with('#'))
            continue;
        const std::string_view key = line.substr(0, line.find_first_of(blanks));
        lines.push_back({key, withoutBlanks(line.substr(key.size()))});
    }
    return lines;
}

std::vector<std::string_view> splitSkinValue(std::string_view value, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < value.size();) {
        const size_t end = std::min(value.find_first_of(separators, start), value.size());
        const std::string_view piece = withoutBlanks(value.substr(start, end - start));
        if (!piece.empty())
            pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

bool readSkinNumbers(std::string_view value, std::span<int32_t> numbers, int32_t least) {
    const std::vector<std::string_view> words = splitSkinValue(value, " \t,");
    if (words.size() != numbers.size())
        return false;
    for (size_t i = 0; i < words.size(); ++i)
        if (!readWhole(words[i], numbers[i], 10) || numbers[i] < least ||
            numbers[i] > largestSkinNumber)
            return false;
    return true;
}

std::optional<int32_t> readSkinNumber(std::string_view value, int32_t least) {
    int32_t number = 0;
    if (!readSkinNumbers(value, {&number, 1}, least))
        return std::nullopt;
    return number;
}

std::optional<uint32_t> readSkinColor(std::string_view value) {
    if (value.starts_with('#'))
        value.remove_prefix(1);
    uint32_t color = 0;
    if ((value.size() != 6 && value.size() != 8) || !readWhole(value, color, 16))
        return std::nullopt;
    return value.size() == 6 ? color | 0xFF000000 : color;
}
