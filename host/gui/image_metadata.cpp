#include "host/gui/image_metadata.h"

#include "host/gui/skin_text.h"

#include <array>

namespace {

std::optional<ImageType> readType(std::string_view value) {
    if (value == "slider")
        return ImageType::slider;
    if (value == "knob" || value == "animated")
        return ImageType::filmStrip;
    if (value == "button")
        return ImageType::button;
    if (value == "bargraph")
        return ImageType::bargraph;
    return std::nullopt;
}

/// "t" and "f" are the values of "tiled": true and false.
std::optional<MouseResponse> readMouseResponse(std::string_view value) {
    if (value.starts_with('v') || value.starts_with('t'))
        return responseVertical;
    if (value.starts_with('h') || value.starts_with('f'))
        return responseHorizontal;
    if (value.starts_with('c'))
        return responseClick;
    if (value.starts_with('r'))
        return value.starts_with("re") ? responseReversed : responseRotary;
    if (value.starts_with('s'))
        return responseStepped;
    return std::nullopt;
}

void readLine(ImageMetadata& image, std::string_view key, std::string_view value) {
    std::array<int32_t, 4> numbers{};
    const auto read = [&](size_t count, int32_t least = -largestSkinNumber) {
        return readSkinNumbers(value, {numbers.data(), count}, least);
    };
    const auto real = [&](size_t index) { return static_cast<float>(numbers[index]); };

    if (key == "type") {
        image.type = readType(value).value_or(image.type);
    } else if (key == "mouse_response" || key == "orientation" || key == "tiled") {
        image.mouseResponse = readMouseResponse(value).value_or(image.mouseResponse);
    } else if (key == "frame_size" && read(2, 0)) {
        image.frameWidth = numbers[0];
        image.frameHeight = numbers[1];
    } else if (key == "padding" && read(4)) {
        image.paddingTop = real(0);
        image.paddingBottom = real(1);
        image.paddingLeft = real(2);
        image.paddingRight = real(3);
    } else if (key == "handle_rect" && read(4)) {
        image.handleRect = {real(0), real(1), real(2), real(3)};
    } else if ((key == "handle_range" || key == "segment") && read(2)) {
        image.rangeFirst = numbers[0];
        image.rangeSecond = numbers[1];
    } else if ((key == "segment_count" || key == "line_end_length") && read(1)) {
        image.segmentCount = real(0);
    }
}

} // namespace

ImageMetadata readImageMetadata(std::string_view text) {
    ImageMetadata image;
    for (const auto& [key, value] : readSkinLines(text))
        readLine(image, key, value);
    return image;
}
