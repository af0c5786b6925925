#pragma once

#include "host/interfaces/drawing.h"
#include "host/interfaces/ref.h"

#include <span>
#include <string_view>

// Owners of the host's drawing objects. Each may be empty, when the host would not make its object:
// whatever needs an empty one is skipped, so drawing code never has to check.

/// A brush of any kind.
class Paint {
public:
    explicit Paint(Ref<Brush> hostBrush) : brush(std::move(hostBrush)) {}
    Brush* get() const { return brush.get(); }

private:
    Ref<Brush> brush;
};

class SolidPaint : public Paint {
public:
    explicit SolidPaint(Ref<SolidColorBrush> hostBrush) : Paint(std::move(hostBrush)) {}
    void setColor(const Color& color) const;
};

/// A text format. Copies share it.
class Font {
public:
    Font() = default;
    Font(const Ref<DrawingFactory>& factory, const char* family, float size,
         int32_t weight = fontWeightNormal, int32_t style = fontStyleNormal);

    /// "Arial" on one line, from the left edge and centred vertically: the font of scales and
    /// lists.
    static Font singleLine(const Ref<DrawingFactory>& factory, float size);

    TextFormat* get() const { return format.get(); }

    void setLayout(TextAlignment horizontal, ParagraphAlignment vertical,
                   WordWrapping wrapping) const;
    void setLineSpacing(float spacing, float baseline) const;
    Size getTextExtent(std::string_view text) const;
    FontMetrics getFontMetrics() const;

private:
    Ref<TextFormat> format;
};

/// Builds a path of one figure.
class Figure {
public:
    Figure(const Ref<DrawingFactory>& factory, Point start, FigureBegin begin);

    void addLine(Point to) const;
    Ref<PathGeometry> finish(FigureEnd end);

private:
    Ref<PathGeometry> path;
    Ref<GeometrySink> sink;
};

class Canvas {
public:
    /// Takes the argument of `render`.
    explicit Canvas(gmpi::IMpUnknown* hostContext) : context(query<DrawingContext>(hostContext)) {}

    Ref<DrawingFactory> getFactory() const;
    SolidPaint createSolidColorBrush(const Color& color) const;
    Paint createLinearGradientBrush(Point start, Point end,
                                    std::span<const GradientStop> stops) const;
    Ref<StrokeStyle> createStrokeStyle(const StrokeStyleProperties& properties) const;

    /// Lines and frames are one unit wide.
    void drawLine(Point from, Point to, const Paint& paint) const;
    void drawRectangle(const Rect& rect, const Paint& paint) const;
    void fillRectangle(const Rect& rect, const Paint& paint) const;
    void drawGeometry(const Ref<PathGeometry>& path, const Paint& paint, float width = 1.f,
                      const Ref<StrokeStyle>& style = {}) const;
    void fillGeometry(const Ref<PathGeometry>& path, const Paint& paint) const;
    /// Opaque, with linear interpolation.
    void drawBitmap(DrawingBitmap* bitmap, const Rect& destination, const Rect& source) const;
    void drawText(std::string_view text, const Font& font, const Rect& rect, const Paint& paint,
                  TextOptions options = TextOptions::none) const;

    /// Calls `draw` with this canvas clipped to the rectangle.
    template <class Draw>
    void clipped(const Rect& rect, const Draw& draw) const {
        const Clip clip(context.get(), rect);
        draw();
    }

    /// Calls `draw` with an off-screen canvas and gives what it drew.
    template <class Draw>
    Ref<DrawingBitmap> drawOffscreen(Size size, const Draw& draw) const {
        const Ref<BitmapRenderTarget> target = beginOffscreen(size);
        if (!target)
            return {};
        draw(Canvas(target.get()));
        return endOffscreen(*target);
    }

private:
    /// Leaves the host's clip stack as it found it, also when drawing throws.
    class Clip {
    public:
        Clip(DrawingContext* clippedContext, const Rect& rect);
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;
        ~Clip();

    private:
        DrawingContext* context;
    };

    Ref<BitmapRenderTarget> beginOffscreen(Size size) const;
    static Ref<DrawingBitmap> endOffscreen(BitmapRenderTarget& target);

    Ref<DrawingContext> context;
};
