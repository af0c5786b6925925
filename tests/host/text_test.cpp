/*
 * Checks the conversion of UTF-16 to UTF-8, the lenient number readers and the colours read from
 * hex texts. The colour reader shows the rules of the hexadecimal one: reading stops at the first
 * character that does not fit, and too large a number becomes the largest. The last test compares
 * a colour drawn by a loaded library with the one computed here.
 */
#include "host/gui/color.h"
#include "host/system/utf8.h"
#include "host/text.h"
#include "tests/support/testing.h"
#include "tests/support/threads.h"

namespace {

TEST(Text, ConvertsToTheSameUtf8OnEverySystem) {
    using Case = std::pair<std::u16string, std::string>;
    // The cases sit on both sides of each change in encoded length. A surrogate without its
    // partner becomes U+FFFD, so in the last text the first unit is replaced and the next two form
    // a pair.
    for (const auto& [text, utf8] : std::vector<Case>{
             {u"", ""},
             {{u'a', 0, 0x7F}, {'a', 0, 0x7F}},
             {{0x80, 0x7FF}, "\xC2\x80\xDF\xBF"},
             {{0x800, 0xFFFF}, "\xE0\xA0\x80\xEF\xBF\xBF"},
             {u"\U0001D11E\U0010FFFF", "\xF0\x9D\x84\x9E\xF4\x8F\xBF\xBF"},
             {{0xD834, u'x', 0xDD1E}, "\xEF\xBF\xBDx\xEF\xBF\xBD"},
             {{0xD834, 0xD834, 0xDD1E, 0xD834}, "\xEF\xBF\xBD\xF0\x9D\x84\x9E\xEF\xBF\xBD"}})
        EXPECT_EQ(toUtf8(text), utf8);
}

TEST(Text, ReadsNumbersAsFarAsTheyGoAndStopsAt32Bits) {
    using Decimal = std::pair<const char16_t*, int32_t>;
    // Spaces may come before the sign but not after it, and a number too large for 32 bits stops
    // at the nearest limit.
    for (auto [text, number] : {Decimal{u"", 0},
                                {u"x7", 0},
                                {u" \t\u00A0+12ab", 12},
                                {u"-3 4", -3},
                                {u"- 3", 0},
                                {u"0x10", 0},
                                {u"2147483648", int32Max},
                                {u"-99999999999999999999999", int32Min}})
        EXPECT_EQ(readDecimal(text), number) << toUtf8(text);

    using Hex = std::pair<const char16_t*, uint32_t>;
    // A minus wraps around, so -2 gives FFFFFFFE. Too large a number gives FFFFFFFF whatever its
    // sign. The size of the value counts, not the number of digits, as the leading zeros show.
    for (auto [text, number] : {Hex{u"#FF", 0},
                                {u" 0XfFg1", 0xFF},
                                {u"0x", 0},
                                {u"-2", 0xFFFFFFFE},
                                {u"00FFFFFFFE", 0xFFFFFFFE},
                                {u"100000000", 0xFFFFFFFF},
                                {u"-100000002", 0xFFFFFFFF}})
        EXPECT_EQ(readHexadecimal(text), number) << toUtf8(text);

    EXPECT_EQ(trimmed(u"\u3000\n a b\u2003"), u"a b");
}

TEST(Color, HexTextsOfUpToSixCharactersAreOpaque) {
    using Case = std::pair<const char16_t*, Color>;
    // Beyond six characters the top byte is the alpha. "#FF0000" has seven and reads as 0, so it
    // is fully transparent, and "0x00FF00" is green with an alpha of 0. Nine digits overflow to
    // FFFFFFFF, which is white.
    for (auto [text, color] : {Case{u"", black},
                               {u"FF0000", red},
                               {u"ff", blue},
                               {u"8000FF00", {0, 1, 0, 128 / 255.f}},
                               {u"#FF0000", {}},
                               {u"0x00FF00", {0, 1, 0, 0}},
                               {u"123456789", white}})
        EXPECT_EQ(colorFromHexText(text), color) << toUtf8(text);

    EXPECT_FLOAT_EQ(srgbToLinear[128], 0.21586050f);
    // 10/255 is about 0.039, still on the straight part of the sRGB curve, where the value is just
    // divided by 12.92.
    EXPECT_FLOAT_EQ(srgbToLinear[10], 10 / 255.f / 12.92f);
}

TEST(Color, ALibraryHasTheSameColoursWhicheverThreadLoadsIt) {
    onEachKindOfThread([] {
        // Made inside the callback, so that the loading happens on the thread under test.
        GuiRig list("Dravo-Listbox");
        for (const char16_t* text : {u"204060", u"80A0C0"}) {
            list.set("Background Color", text);
            EXPECT_EQ(list.draw().calls.front().ink.color, colorFromHexText(text));
        }
    });
}

} // namespace
