/*
 * Looks up recorded calls by kind, and supplies a typesetter that works from the font size and the
 * byte count alone.
 */
#include "testhost/picture.h"

#include <algorithm>
#include <stdexcept>

namespace testhost {

std::vector<DrawCall> Picture::all(Call call) const {
    std::vector<DrawCall> found;
    for (const DrawCall& made : calls)
        if (made.call == call)
            found.push_back(made);
    return found;
}

// The reference points into `calls`, so it lasts only while the picture lives and its calls stay
// unchanged.
const DrawCall& Picture::only(Call call) const {
    const auto count = std::ranges::count(calls, call, &DrawCall::call);
    if (count != 1)
        throw std::runtime_error("The picture has " + std::to_string(count) +
                                 " calls of a kind where one was expected.");
    return *std::ranges::find(calls, call, &DrawCall::call);
}

std::vector<std::string> Picture::texts() const {
    std::vector<std::string> found;
    for (const DrawCall& made : all(Call::drawText))
        found.push_back(made.text);
    return found;
}

const Typesetter plainTypesetter{
    .metrics =
        [](const FontSettings& font) {
            // At size 12, ascent is 12, descent and gap are 3 each, and a line is 18 high. The
            // width of "abc" is 3 * 12 / 2 = 18.
            return FontMetrics{font.size, font.size / 4, font.size / 4, font.size / 2};
        },
    .width = [](const FontSettings& font,
                std::string_view text) { return static_cast<float>(text.size()) * font.size / 2; },
};

} // namespace testhost
