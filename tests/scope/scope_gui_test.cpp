/*
 * Feeds captures, colours and voice activity to ZR-Scope and inspects the calls it draws with.
 * Display gives channel A, channel B and the other voices a colour each, so that a trace can be
 * told by its ink and the row of its first point. The tests cover the shortening of paths,
 * rejected input, the grid in its bitmap, and the timer that runs while traces are to be refreshed
 * or faded.
 */
#include "tests/support/testing.h"

namespace {

/// 100 high: the mid row is 50, and a sample of 1 lies 46 above it.
struct Display : GuiRig {
    explicit Display(float width = 400, float height = 100) : GuiRig("ZR-Scope") {
        set("Trace A Color", u"FF0000");
        set("Trace B Color", u"00FF00");
        set("Other Voices Color", u"0000FF");
        open({width, height});
    }

    Picture background() { return *draw().only(Call::drawBitmap).bitmap; }

    // Sends a full capture of 1600 samples and returns the path of the one trace that it leads to.
    std::vector<Point> traceOf(const Signal& signal) {
        Samples capture;
        for (int64_t i = 0; i < 1600; ++i)
            capture.push_back(signal(i));
        set("Capture A", capture);
        return draw().only(Call::drawGeometry).points;
    }

    /// Each voice's channel A lies on the row of its number, and channel B 10 rows lower.
    void receiveVoice(int32_t voice) {
        set("Capture A", Samples(1600, static_cast<float>(50 - voice) / 46), voice);
        set("Capture B", Samples(1600, static_cast<float>(40 - voice) / 46), voice);
    }

    using Traces = std::vector<std::pair<long, Color>>;
    // Lists the traces in drawing order, so a later entry lies on top of an earlier one.
    Traces traces() {
        Traces drawn;
        for (const DrawCall& trace : draw().all(Call::drawGeometry))
            drawn.emplace_back(std::lround(trace.points.front().y), trace.ink.color);
        return drawn;
    }
};

/// The path's height above a column.
float heightAt(const std::vector<Point>& path, float x) {
    // The search leaves out both end points, so there is a point on either side even for an x at
    // or beyond the ends. The path needs at least two points.
    const auto after = std::ranges::lower_bound(path.begin() + 1, path.end() - 1, x, {}, &Point::x);
    const Point before = after[-1];
    return std::lerp(before.y, after->y, (x - before.x) / (after->x - before.x));
}

TEST(ScopeGui, AStraightLineIsItsFirstPointAndItsLastTwo) {
    const auto half = [](int64_t) { return 0.5f; };
    // 0.5 lies at 50 - 46 * 0.5 = 27.
    EXPECT_THAT(Display(400).traceOf(half),
                ElementsAre(Point{0, 27}, Point{398, 27}, Point{399, 27}));
    // Here each sample has 2 pixels, so samples 1598 and 1599 lie at 3196 and 3198.
    EXPECT_THAT(Display(3200).traceOf(half),
                ElementsAre(Point{0, 27}, Point{3196, 27}, Point{3198, 27}));
    // A ramp is as straight as a constant, and must shrink to three points too.
    EXPECT_THAT(Display().traceOf([](int64_t i) { return counting(i) / 1600; }), SizeIs(3));
}

TEST(ScopeGui, TheShortenedPathStaysOnTheSignal) {
    // Within 0.3 of the line that a run starts along, and so within 0.6 of its chord.
    const std::vector<Point> path = Display(400).traceOf(sine(800));
    // Without shortening there would be a point for each of the 400 columns.
    EXPECT_LT(path.size(), 100u);
    for (int32_t column = 0; column < 400; ++column) {
        // Column x reads near sample x * 1599 / 400, and the sine repeats every 800 samples.
        const double phase = 2 * std::numbers::pi * column * (1599.0 / 400) / 800;
        ASSERT_NEAR(heightAt(path, static_cast<float>(column)), 50 - 46 * std::sin(phase), 0.6);
    }
}

TEST(ScopeGui, AnEdgeAtTheRightBorderStaysThere) {
    const auto edge = [](int64_t i) { return i < 1590 ? -1.f : 1.f; };
    // Column 397 reads near sample 1587 and column 398 near 1591, on either side of the edge at
    // 1590. The values -1 and 1 lie on rows 96 and 4.
    EXPECT_THAT(Display(400).traceOf(edge),
                ElementsAre(Point{0, 96}, Point{397, 96}, Point{398, 4}, Point{399, 4}));
    // At this width each sample has a column of its own, so the edge shows at exactly 1590.
    EXPECT_THAT(
        Display(1600).traceOf(edge),
        ElementsAre(Point{0, 96}, Point{1589, 96}, Point{1590, 4}, Point{1598, 4}, Point{1599, 4}));
}

TEST(ScopeGui, DrawsNoTraceFromAWrongBlobAVoiceOutOfRangeOrInASliver) {
    Display display;
    // A capture must have exactly 1600 samples.
    for (const size_t length : {0, 1599, 1601}) {
        display.set("Capture A", Samples(length));
        EXPECT_THAT(display.traces(), IsEmpty());
    }
    for (const int32_t voice : {-1, 128, int32Max})
        EXPECT_EQ(display.inject(0, Samples(1600), voice), std::pair(-1, -1));

    // This capture is valid, so the width alone decides whether a trace appears.
    display.set("Capture A", Samples(1600));
    display.arrange({1.9f, 100});
    EXPECT_THAT(display.traces(), IsEmpty());
    display.arrange({2, 100});
    EXPECT_THAT(display.traces(), SizeIs(1));
    // A width that is not a number must still give a usable size.
    EXPECT_EQ(display.measure({notANumber, 16}), (Size{15, 16}));
}

TEST(ScopeGui, TheGridThinsOutAsTheDisplayShrinks) {
    struct Case {
        float height;
        size_t ticks, labels;
    };
    for (auto [height, ticks, labels] : {Case{50, 21, 5}, {49.9f, 6, 5}, {30, 6, 0}}) {
        const Picture background = Display(400, height).background();
        // The two axes come on top of the ticks.
        EXPECT_THAT(background.all(Call::drawLine), SizeIs(2 + ticks));
        EXPECT_THAT(background.texts(), SizeIs(labels));
    }

    // Row 55 - 50.6 = 4.4 is drawn at 4.5, the middle of pixel row 4. The tick of 10 is 8 wide,
    // that of 9 only 4.
    const Picture background = Display(400, 110).background(); // 10 lies 50.6 from row 55.
    const std::vector<DrawCall> lines = background.all(Call::drawLine);
    EXPECT_THAT(lines[0].points, ElementsAre(Point{0, 55.5f}, Point{400, 55.5f}));
    EXPECT_THAT(lines[1].points, ElementsAre(Point{200.5f, 0}, Point{200.5f, 110}));
    EXPECT_THAT(lines[2].points, ElementsAre(Point{196, 4.5f}, Point{204, 4.5f}));
    EXPECT_THAT(lines[3].points, ElementsAre(Point{198, 9.5f}, Point{202, 9.5f}));
    EXPECT_THAT(background.texts(), ElementsAre("-10", "-5", " 0", " 5", "10"));
    // The last call is the label 10, which begins where the long tick ends.
    EXPECT_EQ(background.calls.back().rect, (Rect{204, -1, 304, 11}));
}

TEST(ScopeGui, BackgroundColoursWaitForTheNextArrange) {
    Display display;
    // From here on there is a bitmap in the old colours, which the new ones must leave as it is.
    display.draw();
    const int32_t requests = display.desktop->redrawRequests;
    display.set("Background Color", u"FFFFFF");
    display.set("Grid Color", u"FF0000");
    display.set("Label Color", u"00FF00");
    EXPECT_EQ(display.desktop->redrawRequests, requests);
    EXPECT_NE(display.background().calls.front().ink.color, white);

    display.arrange({400, 100});
    const std::vector<DrawCall> calls = display.background().calls;
    // The fill comes first, then the grid lines, and the labels last.
    EXPECT_THAT((std::array{calls[0].ink.color, calls[1].ink.color, calls.back().ink.color}),
                ElementsAre(white, red, green));
}

TEST(ScopeGui, ShowsActiveVoicesWithTheSelectedOneOnTopUntilTheyFade) {
    using Traces = Display::Traces;
    Display display;
    display.set("Multi Voice", true);
    display.set("Voice Activity", 1.f, 1);
    display.set("Voice Activity", -1.f, 3);
    display.set("Voice Activity", -1.f, 2);
    display.set("Voice Activity", notANumber, 0);
    for (const int32_t voice : {0, 1, 2, 3})
        display.receiveVoice(voice);
    // Channel B of the other voices comes first, then their channel A, and voice 2, the last to
    // report -1, lies on top in the colours of A and B.
    EXPECT_EQ(display.traces(), (Traces{{10, blue},
                                        {11, blue},
                                        {13, blue},
                                        {0, blue},
                                        {1, blue},
                                        {3, blue},
                                        {12, green},
                                        {2, red}}));

    runMessageLoop(520);
    // Voices 0 and 3 have gone, while voice 1 with its activity of 1 and the selected voice 2
    // remain.
    EXPECT_EQ(display.traces(), (Traces{{11, blue}, {1, blue}, {12, green}, {2, red}}));
    // The timer has to run on while voices are showing.
    EXPECT_GT(runMessageLoop(250), 0);

    // An activity of 0 removes a voice without waiting for a tick, and with none left the timer
    // ends.
    display.set("Voice Activity", 0.f, 1);
    display.set("Voice Activity", 0.f, 2);
    EXPECT_THAT(display.traces(), IsEmpty());
    EXPECT_EQ(runMessageLoop(150), 0);

    display.set("Multi Voice", false);
    // Voice 0 still has its captures, though it had faded from the view of several voices.
    EXPECT_EQ(display.traces(), (Traces{{10, green}, {0, red}}));
}

TEST(ScopeGui, ACaptureStartsATimerThatARedrawInsideItsTickCanStop) {
    Display display;
    display.desktop->redrawRequests = 0;
    display.receiveVoice(0);
    // One request for each of the two channels.
    EXPECT_EQ(display.desktop->redrawRequests, 2);

    bool redrawn = false;
    // Drawing right here, inside the request, is what puts the redraw within the timer's tick.
    display.desktop->onRedrawRequest = [&] { redrawn = !display.traces().empty(); };
    EXPECT_EQ(runMessageLoop(5000, [&] { return redrawn; }), 1);
    EXPECT_TRUE(redrawn);
    EXPECT_EQ(runMessageLoop(150), 0);
}

} // namespace
