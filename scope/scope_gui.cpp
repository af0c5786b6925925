/*
 * Draws the captures of one or several voices as traces over a background that is kept as a bitmap
 * until the display is arranged again. A new capture stamps its voice with the time, asks for a
 * redraw and starts a timer. The timer keeps redrawing so that voices vanish once their afterglow
 * is over, and render stops it when no voice is active. For each trace, layOutTrace turns the
 * samples into rows and endOfStraightRun thins them into a short path.
 */
#include "scope/scope_gui.h"

#include "host/gui/color.h"
#include "host/gui/guarded_module.h"
#include "host/gui/host_services.h"
#include "scope/display.h"

namespace {

constexpr int32_t redrawPeriodMs = 100;
/// How long a voice stays on show after its last capture.
constexpr std::chrono::milliseconds afterglow{500};
/// The scale runs from minus this to this, which a sample of 1 reaches.
constexpr int32_t fullScale = 10;
constexpr int32_t labelInterval = 5;

/// A capture as rows of the display, at points that lie `step` apart.
struct Trace {
    Capture rows{};
    int32_t count = 0;
    float step = 1;
};

/// Every sample where there is room for them, and otherwise one point for each pixel column.
Trace layOutTrace(const Capture& samples, float pixelWidth, float midRow, float scale) {
    constexpr auto sampleCount = static_cast<float>(std::tuple_size_v<Capture>);

    Trace trace;
    trace.count = truncated(std::min(pixelWidth, sampleCount));
    if (pixelWidth >= sampleCount) {
        trace.step = pixelWidth * (1.f / sampleCount);
        for (int32_t k = 0; k < trace.count; ++k)
            trace.rows[k] = midRow - samples[k] * scale;
        return trace;
    }

    // Dividing by the width, not by one less, keeps samples[i + 1] in range: at 400 pixels the
    // last position is 399 * 3.9975, about 1595, and at 1599 pixels it is 1598, whose neighbour is
    // the last sample.
    const float samplesPerColumn = (sampleCount - 1) / pixelWidth;
    float position = 0;
    for (int32_t k = 0; k < trace.count; ++k) {
        const int32_t i = truncated(position);
        const float fraction = position - static_cast<float>(i);
        trace.rows[k] = midRow - (samples[i] + (samples[i + 1] - samples[i]) * fraction) * scale;
        position += samplesPerColumn;
    }
    return trace;
}

/// The last point, at most `last`, that still lies on the line through the anchor and the next.
int32_t endOfStraightRun(const Trace& trace, int32_t anchor, int32_t last) {
    constexpr float tolerance = 0.3f;

    // The first step is extended as it stands, so a gentle curve cannot drift from the line by
    // more than the tolerance. Rows 10, 11, 12.1, 14 are checked against 12 and then 13: the first
    // fits, the second does not, and the run ends at 12.1.
    const float slope = trace.rows[anchor + 1] - trace.rows[anchor];
    float predicted = trace.rows[anchor + 1];
    int32_t end = anchor + 1;
    for (; end < last; ++end) {
        predicted += slope;
        // Negated so that a row that is not a number ends the run.
        if (!(std::abs(trace.rows[end + 1] - predicted) <= tolerance))
            break;
    }
    return end;
}

} // namespace

// A height of 100 puts the mid row at 50 and samples of 1 and -1 at rows 4 and 96, which leaves a
// margin at both edges.
struct ScopeGui::Plot {
    explicit Plot(const Rect& rect)
        : width(rect.width()), height(rect.height()), pixelWidth(std::floor(width + 0.5f)),
          scale(height * 0.46f), midRow(std::floor((height + 1) * 0.5f)),
          centreColumn(std::floor((width + 1) * 0.5f)) {}

    /// How far from the mid row a value of the scale lies.
    float offsetOf(int32_t value) const { return static_cast<float>(value) * scale * valueScale; }

    // Fields are initialised in the order declared here, and later ones are computed from width
    // and height, so these two must stay first.
    float width;
    float height;
    float pixelWidth;
    float scale; ///< Rows for a sample of 1.
    float midRow;
    float centreColumn;
};

ScopeGui::ScopeGui() {
    registerPin(0, pinCaptureA, &ScopeGui::onCaptureChanged);
    registerPin(1, pinCaptureB, &ScopeGui::onCaptureChanged);
    registerPin(3, pinVoiceActivity, &ScopeGui::onVoiceActivityChanged);
    registerPin(4, pinMultiVoice, &ScopeGui::onMultiVoiceChanged);
    // The colour pins have no handler here. Trace colours are read at each render, but the grid,
    // label and background colours are part of the cached bitmap and show when it is next drawn.
    registerPin(5, pinTraceAColor);
    registerPin(6, pinTraceBColor);
    registerPin(7, pinOtherVoicesColor);
    registerPin(8, pinGridColor);
    registerPin(9, pinLabelColor);
    registerPin(10, pinBackgroundColor);
    lastUpdateTime.fill(Clock::now());
}

int32_t ScopeGui::initialize() {
    labelTextFormat = Font::singleLine(obtainDrawingFactory(graphicsHost.get()), labelFontSize);
    return MpGuiGfxBase::initialize();
}

void ScopeGui::onCaptureChanged(int32_t voice) {
    lastUpdateTime[voice] = Clock::now();
    invalidateRect();
    startTimer(this, redrawPeriodMs);
}

void ScopeGui::onVoiceActivityChanged(int32_t voice) {
    if (pinMultiVoice.value() && differs(pinVoiceActivity.value(voice), 0.f))
        selectedVoice = voice;
}

void ScopeGui::onMultiVoiceChanged() {
    // Without several voices, drawVoices shows the selected voice alone, so the selection must
    // return to voice 0.
    if (!pinMultiVoice.value())
        selectedVoice = 0;
}

bool ScopeGui::onTimer() {
    invalidateRect();
    return true;
}

int32_t ScopeGui::measure(Size available, Size* desired) {
    *desired = atLeast(smallestDisplaySide, available);
    return gmpi::resultOk;
}

int32_t ScopeGui::arrange(const Rect* rect) {
    cachedBackground.reset();
    return MpGuiGfxBase::arrange(rect);
}

int32_t ScopeGui::render(gmpi::IMpUnknown* context) {
    const Canvas canvas(context);
    const Plot plot(getRect());

    bool anyActive = false;
    canvas.clipped(getRect(), [&] {
        if (!cachedBackground)
            cachedBackground =
                canvas.drawOffscreen({plot.width, plot.height},
                                     [&](const Canvas& target) { drawBackground(target, plot); });
        canvas.drawBitmap(cachedBackground.get(), {0, 0, plot.width, plot.height}, getRect());
        anyActive = drawVoices(canvas, plot);
    });

    // With a single voice this happens at each render: its trace does not fade, and each capture
    // asks for its own redraw.
    if (!anyActive)
        stopTimer(this);
    return gmpi::resultOk;
}

void ScopeGui::drawBackground(const Canvas& canvas, const Plot& plot) const {
    const auto paintOf = [&](const StringGuiPin& pin) {
        return canvas.createSolidColorBrush(colorFromHexText(pin.value()));
    };
    canvas.fillRectangle(getRect(), paintOf(pinBackgroundColor));
    drawGrid(canvas, plot, paintOf(pinGridColor));
    if (plot.height > unlabelledHeight)
        drawLabels(canvas, plot, paintOf(pinLabelColor));
}

void ScopeGui::drawGrid(const Canvas& canvas, const Plot& plot, const Paint& paint) {
    constexpr float heightForEveryTick = 50;

    const float x = plot.centreColumn;
    canvas.drawLine({0, plot.midRow + 0.5f}, {plot.width, plot.midRow + 0.5f}, paint);
    canvas.drawLine({x + 0.5f, 0}, {x + 0.5f, plot.height}, paint);

    // Low displays get ticks at -10, -6, -2, 2, 6 and 10, of which only the outer two are long.
    const int32_t tickInterval = plot.height >= heightForEveryTick ? 1 : 4;
    for (int32_t value = -fullScale; value <= fullScale; value += tickInterval) {
        const float y = std::floor(plot.offsetOf(value)) + 0.5f + plot.midRow;
        const float halfLength = value % labelInterval == 0 ? 4.f : 2.f;
        canvas.drawLine({x - halfLength, y}, {x + halfLength, y}, paint);
    }
}

void ScopeGui::drawLabels(const Canvas& canvas, const Plot& plot, const Paint& paint) const {
    constexpr Size label{100, 12};

    const float left = plot.centreColumn + 4;
    for (int32_t value = -fullScale; value <= fullScale; value += labelInterval) {
        // Rows count downwards, so the offset is subtracted to put positive values on top.
        // Truncating keeps 5 and -5 equally far from the mid row, where rounding down could move
        // one of them a row further.
        const float top = plot.midRow - std::trunc(plot.offsetOf(value)) - label.height / 2;
        canvas.drawText(labelText(value, 2), labelTextFormat,
                        {left, top, left + label.width, top + label.height}, paint);
    }
}

/// True when, of several voices, any is still active.
bool ScopeGui::drawVoices(const Canvas& canvas, const Plot& plot) const {
    const Clock::time_point threshold = Clock::now() - afterglow;
    const auto isRecent = [&](int32_t voice) { return lastUpdateTime[voice] > threshold; };
    const SolidPaint paint =
        canvas.createSolidColorBrush(colorFromHexText(pinOtherVoicesColor.value()));

    bool anyActive = false;
    // B comes before A, so that A's traces lie on top.
    for (const CapturePin* channel : {&pinCaptureB, &pinCaptureA}) {
        for (int32_t voice = 0; pinMultiVoice.value() && voice < voiceCount; ++voice) {
            const bool active = pinVoiceActivity.value(voice) > 0.f || isRecent(voice);
            // Counts the selected voice too, so that the timer runs until its trace has gone as
            // well.
            anyActive = anyActive || active;
            if (active && voice != selectedVoice)
                drawTrace(canvas, plot, channel->value(voice), paint);
        }
    }

    // Drawn last, over the other voices, with the same brush recoloured. A single voice is shown
    // however old its capture is.
    if (!pinMultiVoice.value() || differs(pinVoiceActivity.value(selectedVoice), 0.f) ||
        isRecent(selectedVoice)) {
        paint.setColor(colorFromHexText(pinTraceBColor.value()));
        drawTrace(canvas, plot, pinCaptureB.value(selectedVoice), paint);
        paint.setColor(colorFromHexText(pinTraceAColor.value()));
        drawTrace(canvas, plot, pinCaptureA.value(selectedVoice), paint);
    }
    return anyActive;
}

/// Points on a straight line become one segment, so a smooth signal makes a short path.
void ScopeGui::drawTrace(const Canvas& canvas, const Plot& plot, const MpBlob& blob,
                         const Paint& paint) {
    // An empty blob, which clears a trace, ends here. Below 2 pixels there would be fewer than two
    // points and lastButOne would be negative; the negated test also turns away a width that is
    // not a number.
    if (blob.size() != sizeof(Capture) || !(plot.width >= 2.f))
        return;

    Capture samples;
    std::memcpy(samples.data(), blob.data(), sizeof samples);
    const Trace trace = layOutTrace(samples, plot.pixelWidth, plot.midRow, plot.scale);
    const auto x = [&](int32_t k) { return static_cast<float>(k) * trace.step; };
    const auto y = [&](int32_t k) { return drawable(trace.rows[k], plot.midRow); };

    Figure figure(canvas.getFactory(), {0, y(0)}, FigureBegin::hollow);
    const int32_t lastButOne = trace.count - 2;
    for (int32_t corner = endOfStraightRun(trace, 0, lastButOne); corner < lastButOne;
         corner = endOfStraightRun(trace, corner, lastButOne))
        figure.addLine({x(corner), y(corner)});
    // The loop stops short of this point, so it is added here. The last point then gets a segment
    // of its own, straight or not.
    figure.addLine({x(lastButOne), y(lastButOne)});
    figure.addLine({x(lastButOne) + trace.step, y(lastButOne + 1)});
    canvas.drawGeometry(figure.finish(FigureEnd::open), paint);
}

gmpi::IMpUnknown* createScopeGui() {
    return newGuiModule<ScopeGui>();
}
