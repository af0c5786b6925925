/*
 * Checks the spectrum display by the drawing calls that it makes. A spectrum arrives as one list,
 * the bins first and the sample rate last, and is drawn as a filled area and an outline over a
 * background bitmap with the grid and its labels. The display keeps that bitmap and rebuilds it
 * when the scale or the layout changes. The plot starts 22 from the left and ends 22 above the
 * bottom, so the default size leaves 1000 by 200 for it.
 */
#include "tests/support/testing.h"

namespace {

using Texts = std::vector<std::string>;

/// The plot is 200 high, so each dB of the initial range is two rows. Labels are 15 high.
struct Display : GuiRig {
    explicit Display(float width = 1022, float height = 222) : GuiRig("ZR-Analyse") {
        open({width, height});
    }

    // The grid and its labels are not among the display's own calls. They are recorded in the
    // bitmap that it draws.
    Picture background() { return *draw().only(Call::drawBitmap).bitmap; }
    std::vector<Point> outline() { return draw().only(Call::drawGeometry).points; }

    std::vector<DrawCall> gridLines(bool vertical) {
        std::vector<DrawCall> lines = background().all(Call::drawLine);
        // Removes the lines of the other direction. A line counts as vertical if both its ends
        // have the same x.
        std::erase_if(lines, [=](const DrawCall& line) {
            return (line.points[0].x == line.points[1].x) != vertical;
        });
        return lines;
    }

    Point centreOfLabel(const std::string& text) {
        for (const DrawCall& label : background().all(Call::drawText))
            if (label.text == text)
                return {(label.rect.left + label.rect.right) / 2,
                        (label.rect.top + label.rect.bottom) / 2};
        throw std::runtime_error("No label " + text);
    }
};

/// Four bins: 0 Hz, and -20 dB, silence and +20 dB.
Samples smallSpectrum(float sampleRate = 48000) {
    // A power of 4 is 0 dB here: 0.04 is a hundredth of that, so -20 dB, and 400 is a hundred
    // times as much, so +20 dB.
    return {1, 0.04f, 0, 400, sampleRate};
}

TEST(AnalyseGui, AFullScaleSinePeaksAtZeroDecibelsOnItsGridLine) {
    for (const int32_t linear : {0, 1}) {
        AudioRig analyser("ZR-Analyse");
        // A period of 16 samples is 3000 Hz, which falls exactly on a bin: 3000 / (48000 / 4096) =
        // 256.
        analyser.stream("Signal", sine(48000.0 / 3000)); // Bin 256 of 4096.
        analyser.run(4096);

        Display display;
        display.set("Linear", linear);
        display.set("Top dB", 20);
        display.set("Bottom dB", -80);
        display.receiveFrom(analyser);

        // Rows count downwards, so the peak is the point with the smallest y. 0 dB lies 20 dB
        // below the top, at two rows each.
        const Point peak = std::ranges::min(display.outline(), {}, &Point::y);
        EXPECT_NEAR(peak.y, 40, 0.01);
        EXPECT_EQ(display.centreOfLabel("  0").y, 40.5f);
        // An eighth of the way to 24 kHz, and so three of the ten octaves below it.
        EXPECT_NEAR(peak.x, linear ? 22 + 125 : 22 + 700, 0.01);
        EXPECT_EQ(display.centreOfLabel("3k").x, linear ? 147.5f : 722.5f);
    }
}

TEST(AnalyseGui, DrawsTheSpectrumAsAFilledAreaAndARoundedOutline) {
    Display display(422);
    display.set("Linear", 1);
    display.set("Spectrum", smallSpectrum());
    display.set("Trace Color", u"FF0000");
    display.set("Fill Color", u"0000FF");
    const Picture picture = display.draw();

    const auto near = [](Point point) {
        return testing::AllOf(testing::Field(&Point::x, FloatNear(point.x, 1e-3f)),
                              testing::Field(&Point::y, FloatNear(point.y, 1e-3f)));
    };
    const DrawCall& fill = picture.calls.at(1);
    EXPECT_THAT(fill.points,
                ElementsAre(near({22, 200.5f}), near({22, 40}), near({122, 40}), near({222, 200}),
                            near({322, -40}), near({323, -40}), near({323, 200.5f})));
    EXPECT_TRUE(fill.call == Call::fillGeometry && fill.closed && fill.ink.color == blue);
    EXPECT_FALSE(fill.hollow);

    const DrawCall& line = picture.calls.at(2);
    // Bins are 100 apart. The one at 0 Hz takes the height of its neighbour: its own power of 1
    // would be -6 dB, at about row 12. Silence lies on the bottom of the range, and +20 dB goes
    // above the top edge without being cut off.
    EXPECT_THAT(line.points, ElementsAre(near({22, 40}), near({122, 40}), near({222, 200}),
                                         near({322, -40}), near({423, -40})));
    EXPECT_TRUE(!line.closed && line.ink.color == red && line.stroke.lineJoin == LineJoin::round);

    // A single bin gives no line, so only the background is drawn.
    display.set("Spectrum", Samples{1, 48000});
    EXPECT_THAT(display.draw().calls, SizeIs(1));
}

TEST(AnalyseGui, TheGridAndItsLabelsEachHaveTheirColour) {
    Display display;
    display.set("Grid Color", u"FF0000");
    display.set("Label Color", u"00FF00");
    const Picture background = display.background();
    EXPECT_EQ(background.all(Call::drawLine).at(0).ink.color, red);
    EXPECT_EQ(background.all(Call::drawText).at(0).ink.color, green);
}

TEST(AnalyseGui, DrawsALineEveryTenDecibelsAndLabelsThoseWithRoom) {
    Display display(22, 122); // No room for frequencies.
    const std::vector<DrawCall> lines = display.background().all(Call::drawLine);
    std::vector<float> rows;
    // The plot has no width here, so the rows are picked by where their lines start and not by
    // gridLines().
    for (const DrawCall& line : lines)
        if (line.points[0].x == 22)
            rows.push_back(line.points[0].y);
    EXPECT_THAT(rows,
                ElementsAre(0.5, 10.5, 20.5, 30.5, 40.5, 50.5, 60.5, 70.5, 80.5, 90.5, 100.5));
    EXPECT_EQ(display.centreOfLabel("-10").y, 10.5f);
    EXPECT_THAT(display.background().texts(), testing::IsSupersetOf({"-30", "-50", "-70", "-90"}));
    // Rows are 10 apart and labels 15 high, so every second line goes without one. The label of 0
    // dB would stick out at the top.
    EXPECT_THAT(display.background().texts(), Each(testing::Not(testing::AnyOf("  0", "-20"))));

    display.arrange({200, 122});
    // The range is then 0 to -10 dB, which has a line at each end.
    display.set("Bottom dB", 50); // Acts as 10 dB below the top.
    EXPECT_THAT(display.gridLines(false), SizeIs(2));
    display.arrange({200, 30});
    EXPECT_THAT(display.gridLines(false), IsEmpty());
}

TEST(AnalyseGui, TheFrequencyGridFollowsTheAxisTheWidthAndTheSampleRate) {
    struct Case {
        int32_t linear;
        float width;
        Samples blob;
        size_t lines;
        const char* highest;
    };
    // The logarithmic axis spans ten octaves below half the sample rate: 24000 / 1024 is about 23,
    // so the lines start at 30 Hz. At a width of 499 that makes 7 up to 90 Hz, 9 up to 900 Hz, and
    // 11 for 1k to 10k and 20k. The linear axis has one for each of its 24 kHz.
    for (const auto& [linear, width, blob, lines, highest] :
         std::vector<Case>{{0, 500, smallSpectrum(), 20 + 9 + 7, "20k"}, // Down to 30 Hz.
                           {0, 499, smallSpectrum(), 11 + 9 + 7, "20k"},
                           {1, 499, smallSpectrum(), 24, "24k"},
                           {0, 499, {}, 10 + 9 + 8, "10k"}, // As for 24400 Hz.
                           {1, 499, {48000}, 12, "12k"},
                           {0, 499, smallSpectrum(19000), 0, ""},
                           {1, 499, smallSpectrum(notANumber), 0, ""}}) {
        Display display(width, 30);
        display.set("Linear", linear);
        // Draws once with the initial sample rate, so that the spectrum has to replace a
        // background that exists already.
        display.draw();
        display.set("Spectrum", blob);
        EXPECT_THAT(display.gridLines(true), SizeIs(lines)) << highest;
        const Texts labels = display.background().texts();
        // Labels are drawn from the highest frequency down, so the first one is the highest.
        EXPECT_EQ(labels.empty() ? "" : labels.front(), highest);
    }
}

TEST(AnalyseGui, OnlyFrequencyLinesWithRoomForALabelReachDownToIt) {
    for (const float height : {222.f, 30.f}) {
        Display display(22 + 24 * 10, height); // Lines are 10 apart, and labels 15 wide.
        display.set("Linear", 1);
        display.set("Spectrum", smallSpectrum());
        const std::vector<DrawCall> lines = display.gridLines(true);
        // At a height of 30 the plot is only 8 high and has no rows, so lines without a label end
        // at its edge instead of at the lowest row.
        const float gridBottom = height > 30 ? 200.5f : height - 22;
        EXPECT_EQ(lines.at(0).points[1], (Point{262.5f, height - 15}));
        EXPECT_EQ(lines.at(1).points[1], (Point{252.5f, gridBottom}));
        EXPECT_EQ(lines.at(2).points[1], (Point{242.5f, height - 15}));
    }
}

TEST(AnalyseGui, KeepsItsBackgroundUntilTheScaleOrTheLayoutChanges) {
    Display display;
    display.set("Spectrum", smallSpectrum());
    const std::vector<std::function<void()>> changes{
        [&] { display.set("Top dB", 10); }, [&] { display.set("Bottom dB", -60); },
        [&] { display.set("Linear", 1); }, [&] { display.set("Spectrum", smallSpectrum(44100)); },
        [&] {
            display.arrange({1022, 222});
        }};

    for (const auto& change : changes) {
        display.set("Background Top Color", u"FF0000");
        // Forces a new background in red, whatever the previous round has left behind.
        display.arrange({1022, 222});
        display.draw();
        display.set("Background Top Color", u"00FF00");
        // Still red: a new colour alone does not rebuild the bitmap. It shows only after the
        // change below, which may even be a layout of the same size.
        EXPECT_EQ(display.background().calls.front().ink.stops.front().color, red);
        change();
        EXPECT_EQ(display.background().calls.front().ink.stops.front().color, green);
    }
}

TEST(AnalyseGui, AResizeRedrawsTheTraceToo) {
    Display display;
    display.set("Spectrum", smallSpectrum());
    display.draw();
    display.arrange({300, 122});
    // The outline ends 1 past the right edge of the display. With 100 rows for 100 dB, the -20 dB
    // at its start are now at row 20.
    EXPECT_EQ(display.outline().back().x, 301);
    EXPECT_NEAR(display.outline().front().y, 20, 1e-3);
    EXPECT_EQ(display.measure({3, notANumber}), (Size{15, 15}));
}

TEST(AnalyseGui, EachSpectrumAndScaleAsksForARedrawWithANewTrace) {
    Display display;
    display.set("Spectrum", smallSpectrum());
    using Change = std::pair<const char*, Value>;
    for (const auto& [pin, value] : {Change{"Spectrum", Samples{1, 0.4f, 0, 0, 48000}},
                                     {"Top dB", 10},
                                     {"Bottom dB", -50},
                                     {"Linear", 1}}) {
        // Fetching the outline also draws the display, so the trace is up to date before the pin
        // changes it.
        const std::vector<Point> before = display.outline();
        display.desktop->redrawRequests = 0;
        display.set(pin, value);
        EXPECT_EQ(display.desktop->redrawRequests, 1) << pin;
        EXPECT_NE(display.outline(), before) << pin;
    }
}

bool isFinite(const DrawCall& call) {
    // One sum is enough: an infinity or a NaN in any term stays in it, and two opposite infinities
    // add up to NaN.
    float sum = call.rect.width() + call.rect.height() + call.source.width() + call.source.height();
    for (const Point point : call.points)
        sum += point.x + point.y;
    return std::isfinite(sum);
}

TEST(AnalyseGui, EveryCoordinateIsFiniteAndTheGridsEnd) {
    using Range = std::pair<int32_t, int32_t>;
    for (const Size size : {Size{300, 200}, {300, 22}, {10, 10}, {0, 0}, {infinity, notANumber}})
        for (auto [top, bottom] : {Range{0, -100}, {int32Max, int32Min}, {int32Min, int32Max}})
            for (const float rate : {48000.f, 1e11f, 3e38f, infinity, -1.f}) {
                Display display(size.width, size.height);
                // Half of 1e11 Hz on a linear axis would take 50 million lines at 1 kHz each, so
                // the limit on the number of calls below shows that the grid ends.
                display.set("Linear", rate == 1e11f ? 1 : 0);
                display.set("Top dB", top);
                display.set("Bottom dB", bottom);
                display.set("Spectrum", Samples{0, 0, -1, notANumber, infinity, 1e-45f, 1, rate});

                std::vector<DrawCall> calls = display.draw().calls;
                const Picture background = display.background();
                calls.insert(calls.end(), background.calls.begin(), background.calls.end());
                EXPECT_LT(calls.size(), 5000u);
                EXPECT_TRUE(std::ranges::all_of(calls, isFinite));
            }
}

} // namespace
