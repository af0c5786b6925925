/*
 * Checks the caches for text styles and images, and the parsers behind them. The fixture's desktop
 * supplies the files and takes the drawing, while cache clients share one cache for as long as at
 * least one of them lives. The font file is read at the first request for a style, so a test can
 * set it after the fixture has made its client. Lines that cannot be understood leave the default
 * values in place.
 */
#include "host/gui/font_cache.h"
#include "host/gui/image_cache.h"
#include "tests/support/testing.h"

namespace {

struct Skin : testing::Test {
    const FontMetadata& style(const char* name) {
        return fonts->fontMetadataForStyle(desktop.get(), name);
    }

    // Draws an empty text into a recording and takes the font's settings from that call, so the
    // tests see what a renderer would be given.
    FontSettings settingsOf(const Font& font) {
        const auto draw = [&](gmpi::IMpUnknown* context) {
            const Canvas canvas(context);
            canvas.drawText("", font, {}, canvas.createSolidColorBrush({}));
        };
        return record(desktop->supplies, {}, draw).only(Call::drawText).font;
    }

    FontSettings fontOf(const char* name) {
        return settingsOf(fonts->textFormatForStyle(desktop.get(), desktop.get(), name));
    }

    Ref<Desktop> desktop = makeRef<Desktop>();
    // Optional, so that a test can drop its client: emplace() destroys the old one before it makes
    // the new one, and the cache goes in between.
    std::optional<FontCacheClient> fonts{std::in_place};
};

TEST_F(Skin, ReadsEveryKeyOfATextStyle) {
    // The text also mixes in a byte order mark, both kinds of line ends, a comment, a tab, spaces
    // around the comma and a style name of two words.
    desktop->fontFile = "\xEF\xBB\xBFstyle big title\r\n"
                        "# font-size 99\r\n"
                        "\tfont-family MS Sans Serif , Arial\r\n"
                        "font-size 14\nGDI_pixelWidth 9\nGDI_pixelHeight 21\n"
                        "font-weight bold\nfont-style italic\ntext-align right\n"
                        "legacy-vertical-offset true\nvst3-vertical-offset -2\n"
                        "font-color #102030\nbackground-color 80405060\n"
                        "style middle\ntext-align center";
    const FontMetadata& title = style("big title");
    EXPECT_THAT(title.families, ElementsAre("MS Sans Serif", "Arial"));
    EXPECT_EQ(title.pixelWidth, 9);
    // Six digits are opaque, so FF is put in front, while the eight digits of the background bring
    // their own alpha of 80.
    EXPECT_EQ(title.fontColor, 0xFF102030);
    EXPECT_EQ(title.backgroundColor, 0x80405060);
    // The file's offset is -2 and the family's lift is a seventh of the height: -2 - 3 = -5.
    EXPECT_EQ(legacyVerticalOffset(title), -2 - 21 / 7);

    const FontSettings font = fontOf("big title");
    EXPECT_EQ(font.family, "MS Sans Serif");
    EXPECT_EQ(font.size, 14);
    EXPECT_EQ(font.weight, 700);
    EXPECT_EQ(font.style, fontStyleItalic);
    EXPECT_EQ(font.alignment, TextAlignment::right);
    EXPECT_EQ(font.paragraphAlignment, ParagraphAlignment::centre);
    EXPECT_EQ(fontOf("middle").alignment, TextAlignment::centre);
}

TEST_F(Skin, AnUnknownNameOrADamagedFileGivesTheDefaultStyle) {
    using Text = std::optional<std::string>;
    // In turn: no file, a file without the style, settings before any style with stray bytes after
    // them, and a style whose values are malformed, out of range or too many. The final "style"
    // has no name.
    for (const Text& file :
         {Text{}, Text{"style other\nfont-size 30"}, Text{"font-size 30\n\xFF\x01"},
          Text{"style a\nfont-size 3x\nfont-size -4\nfont-size 99999999999\n"
               "font-color #12\nGDI_pixelHeight 1 2\nGDI_pixelHeight 0\nstyle\nfont-size 30"}}) {
        SCOPED_TRACE(file.value_or("no file"));
        // Drops the cache, which would otherwise go on answering with what it read from the
        // previous file.
        fonts.emplace();
        desktop->fontFile = file;
        EXPECT_EQ(style("a").pixelHeight, 12);
        EXPECT_EQ(style("a").fontColor, 0xFF000000);
        EXPECT_EQ(fontOf("a").family, "Arial");
    }
}

TEST_F(Skin, TheFontCacheKeepsItsStylesUntilTheLastClientGoes) {
    desktop->fontFile = "style a\nfont-size 10";
    const FontMetadata* first = &style("a");
    desktop->fontFile = "style a\nfont-size 20";
    // The temporary client finds the cache in use and gets the same object, although the file has
    // changed since.
    EXPECT_EQ(&FontCacheClient().fontMetadataForStyle(desktop.get(), "a"), first);
    EXPECT_EQ(first->fontSize, 10);

    // From here on the pointer above belongs to a cache that is gone, so the style is fetched
    // anew.
    fonts.emplace();
    EXPECT_EQ(style("a").fontSize, 20);
}

// The plain typesetter's letters are 5/4 of the font's size high, and its capitals 1/2.
TEST_F(Skin, ADerivedStyleIsCustomizedOnceAndScaledToItsSize) {
    desktop->fontFile = "style a\nfont-size 10";
    int32_t runs = 0;
    const auto derive = [&](const char* name, float size, bool fitCapHeight) {
        const FontMetadata* metadata = nullptr;
        // The callback gets a copy of style "a" to change. Its run is counted, as a derived name
        // must be customized at its first request only.
        const auto customize = [&](FontMetadata* copy) {
            ++runs;
            copy->size = size;
            copy->fitCapHeight = fitCapHeight;
        };
        return settingsOf(fonts->textFormatForStyle(desktop.get(), desktop.get(), name, "a",
                                                    customize, &metadata))
            .size;
    };
    // The size asked for is the height of the letters, so 20 / (5/4) = 16. Fitted to the capitals
    // it is 20 / (1/2) = 40.
    EXPECT_EQ(derive("body", 20, false), 16);
    EXPECT_EQ(derive("capitals", 20, true), 40);
    // "body" exists already, so its new size and flag are ignored and the 16 from before comes
    // back.
    EXPECT_EQ(derive("body", 30, true), 16);
    EXPECT_EQ(runs, 2);
    // The base style keeps its own size, 10 / (5/4) = 8, whatever was done to the copies.
    EXPECT_EQ(fontOf("a").size, 8);
}

TEST(LegacyVerticalOffset, LiftsTwoFamiliesByTheirHeight) {
    struct Case {
        std::vector<std::string> families;
        int32_t pixelHeight;
        float offset;
    };
    // For MS Sans Serif the lift is height / 7 in whole numbers: 13 gives 1, and 14 gives 2. Only
    // the first family counts, and its case matters, so "arial" followed by "Arial" is not lifted.
    for (const auto& [families, pixelHeight, offset] : {Case{{"Arial"}, 19, 2},
                                                        {{"Arial"}, 25, 1},
                                                        {{"MS Sans Serif"}, 13, 1},
                                                        {{"MS Sans Serif"}, 14, 0},
                                                        {{"arial", "Arial"}, 40, 2},
                                                        {{}, 40, 2}})
        EXPECT_EQ(legacyVerticalOffset(
                      {.families = families, .pixelHeight = pixelHeight, .verticalOffset = 2}),
                  offset);
}

TEST(ImageMetadata, KeysHaveAliasesAndDamagedLinesLeaveTheDefaults) {
    // A damaged line is dropped as a whole: "frame_size -1 5" leaves the height at 10 and does not
    // take the valid 5, and "segment_count 2.5" does not become 2.
    const ImageMetadata damaged = readImageMetadata(
        "type dial\nframe_size -1 5\nframe_size 7\npadding 1 2 3\nhandle_rect a b c d\n"
        "segment 1 99999\nsegment_count 2.5\nmouse_response x\nmouse_response");
    EXPECT_EQ(damaged.type, ImageType::filmStrip);
    EXPECT_EQ(std::pair(damaged.frameWidth, damaged.frameHeight), std::pair(10, 10));
    EXPECT_EQ(damaged.paddingTop, 0);
    EXPECT_EQ(damaged.handleRect, (Rect{0, 0, 10, 10}));
    EXPECT_EQ(std::pair(damaged.rangeFirst, damaged.rangeSecond), std::pair(0, 50));
    EXPECT_EQ(damaged.segmentCount, 5);
    EXPECT_EQ(damaged.mouseResponse, responseNone);

    EXPECT_EQ(readImageMetadata("line_end_length 9").segmentCount, 9);
    // The film strip is also the default, so another type comes first to show that "animated"
    // really sets it.
    EXPECT_EQ(readImageMetadata("type slider\ntype animated").type, ImageType::filmStrip);
    EXPECT_EQ(readImageMetadata("frame_size 3, 4").frameHeight, 4);
    EXPECT_EQ(readImageMetadata("tiled true").mouseResponse, responseVertical);
    EXPECT_EQ(readImageMetadata("tiled false").mouseResponse, responseHorizontal);
    EXPECT_EQ(readImageMetadata("orientation r").mouseResponse, responseRotary);
}

TEST_F(Skin, TheImageCacheLoadsEachImageOnceAndNeedsBothHosts) {
    desktop->addImage("knob", {}, "frame_size 3 4");
    const ImageCacheClient images;
    const ImageMetadata* metadata = nullptr;
    EXPECT_FALSE(images.imageForName(desktop.get(), nullptr, "knob", &metadata));
    EXPECT_FALSE(images.imageForName(desktop.get(), desktop.get(), "missing", &metadata));
    // Even a failed request gives out metadata, here the default with its height of 10.
    EXPECT_EQ(metadata->frameHeight, 10);

    const auto knob = images.imageForName(desktop.get(), desktop.get(), "knob", &metadata);
    ASSERT_TRUE(knob);
    EXPECT_EQ(metadata->frameHeight, 4);
    // A second client must get the very same bitmap, not an equal copy loaded again.
    EXPECT_EQ(
        ImageCacheClient().imageForName(desktop.get(), desktop.get(), "knob", &metadata).get(),
        knob.get());
}

} // namespace
