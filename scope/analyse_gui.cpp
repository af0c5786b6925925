#include "scope/analyse_gui.h"

#include "host/gui/color.h"
#include "host/gui/guarded_module.h"
#include "scope/display.h"

namespace {

constexpr float margin = SpectrumPlot::margin;
/// More than any screen can show. It ends the grids whatever the sample rate and the size.
constexpr int32_t mostGridLines = 4096;

/// Every 10 dB, or in the least multiple of that which leaves each line a pixel row of its own.
float decibelsPerGridLine(const SpectrumPlot& plot) {
    return 10.f * std::ceil(plot.rangeDb / 10.f / plot.plotBottom());
}

/// The frequencies of the grid, from the highest down.
class GridFrequencies {
public:
    explicit GridFrequencies(const SpectrumPlot& plot) : linear(plot.linear) {
        constexpr float widthForEveryKilohertz = 500;
        current = linear ? std::floor(plot.sampleRate * 0.0005f) * 1000.f
                         : std::floor(plot.sampleRate * 0.00005f) * 10000.f;
        step = linear || plot.width >= widthForEveryKilohertz ? 1000.f : 10000.f;
    }

    float frequency() const { return current; }
    bool atEnd() const { return current < 5.f; }

    void advance() {
        if (!linear && static_cast<double>(step) > static_cast<double>(current) * 0.99)
            step *= 0.1f;
        current -= step;
    }

private:
    bool linear;
    float current;
    float step;
};

std::string frequencyLabel(float frequency) {
    const auto hertz = static_cast<double>(frequency);
    return hertz > 999 ? labelText(hertz * 0.001, 0) + "k" : labelText(hertz, 0);
}

} // namespace

struct AnalyseGui::GridTools {
    Font font;
    float labelHeight;
    SolidPaint labelPaint;
    SolidPaint linePaint;
};

AnalyseGui::AnalyseGui() {
    registerPin(pinSpectrum, &AnalyseGui::invalidateTrace);
    registerPin(pinLinearFrequency, &AnalyseGui::onAxisModeChanged);
    registerPin(pinTopDb, &AnalyseGui::onAxisModeChanged);
    registerPin(pinBottomDb, &AnalyseGui::onAxisModeChanged);
    registerPin(pinTraceColor, &AnalyseGui::invalidateTrace);
    registerPin(pinFillColor, &AnalyseGui::invalidateTrace);
    registerPin(pinGridColor, &AnalyseGui::invalidateTrace);
    registerPin(pinLabelColor, &AnalyseGui::invalidateTrace);
    registerPin(pinBackgroundTopColor, &AnalyseGui::invalidateTrace);
    registerPin(pinBackgroundBottomColor, &AnalyseGui::invalidateTrace);
}

/// For a change to either axis.
void AnalyseGui::onAxisModeChanged() {
    cachedBackground.reset();
    invalidateTrace();
}

void AnalyseGui::invalidateTrace() {
    spectrumFillPath.reset();
    invalidateRect();
}

int32_t AnalyseGui::measure(Size available, Size* desired) {
    *desired = atLeast(smallestDisplaySide, available);
    return gmpi::resultOk;
}

int32_t AnalyseGui::arrange(const Rect* rect) {
    cachedBackground.reset();
    if (*rect != getRect())
        spectrumFillPath.reset();
    return MpGuiGfxBase::arrange(rect);
}

int32_t AnalyseGui::render(gmpi::IMpUnknown* context) {
    const Canvas canvas(context);
    const Spectrum spectrum(pinSpectrum.value());
    const SpectrumPlot plot(getRect(), pinTopDb.value(), pinBottomDb.value(),
                            pinLinearFrequency.value() != 0, spectrum.sampleRate());

    if (!cachedBackground || plot.sampleRate != backgroundSampleRate) {
        cachedBackground = canvas.drawOffscreen(
            {plot.width, plot.height}, [&](const Canvas& target) { drawBackground(target, plot); });
        backgroundSampleRate = plot.sampleRate;
    }
    canvas.drawBitmap(cachedBackground.get(), {0, 0, plot.width, plot.height}, plot.bounds);

    if (spectrum.binCount() >= 2) {
        if (!spectrumFillPath)
            buildSpectrumPaths(canvas, plot, spectrum);
        drawSpectrum(canvas);
    }
    return gmpi::resultOk;
}

float AnalyseGui::gridBottom(const SpectrumPlot& plot) const {
    return lowestGridLineY.value_or(plot.plotBottom());
}

void AnalyseGui::drawBackground(const Canvas& canvas, const SpectrumPlot& plot) {
    const Font font = Font::singleLine(canvas.getFactory(), labelFontSize);
    fillGradient(canvas, plot);

    const GridTools tools{
        .font = font,
        .labelHeight = font.getTextExtent("M").height,
        .labelPaint = canvas.createSolidColorBrush(colorFromHexText(pinLabelColor.value())),
        .linePaint = canvas.createSolidColorBrush(colorFromHexText(pinGridColor.value()))};
    if (plot.height > unlabelledHeight)
        drawLevelGrid(canvas, plot, tools);
    drawFrequencyGrid(canvas, plot, tools);
}

void AnalyseGui::fillGradient(const Canvas& canvas, const SpectrumPlot& plot) const {
    const std::array stops{GradientStop{0, colorFromHexText(pinBackgroundTopColor.value())},
                           GradientStop{1, colorFromHexText(pinBackgroundBottomColor.value())}};
    canvas.fillRectangle(plot.bounds,
                         canvas.createLinearGradientBrush({0, 0}, {0, plot.height}, stops));
}

/// The lines run on below the plot, down to the frequency labels.
void AnalyseGui::drawLevelGrid(const Canvas& canvas, const SpectrumPlot& plot,
                               const GridTools& tools) {
    constexpr float labelWidth = 30;
    const float halfLabel = tools.labelHeight / 2;
    const double labelPitch = 1.2 * static_cast<double>(tools.labelHeight);
    const float decibelsPerLine = decibelsPerGridLine(plot);

    float lastLabelY = -10;
    for (int32_t line = 0; line < mostGridLines; ++line) {
        const float belowTop = static_cast<float>(line) * decibelsPerLine;
        const float y = std::floor(plot.yBelowTop(belowTop) + 0.5f) + 0.5f;
        if (!(y < plot.height - tools.labelHeight))
            break;

        lowestGridLineY = y;
        canvas.drawLine({margin, y}, {plot.width, y}, tools.linePaint);
        if (static_cast<double>(y) > static_cast<double>(lastLabelY) + labelPitch) {
            lastLabelY = y;
            canvas.drawText(labelText(static_cast<double>(plot.topDb - belowTop), 3), tools.font,
                            {0, y - halfLabel, labelWidth, y + halfLabel}, tools.labelPaint);
        }
    }
}

/// From the right. A line with room for a label reaches down to it.
void AnalyseGui::drawFrequencyGrid(const Canvas& canvas, const SpectrumPlot& plot,
                                   const GridTools& tools) const {
    const float labelTop = plot.height - tools.labelHeight;

    float lastLeft = 0x1p31f;
    GridFrequencies grid(plot);
    for (int32_t line = 0; line < mostGridLines && !grid.atEnd(); ++line, grid.advance()) {
        const float x = plot.gridX(grid.frequency());
        if (!(x > margin))
            break;

        const std::string label = frequencyLabel(grid.frequency());
        const float width = tools.font.getTextExtent(label).width;
        const bool labelled = x + width / 2 < lastLeft;
        if (labelled) {
            canvas.drawText(label, tools.font,
                            {x - width / 2, labelTop, x + width / 2, plot.height},
                            tools.labelPaint);
            lastLeft = x - width * 2 * (1.f / 3);
        }
        canvas.drawLine({x, 0}, {x, labelled ? labelTop : gridBottom(plot)}, tools.linePaint);
    }
}

/// Bin 0 is not drawn, and nothing stops a loud bin at the top of the plot.
void AnalyseGui::buildSpectrumPaths(const Canvas& canvas, const SpectrumPlot& plot,
                                    const Spectrum& spectrum) {
    const int32_t binCount = spectrum.binCount();
    const float toFullScale = 20.f * portable::log10(2.f * (1.f / static_cast<float>(binCount)));
    const float floorY = plot.linear ? plot.plotBottom() : gridBottom(plot);
    const auto pointOf = [&](int32_t bin) {
        const float power = spectrum.power(bin);
        const float y = plot.yBelowTop(plot.topDb - (10.f * portable::log10(power) + toFullScale));
        return Point{plot.binX(bin, binCount),
                     power > 0.f ? std::min(drawable(y, floorY), floorY) : floorY};
    };

    const Ref<DrawingFactory> factory = canvas.getFactory();
    Point point{margin, pointOf(1).y};
    Figure fill(factory, {margin, gridBottom(plot)}, FigureBegin::filled);
    Figure outline(factory, point, FigureBegin::hollow);
    fill.addLine(point);
    for (int32_t bin = 1; bin < binCount; ++bin) {
        point = pointOf(bin);
        fill.addLine(point);
        outline.addLine(point);
    }
    outline.addLine({plot.width + 1, point.y});
    fill.addLine({point.x + 1, point.y});
    fill.addLine({point.x + 1, gridBottom(plot)});

    spectrumOutlinePath = outline.finish(FigureEnd::open);
    spectrumFillPath = fill.finish(FigureEnd::closed);
}

void AnalyseGui::drawSpectrum(const Canvas& canvas) const {
    const Paint outline = canvas.createSolidColorBrush(colorFromHexText(pinTraceColor.value()));
    const Paint fill = canvas.createSolidColorBrush(colorFromHexText(pinFillColor.value()));
    canvas.fillGeometry(spectrumFillPath, fill);
    canvas.drawGeometry(spectrumOutlinePath, outline, 1.f,
                        canvas.createStrokeStyle({CapStyle::round, LineJoin::round}));
}

gmpi::IMpUnknown* createAnalyseGui() {
    return newGuiModule<AnalyseGui>();
}
