/*
 * Replays a recorded picture on a Cairo image surface, and measures text with the same fonts.
 * `paintPixels` and `writePng` both go through `Painter::paint`, which makes a surface and a
 * context and performs the calls in order. Bitmaps are pictures themselves, so `drawBitmap` calls
 * `paint` again for them and keeps the result.
 */
#include "testhost/painter.h"

#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include <cairo.h>

namespace testhost {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Rounds the size up to whole units before scaling, so a width of 10.2 at 2 pixels per unit gives
// 22 pixels, not 21. The device scale lets later drawing stay in units.
Surface createSurface(Size size, int32_t pixelsPerUnit) {
    const auto pixels = [&](float units) {
        return static_cast<int>(std::ceil(units)) * pixelsPerUnit;
    };
    Surface surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels(size.width), pixels(size.height)),
        cairo_surface_destroy);
    cairo_surface_set_device_scale(surface.get(), pixelsPerUnit, pixelsPerUnit);
    return surface;
}

Context createContext(const Surface& surface) {
    Context context(cairo_create(surface.get()), cairo_destroy);
    // Unhinted, so that a text measures the same at every scale.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    return context;
}

// Takes one linear channel from 0 to 1 and gives its sRGB value: 0.5 becomes about 0.735, and
// 0.001 takes the straight part to 0.01292. Alpha does not pass through here.
double toSrgb(double linear) {
    return linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

void selectFont(cairo_t* cairo, const FontSettings& font) {
    cairo_select_font_face(
        cairo, font.family.c_str(),
        font.style == fontStyleItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
        font.weight >= fontWeightBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, font.size);
}

Context measuringContext(const FontSettings& font) {
    // The Cairo context holds its own reference to the surface, so the temporary one may go at
    // once.
    Context context = createContext(createSurface({1, 1}, 1));
    selectFont(context.get(), font);
    return context;
}

FontMetrics measureFont(const FontSettings& font) {
    const Context context = measuringContext(font);
    cairo_font_extents_t line;
    cairo_font_extents(context.get(), &line);
    cairo_text_extents_t capital;
    cairo_text_extents(context.get(), "H", &capital);
    return {static_cast<float>(line.ascent), static_cast<float>(line.descent),
            static_cast<float>(line.height - line.ascent - line.descent),
            static_cast<float>(capital.height)};
}

float measureWidth(const FontSettings& font, std::string_view text) {
    cairo_text_extents_t extents;
    cairo_text_extents(measuringContext(font).get(), std::string(text).c_str(), &extents);
    // The advance, unlike the inked width, counts spaces at the ends.
    return static_cast<float>(extents.x_advance);
}

/// Where the text's baseline begins.
Point textOrigin(const DrawCall& call) {
    const FontMetrics metrics = measureFont(call.font);
    // Negative when the text is wider than its rectangle. Centred text then sticks out equally on
    // both sides, and end-aligned text at the start.
    const float spareWidth = call.rect.width() - measureWidth(call.font, call.text);
    const float spareHeight =
        call.rect.height() - (metrics.lineGap + metrics.ascent + metrics.descent);

    // Both alignments count 0 for the start, 1 for the end and 2 for the middle.
    const auto share = [](auto alignment) {
        return std::array{0.f, 1.f, 0.5f}.at(static_cast<size_t>(alignment));
    };
    // With top 0, height 40, gap 5, ascent 20 and descent 5, the spare height is 10. Middle
    // alignment puts half of it above, so the baseline is at 5 + 5 + 20 = 30.
    return {call.rect.left + spareWidth * share(call.font.alignment),
            call.rect.top + spareHeight * share(call.font.paragraphAlignment) + metrics.lineGap +
                metrics.ascent};
}

class Painter {
public:
    static Surface paint(const Picture& picture, int32_t pixelsPerUnit) {
        Surface surface = createSurface(picture.size, pixelsPerUnit);
        Painter painter(surface, pixelsPerUnit);
        for (const DrawCall& call : picture.calls)
            painter.perform(call);
        // A Cairo context keeps its first error and ignores what follows, so one check after the
        // last call covers them all, including a `popClip` without its `pushClip`.
        if (const cairo_status_t status = cairo_status(painter.cairo))
            throw std::runtime_error(std::string("Cannot paint: ") +
                                     cairo_status_to_string(status));
        // Cairo requires this before the pixels are read directly, as `paintPixels` does.
        cairo_surface_flush(surface.get());
        return surface;
    }

private:
    Painter(const Surface& surface, int32_t scale)
        : context(createContext(surface)), cairo(context.get()), pixelsPerUnit(scale) {}

    void perform(const DrawCall& call) {
        switch (call.call) {
        case Call::drawLine:
        case Call::drawRectangle:
        case Call::drawGeometry:
            return stroke(call);
        case Call::fillRectangle:
        case Call::fillGeometry:
            trace(call);
            return cairo_fill(cairo);
        case Call::drawBitmap:
            return drawBitmap(call);
        case Call::drawText:
            return drawText(call);
        case Call::pushClip:
            // The state saved here is what the matching `popClip` restores. Nested clips
            // intersect, since `cairo_clip` can only narrow the current one.
            cairo_save(cairo);
            return clipTo(call.rect);
        case Call::popClip:
            return cairo_restore(cairo);
        }
    }

    void addRectangle(const Rect& rect) {
        cairo_rectangle(cairo, rect.left, rect.top, rect.width(), rect.height());
    }

    void clipTo(const Rect& rect) {
        addRectangle(rect);
        cairo_clip(cairo);
    }

    void useInk(const Ink& ink) {
        const Color& solid = ink.color;
        cairo_set_source_rgba(cairo, toSrgb(solid.red), toSrgb(solid.green), toSrgb(solid.blue),
                              solid.alpha);
        if (ink.stops.empty())
            return;

        const Pattern gradient(
            cairo_pattern_create_linear(ink.start.x, ink.start.y, ink.end.x, ink.end.y),
            cairo_pattern_destroy);
        for (const auto& [position, color] : ink.stops)
            cairo_pattern_add_color_stop_rgba(gradient.get(), position, toSrgb(color.red),
                                              toSrgb(color.green), toSrgb(color.blue), color.alpha);
        // The gradient replaces the solid color set above. Cairo takes its own reference, so the
        // pattern may be released when this function ends.
        cairo_set_source(cairo, gradient.get());
    }

    /// Makes the call's shape the current path, and its ink the source.
    void trace(const DrawCall& call) {
        useInk(call.ink);
        if (call.points.empty())
            addRectangle(call.rect);
        // Without a current point, the first `cairo_line_to` only sets one, so no separate move is
        // needed. A path left over from an earlier call would join up with this shape.
        for (const Point& point : call.points)
            cairo_line_to(cairo, point.x, point.y);
        if (call.closed)
            cairo_close_path(cairo);
    }

    void stroke(const DrawCall& call) {
        trace(call);
        cairo_set_line_width(cairo, call.width);
        cairo_set_line_cap(cairo, call.stroke.caps == CapStyle::round ? CAIRO_LINE_CAP_ROUND
                                                                      : CAIRO_LINE_CAP_BUTT);
        cairo_set_line_join(cairo, call.stroke.lineJoin == LineJoin::round ? CAIRO_LINE_JOIN_ROUND
                                                                           : CAIRO_LINE_JOIN_MITER);
        cairo_set_miter_limit(cairo, call.stroke.miterLimit);
        cairo_stroke(cairo);
    }

    void drawBitmap(const DrawCall& call) {
        // Written as a negation so that NaN is turned away too. Both sizes are divisors below.
        if (!(call.source.width() > 0 && call.source.height() > 0))
            return;
        // Keyed by address, which stays unique because the calls being painted keep their bitmaps
        // alive. A bitmap that is drawn many times is painted once for each painter.
        if (!bitmaps.contains(call.bitmap.get()))
            bitmaps.emplace(call.bitmap.get(), paint(*call.bitmap, pixelsPerUnit));

        cairo_save(cairo);
        // Clips before the transform, because `rect` is in the outer coordinates. The clip is also
        // what bounds the paint below, which would otherwise spread beyond the destination.
        clipTo(call.rect);
        cairo_translate(cairo, call.rect.left, call.rect.top);
        cairo_scale(cairo, call.rect.width() / call.source.width(),
                    call.rect.height() / call.source.height());
        // A source 20 wide from left 5, drawn 40 wide, gets scale 2, and the shift of -5 puts its
        // left edge on the destination's.
        cairo_set_source_surface(cairo, bitmaps.at(call.bitmap.get()).get(), -call.source.left,
                                 -call.source.top);
        cairo_paint_with_alpha(cairo, call.opacity);
        cairo_restore(cairo);
    }

    void drawText(const DrawCall& call) {
        cairo_save(cairo);
        if (call.options == TextOptions::clip)
            clipTo(call.rect);
        useInk(call.ink);
        selectFont(cairo, call.font);
        const Point origin = textOrigin(call);
        cairo_move_to(cairo, origin.x, origin.y);
        cairo_show_text(cairo, call.text.c_str());
        // Showing text leaves a current point behind it, and `cairo_restore` does not bring back
        // the old path. Without this, the next line would start from the end of this text.
        cairo_new_path(cairo);
        cairo_restore(cairo);
    }

    Context context;
    cairo_t* cairo;
    int32_t pixelsPerUnit;
    std::map<const Picture*, Surface> bitmaps;
};

} // namespace

const Typesetter cairoTypesetter{measureFont, measureWidth};

std::vector<uint32_t> paintPixels(const Picture& picture) {
    const Surface surface = Painter::paint(picture, 1);
    // Rows of four-byte pixels have no padding.
    const auto* pixels =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get()));
    const ptrdiff_t width = cairo_image_surface_get_width(surface.get());
    return {pixels, pixels + width * cairo_image_surface_get_height(surface.get())};
}

void writePng(const Picture& picture, const std::string& path, int32_t pixelsPerUnit) {
    const Surface surface = Painter::paint(picture, pixelsPerUnit);
    if (const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str()))
        throw std::runtime_error("Cannot write " + path + " (" + cairo_status_to_string(status) +
                                 "). Check that its folder is writable.");
}

} // namespace testhost
