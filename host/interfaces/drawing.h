#pragma once

#include "host/interfaces/geometry.h"
#include "host/interfaces/unknown.h"

// The host's drawing objects, all for the GUI thread. Texts are UTF-8.

enum class TextAlignment : int32_t { left = 0, right = 1, centre = 2 };
enum class ParagraphAlignment : int32_t { top = 0, bottom = 1, centre = 2 };
enum class WordWrapping : int32_t { wrap = 0, none = 1 };
enum class TextOptions : int32_t { none = 0, clip = 2 };
enum class FigureBegin : int32_t { filled = 0, hollow = 1 };
enum class FigureEnd : int32_t { open = 0, closed = 1 };
enum class InterpolationMode : int32_t { linear = 1 };
enum class CapStyle : int32_t { flat = 0, round = 2 };
enum class LineJoin : int32_t { miter = 0, round = 2 };

inline constexpr int32_t fontWeightNormal = 400;
inline constexpr int32_t fontWeightBold = 700;
inline constexpr int32_t fontStyleNormal = 0;
inline constexpr int32_t fontStyleItalic = 2;
inline constexpr int32_t fontStretchNormal = 5;

struct FontMetrics {
    float ascent = 0;
    float descent = 0;
    float lineGap = 0;
    float capHeight = 0;
};

struct GradientStop {
    float position = 0; ///< 0 at the gradient's start, 1 at its end.
    Color color;
};

/// Of a solid line.
struct StrokeStyleProperties {
    CapStyle caps = CapStyle::flat;
    LineJoin lineJoin = LineJoin::miter;
    float miterLimit = 10;
};

class Brush : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"6BCB964E-2A27-4CD8-8EB7-CE0BE5C5D3CB"};
};

class SolidColorBrush : public Brush {
public:
    static constexpr gmpi::InterfaceId iid{"8A039276-4BB5-4AF8-9E6E-774A22B663F7"};
    using Parent = Brush;

    virtual void setColor(const Color& color) = 0;
};

class GradientStopCollection : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"F6E8553B-45FB-4501-A1D6-30CA7C04441A"};
};

class StrokeStyle : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"7F2C6986-579E-4C09-88A2-5B246C96EB5E"};
};

class DrawingBitmap : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"70817852-69B3-4C0F-992E-898743C4CA3D"};

    virtual void getPixelSize(int32_t* width, int32_t* height) = 0;
};

class TextFormat : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"FA8B02EE-E2E9-4D5A-81EF-2106C4D5924E"};

    virtual void setTextAlignment(TextAlignment alignment) = 0;
    virtual void setParagraphAlignment(ParagraphAlignment alignment) = 0;
    virtual void setWordWrapping(WordWrapping wrapping) = 0;
    /// A negative spacing leaves line height and baseline to the font.
    virtual void setLineSpacing(float spacing, float baseline) = 0;
    virtual void getTextExtent(const char* text, int32_t size, Size* extent) = 0;
    virtual void getFontMetrics(FontMetrics* metrics) = 0;
};

/// Builds the figure of a path, which can be drawn once the sink is closed.
class GeometrySink : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"5ED77C08-8832-4F27-9784-A8C2FA45E239"};

    virtual void beginFigure(Point start, FigureBegin begin) = 0;
    virtual void addLine(Point to) = 0;
    virtual void endFigure(FigureEnd end) = 0;
    virtual void close() = 0;
};

class PathGeometry : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"DDF5090F-FD4A-49A9-990D-C5CAB8357A75"};

    virtual int32_t openSink(GeometrySink** sink) = 0;
};

/// Makes the objects that belong to no drawing context and may be kept between redraws.
class DrawingFactory : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"CE1AAEEE-44CD-4F90-9F30-D3CB5F536521"};

    virtual int32_t createPathGeometry(PathGeometry** path) = 0;
    /// The family is one of the system's, in the user's locale.
    virtual int32_t createTextFormat(const char* family, int32_t weight, int32_t style,
                                     int32_t stretch, float size, TextFormat** format) = 0;
    virtual int32_t createStrokeStyle(const StrokeStyleProperties& properties,
                                      StrokeStyle** style) = 0;
    /// `location` is what `GuiHost::lookUpResource` gave for an image.
    virtual int32_t loadBitmap(const char* location, DrawingBitmap** bitmap) = 0;
};

class BitmapRenderTarget;

/// A surface to draw on. Only a stroke style may be null.
class DrawingContext : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"A6F3B5BA-8CC1-4EDA-BE23-61246D308CE9"};

    virtual int32_t getFactory(DrawingFactory** factory) = 0;
    virtual int32_t createSolidColorBrush(const Color& color, SolidColorBrush** brush) = 0;
    virtual int32_t createGradientStopCollection(const GradientStop* stops, int32_t count,
                                                 GradientStopCollection** collection) = 0;
    /// The brush is as opaque as its stops and is not transformed.
    virtual int32_t createLinearGradientBrush(Point start, Point end, GradientStopCollection* stops,
                                              Brush** brush) = 0;
    /// The target starts transparent, and the brushes of this context work on it.
    virtual int32_t createCompatibleRenderTarget(Size size, BitmapRenderTarget** target) = 0;

    virtual void drawLine(Point from, Point to, Brush* brush, float width, StrokeStyle* style) = 0;
    virtual void drawRectangle(const Rect& rect, Brush* brush, float width, StrokeStyle* style) = 0;
    virtual void fillRectangle(const Rect& rect, Brush* brush) = 0;
    virtual void drawGeometry(PathGeometry* path, Brush* brush, float width,
                              StrokeStyle* style) = 0;
    virtual void fillGeometry(PathGeometry* path, Brush* brush) = 0;
    virtual void drawBitmap(DrawingBitmap* bitmap, const Rect& destination, float opacity,
                            InterpolationMode mode, const Rect& source) = 0;
    virtual void drawText(const char* text, int32_t size, TextFormat* format, const Rect& rect,
                          Brush* brush, TextOptions options) = 0;
    virtual void pushAxisAlignedClip(const Rect& rect) = 0;
    virtual void popAxisAlignedClip() = 0;
};

/// A drawing context whose result is a bitmap.
class BitmapRenderTarget : public DrawingContext {
public:
    static constexpr gmpi::InterfaceId iid{"6BCF1CB8-13C5-4028-B70E-C329E7F5957D"};
    using Parent = DrawingContext;

    virtual void beginDraw() = 0;
    virtual void endDraw() = 0;
    /// After `endDraw`. The bitmap may outlive the target.
    virtual int32_t getBitmap(DrawingBitmap** bitmap) = 0;
};
