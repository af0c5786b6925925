/*
 * Implements the drawing interfaces so that what is drawn ends up in a `Picture`. `record` makes a
 * context, opens it and runs the callback on it; the brushes, strokes, formats and paths created
 * along the way are small objects that hold their settings. The drawing methods cast those back to
 * their recorded types and copy their state into a `DrawCall`, which `add` appends while the
 * context is open. An off-screen target is another context with its own picture, which can be
 * handed out as a bitmap.
 */
#include "testhost/recorder.h"

#include "testhost/host_object.h"

namespace testhost {
namespace {

template <class Object, class Interface, class... Arguments>
int32_t handOut(Interface** place, Arguments&&... arguments) {
    *place = new Object(std::forward<Arguments>(arguments)...);
    return gmpi::resultOk;
}

// Clears the place, so a caller that ignores the result finds null and not an old pointer.
template <class Interface>
int32_t refuse(Interface** place) {
    *place = nullptr;
    return gmpi::resultFailure;
}

/// Solid and gradient brushes alike.
struct RecordedBrush final : HostObject<SolidColorBrush> {
    explicit RecordedBrush(Ink firstInk) : ink(std::move(firstInk)) {}
    // Affects later calls only, as those already recorded hold a copy of the ink.
    void setColor(const Color& color) override { ink.color = color; }

    Ink ink;
};

struct RecordedStops final : HostObject<GradientStopCollection> {
    RecordedStops(const GradientStop* first, int32_t count) : stops(first, first + count) {}

    std::vector<GradientStop> stops;
};

struct RecordedStroke final : HostObject<StrokeStyle> {
    explicit RecordedStroke(const StrokeStyleProperties& given) : properties(given) {}

    StrokeStyleProperties properties;
};

// The picture is shared and constant, so draw calls can refer to it without a copy, and it can
// outlive this object.
struct RecordedBitmap final : HostObject<DrawingBitmap> {
    explicit RecordedBitmap(Picture content)
        : picture(std::make_shared<const Picture>(std::move(content))) {}

    void getPixelSize(int32_t* width, int32_t* height) override {
        *width = static_cast<int32_t>(picture->size.width);
        *height = static_cast<int32_t>(picture->size.height);
    }

    std::shared_ptr<const Picture> picture;
};

struct RecordedFormat final : HostObject<TextFormat> {
    RecordedFormat(FontSettings settings, Typesetter measurer)
        : font(std::move(settings)), typesetter(measurer) {}

    void setTextAlignment(TextAlignment alignment) override { font.alignment = alignment; }
    void setParagraphAlignment(ParagraphAlignment alignment) override {
        font.paragraphAlignment = alignment;
    }
    void setWordWrapping(WordWrapping wrapping) override { font.wordWrapping = wrapping; }
    void setLineSpacing(float /*spacing*/, float /*baseline*/) override {} // Texts have one line.

    // `size` counts bytes, and the text needs no terminator. With `plainTypesetter` at size 10,
    // four bytes measure 20 wide and 10 + 2.5 + 2.5 = 15 high.
    void getTextExtent(const char* text, int32_t size, Size* extent) override {
        const FontMetrics metrics = typesetter.metrics(font);
        *extent = {typesetter.width(font, std::string_view(text, size)),
                   metrics.ascent + metrics.descent + metrics.lineGap};
    }

    void getFontMetrics(FontMetrics* metrics) override { *metrics = typesetter.metrics(font); }

    FontSettings font;
    Typesetter typesetter;
};

/// Its own sink. It has no points to draw until that is closed.
struct RecordedPath final : HostObject<PathGeometry, GeometrySink> {
    int32_t openSink(GeometrySink** sink) override {
        *sink = Ref<GeometrySink>::share(this).detach();
        return gmpi::resultOk;
    }

    void beginFigure(Point start, FigureBegin begin) override {
        // Starts the list afresh, so `addLine` only has to append. Drawing reads `points`, which
        // `close` fills by moving this list there.
        pending = {start};
        hollow = begin == FigureBegin::hollow;
    }
    void addLine(Point to) override { pending.push_back(to); }
    void endFigure(FigureEnd end) override { closed = end == FigureEnd::closed; }
    void close() override { points = std::move(pending); }

    std::vector<Point> pending;
    std::vector<Point> points;
    bool closed = false;
    bool hollow = false;
};

struct RecordingFactory final : HostObject<DrawingFactory> {
    explicit RecordingFactory(const DrawingSupplies& given) : supplies(given) {}

    int32_t createPathGeometry(PathGeometry** path) override { return handOut<RecordedPath>(path); }

    int32_t createTextFormat(const char* family, int32_t weight, int32_t style, int32_t /*stretch*/,
                             float size, TextFormat** format) override {
        // The negated test refuses NaN as well as zero and negative sizes.
        if (!(size > 0.f))
            return refuse(format);
        // The format keeps its own copies of the family name and the typesetter. Alignment and
        // wrapping have their defaults until its setters are called.
        return handOut<RecordedFormat>(format, FontSettings{family, size, weight, style},
                                       supplies.typesetter);
    }

    int32_t createStrokeStyle(const StrokeStyleProperties& properties,
                              StrokeStyle** style) override {
        return handOut<RecordedStroke>(style, properties);
    }

    int32_t loadBitmap(const char* location, DrawingBitmap** bitmap) override {
        const auto found = supplies.images.find(location);
        return found == supplies.images.end() ? refuse(bitmap)
                                              : handOut<RecordedBitmap>(bitmap, found->second);
    }

    // A reference, so the supplies must outlive the factory, even one that an object keeps after a
    // redraw.
    const DrawingSupplies& supplies;
};

/// The context of a redraw, and an off-screen target too.
class RecordingContext final : public HostObject<BitmapRenderTarget> {
public:
    RecordingContext(const DrawingSupplies& given, Size size)
        : supplies(given), picture{size, {}} {}

    int32_t getFactory(DrawingFactory** factory) override {
        return make<RecordingFactory>(factory, supplies);
    }

    int32_t createSolidColorBrush(const Color& color, SolidColorBrush** brush) override {
        return make<RecordedBrush>(brush, Ink{color});
    }

    int32_t createGradientStopCollection(const GradientStop* stops, int32_t count,
                                         GradientStopCollection** collection) override {
        return make<RecordedStops>(collection, stops, count);
    }

    int32_t createLinearGradientBrush(Point start, Point end, GradientStopCollection* stops,
                                      Brush** brush) override {
        // Copies the stops, so the brush does not depend on the collection afterwards. The cast
        // requires a collection that a `RecordingContext` made.
        return make<RecordedBrush>(brush,
                                   Ink{{}, static_cast<RecordedStops*>(stops)->stops, start, end});
    }

    int32_t createCompatibleRenderTarget(Size size, BitmapRenderTarget** target) override {
        // The target starts empty and not drawing, so its user has to call `beginDraw` before
        // anything is recorded.
        return make<RecordingContext>(target, supplies, size);
    }

    void drawLine(Point from, Point to, Brush* brush, float width, StrokeStyle* style) override {
        stroke({.call = Call::drawLine, .points = {from, to}}, brush, width, style);
    }

    void drawRectangle(const Rect& rect, Brush* brush, float width, StrokeStyle* style) override {
        stroke({.call = Call::drawRectangle, .rect = rect}, brush, width, style);
    }

    void fillRectangle(const Rect& rect, Brush* brush) override {
        paint({.call = Call::fillRectangle, .rect = rect}, brush);
    }

    void drawGeometry(PathGeometry* path, Brush* brush, float width, StrokeStyle* style) override {
        stroke(along(Call::drawGeometry, path), brush, width, style);
    }

    void fillGeometry(PathGeometry* path, Brush* brush) override {
        paint(along(Call::fillGeometry, path), brush);
    }

    void drawBitmap(DrawingBitmap* bitmap, const Rect& destination, float opacity,
                    InterpolationMode /*mode*/, const Rect& source) override {
        add({.call = Call::drawBitmap,
             .rect = destination,
             .bitmap = static_cast<RecordedBitmap*>(bitmap)->picture,
             .source = source,
             .opacity = opacity});
    }

    void drawText(const char* text, int32_t size, TextFormat* format, const Rect& rect,
                  Brush* brush, TextOptions options) override {
        paint({.call = Call::drawText,
               .rect = rect,
               .text = std::string(text, size),
               .font = static_cast<RecordedFormat*>(format)->font,
               .options = options},
              brush);
    }

    void pushAxisAlignedClip(const Rect& rect) override {
        // A clip has no brush, so it skips `paint`. It is one more entry in the list, and whoever
        // replays the picture must keep the order for it to cover the right calls.
        add({.call = Call::pushClip, .rect = rect});
    }
    void popAxisAlignedClip() override { add({.call = Call::popClip}); }

    void beginDraw() override { drawing = true; }
    void endDraw() override { drawing = false; }

    int32_t getBitmap(DrawingBitmap** bitmap) override {
        // Refused between `beginDraw` and `endDraw`. The bitmap gets a copy of the picture so far,
        // so drawing on the target again later leaves it as it is.
        return drawing ? refuse(bitmap) : handOut<RecordedBitmap>(bitmap, picture);
    }

    Picture takePicture() { return std::move(picture); }

private:
    template <class Object, class Interface, class... Arguments>
    int32_t make(Interface** place, Arguments&&... arguments) const {
        // While `exhausted` is set, whatever is created through `make` fails and leaves null. It
        // is read on each request, so a change takes effect at once. Calls that use `handOut`
        // directly do not look at it.
        return supplies.exhausted ? refuse(place)
                                  : handOut<Object>(place, std::forward<Arguments>(arguments)...);
    }

    static DrawCall along(Call call, PathGeometry* path) {
        // The points are copied below, so the path may change or go after the call. A path whose
        // sink was never closed gives none.
        const auto& recorded = *static_cast<RecordedPath*>(path);
        return {.call = call,
                .points = recorded.points,
                .closed = recorded.closed,
                .hollow = recorded.hollow};
    }

    void stroke(DrawCall call, Brush* brush, float width, StrokeStyle* style) {
        call.width = width;
        // Without a style, the call keeps the default stroke properties.
        if (style)
            call.stroke = static_cast<RecordedStroke*>(style)->properties;
        paint(std::move(call), brush);
    }

    void paint(DrawCall call, Brush* brush) {
        // Takes the ink as it is now, because one brush can be recolored between calls. The cast
        // holds for solid and gradient brushes alike, since both are made as `RecordedBrush`.
        call.ink = static_cast<RecordedBrush*>(brush)->ink;
        add(std::move(call));
    }

    void add(DrawCall call) {
        // Anything drawn before `beginDraw` or after `endDraw` is dropped without an error, clips
        // included.
        if (drawing)
            picture.calls.push_back(std::move(call));
    }

    const DrawingSupplies& supplies;
    Picture picture;
    bool drawing = false;
};

} // namespace

Ref<DrawingFactory> makeDrawingFactory(const DrawingSupplies& supplies) {
    return makeRef<RecordingFactory>(supplies);
}

Picture record(const DrawingSupplies& supplies, Size size,
               const std::function<void(gmpi::IMpUnknown* context)>& draw) {
    const auto context = makeRef<RecordingContext>(supplies, size);
    // Opens the context here, so the callback can draw at once. It needs no `endDraw`, since
    // `takePicture` moves the recording out whether or not drawing has ended. If the callback
    // throws, the partial picture is lost.
    context->beginDraw();
    draw(context.get());
    return context->takePicture();
}

} // namespace testhost
