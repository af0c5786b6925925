#pragma once

#include "host/interfaces/geometry.h"

#include <cstdint>
#include <string_view>

enum class ImageType : int32_t { slider = 0, filmStrip = 1, button = 2, bargraph = 3 };

enum MouseResponse : int32_t {
    responseNone = -1,
    responseVertical = 0,   ///< Dragging up increases.
    responseHorizontal = 1, ///< Dragging right increases.
    responseClick = 2,      ///< A button.
    responseRotary = 3,     ///< Turned around its centre, or dragged vertically.
    responseStepped = 4,    ///< Each press shows the next frame.
    responseReversed = 5,   ///< Dragging down increases.
};

/// How a skin image, a vertical strip of frames, is to be used. Lengths are in pixels.
struct ImageMetadata {
    ImageType type = ImageType::filmStrip;
    int32_t frameWidth = 10; ///< Never negative, like the height.
    int32_t frameHeight = 10;
    float paddingTop = 0;
    float paddingBottom = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    /// Where in the image a slider's handle lies.
    Rect handleRect{0, 0, 10, 10};
    /// A slider's two ends of travel; a bargraph's first-segment offset and segment pitch.
    int32_t rangeFirst = 0;
    int32_t rangeSecond = 50;
    float segmentCount = 5;
    MouseResponse mouseResponse = responseNone;
};

/// A line that cannot be read changes nothing. No number exceeds `largestSkinNumber`.
ImageMetadata readImageMetadata(std::string_view text);
