#pragma once

#include "host/interfaces/drawing.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace testhost {

/// What a brush painted with at the moment of a call.
struct Ink {
    Color color = {};
    /// A gradient has stops, and runs from `start` to `end`.
    std::vector<GradientStop> stops = {};
    Point start = {};
    Point end = {};
};

struct FontSettings {
    std::string family;
    float size = 0;
    int32_t weight = fontWeightNormal;
    int32_t style = fontStyleNormal;
    TextAlignment alignment = TextAlignment::left;
    ParagraphAlignment paragraphAlignment = ParagraphAlignment::top;
    WordWrapping wordWrapping = WordWrapping::wrap;
};

struct Picture;

enum class Call {
    drawLine,
    drawRectangle,
    fillRectangle,
    drawGeometry,
    fillGeometry,
    drawBitmap,
    drawText,
    pushClip,
    popClip,
};

/// One drawing call. What it has no use for keeps its initial value.
struct DrawCall {
    Call call;
    Rect rect = {};
    std::vector<Point> points = {}; ///< Of a line or a path.
    bool closed = false;
    bool hollow = false; ///< A path that was begun so has no inside to fill.
    Ink ink = {};
    float width = 0;
    StrokeStyleProperties stroke = {};
    std::string text = {};
    FontSettings font = {};
    TextOptions options = TextOptions::none;
    std::shared_ptr<const Picture> bitmap = {};
    Rect source = {};
    float opacity = 1;
};

/// A drawing as the calls that made it. The test host's bitmaps are pictures too.
struct Picture {
    Size size;
    std::vector<DrawCall> calls;

    std::vector<DrawCall> all(Call call) const;
    /// Throws unless there is exactly one.
    const DrawCall& only(Call call) const;
    std::vector<std::string> texts() const;
};

/// Measures text. A line is as high as ascent, descent and line gap together, with the gap on top.
struct Typesetter {
    FontMetrics (*metrics)(const FontSettings& font);
    float (*width)(const FontSettings& font, std::string_view text);
};

/// Round proportions that are the same on every machine. Of the font's size: ascent 1, descent and
/// line gap 1/4 each, capitals 1/2, and 1/2 for the width of each byte.
extern const Typesetter plainTypesetter;

} // namespace testhost
