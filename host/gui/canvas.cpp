#include "host/gui/canvas.h"

void SolidPaint::setColor(const Color& color) const {
    if (get())
        static_cast<SolidColorBrush*>(get())->setColor(color);
}

Font::Font(const Ref<DrawingFactory>& factory, const char* family, float size, int32_t weight,
           int32_t style) {
    if (factory)
        factory->createTextFormat(family, weight, style, fontStretchNormal, size, format.receive());
}

Font Font::singleLine(const Ref<DrawingFactory>& factory, float size) {
    Font font(factory, "Arial", size);
    font.setLayout(TextAlignment::left, ParagraphAlignment::centre, WordWrapping::none);
    return font;
}

void Font::setLayout(TextAlignment horizontal, ParagraphAlignment vertical,
                     WordWrapping wrapping) const {
    if (!format)
        return;
    format->setTextAlignment(horizontal);
    format->setParagraphAlignment(vertical);
    format->setWordWrapping(wrapping);
}

void Font::setLineSpacing(float spacing, float baseline) const {
    if (format)
        format->setLineSpacing(spacing, baseline);
}

Size Font::getTextExtent(std::string_view text) const {
    Size extent;
    if (format)
        format->getTextExtent(text.data(), static_cast<int32_t>(text.size()), &extent);
    return extent;
}

FontMetrics Font::getFontMetrics() const {
    FontMetrics metrics;
    if (format)
        format->getFontMetrics(&metrics);
    return metrics;
}

Figure::Figure(const Ref<DrawingFactory>& factory, Point start, FigureBegin begin) {
    if (factory)
        factory->createPathGeometry(path.receive());
    if (path)
        path->openSink(sink.receive());
    if (sink)
        sink->beginFigure(start, begin);
}

void Figure::addLine(Point to) const {
    if (sink)
        sink->addLine(to);
}

Ref<PathGeometry> Figure::finish(FigureEnd end) {
    if (!sink)
        return {};
    sink->endFigure(end);
    sink->close();
    sink.reset();
    return std::move(path);
}

Ref<DrawingFactory> Canvas::getFactory() const {
    Ref<DrawingFactory> factory;
    if (context)
        context->getFactory(factory.receive());
    return factory;
}

SolidPaint Canvas::createSolidColorBrush(const Color& color) const {
    Ref<SolidColorBrush> brush;
    if (context)
        context->createSolidColorBrush(color, brush.receive());
    return SolidPaint(std::move(brush));
}

Paint Canvas::createLinearGradientBrush(Point start, Point end,
                                        std::span<const GradientStop> stops) const {
    Ref<GradientStopCollection> collection;
    if (context)
        context->createGradientStopCollection(stops.data(), static_cast<int32_t>(stops.size()),
                                              collection.receive());
    Ref<Brush> brush;
    if (collection)
        context->createLinearGradientBrush(start, end, collection.get(), brush.receive());
    return Paint(std::move(brush));
}

Ref<StrokeStyle> Canvas::createStrokeStyle(const StrokeStyleProperties& properties) const {
    Ref<StrokeStyle> style;
    if (const Ref<DrawingFactory> factory = getFactory())
        factory->createStrokeStyle(properties, style.receive());
    return style;
}

void Canvas::drawLine(Point from, Point to, const Paint& paint) const {
    if (context && paint.get())
        context->drawLine(from, to, paint.get(), 1.f, nullptr);
}

void Canvas::drawRectangle(const Rect& rect, const Paint& paint) const {
    if (context && paint.get())
        context->drawRectangle(rect, paint.get(), 1.f, nullptr);
}

void Canvas::fillRectangle(const Rect& rect, const Paint& paint) const {
    if (context && paint.get())
        context->fillRectangle(rect, paint.get());
}

void Canvas::drawGeometry(const Ref<PathGeometry>& path, const Paint& paint, float width,
                          const Ref<StrokeStyle>& style) const {
    if (context && path && paint.get())
        context->drawGeometry(path.get(), paint.get(), width, style.get());
}

void Canvas::fillGeometry(const Ref<PathGeometry>& path, const Paint& paint) const {
    if (context && path && paint.get())
        context->fillGeometry(path.get(), paint.get());
}

void Canvas::drawBitmap(DrawingBitmap* bitmap, const Rect& destination, const Rect& source) const {
    if (context && bitmap)
        context->drawBitmap(bitmap, destination, 1.f, InterpolationMode::linear, source);
}

void Canvas::drawText(std::string_view text, const Font& font, const Rect& rect, const Paint& paint,
                      TextOptions options) const {
    if (context && font.get() && paint.get())
        context->drawText(text.data(), static_cast<int32_t>(text.size()), font.get(), rect,
                          paint.get(), options);
}

Canvas::Clip::Clip(DrawingContext* clippedContext, const Rect& rect) : context(clippedContext) {
    if (context)
        context->pushAxisAlignedClip(rect);
}

Canvas::Clip::~Clip() {
    if (context)
        context->popAxisAlignedClip();
}

Ref<BitmapRenderTarget> Canvas::beginOffscreen(Size size) const {
    Ref<BitmapRenderTarget> target;
    if (context)
        context->createCompatibleRenderTarget(size, target.receive());
    if (target)
        target->beginDraw();
    return target;
}

Ref<DrawingBitmap> Canvas::endOffscreen(BitmapRenderTarget& target) {
    target.endDraw();
    Ref<DrawingBitmap> bitmap;
    target.getBitmap(bitmap.receive());
    return bitmap;
}
