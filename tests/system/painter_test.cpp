/*
 * Paints a small recorded picture and compares its pixels, written as alpha, red, green and blue.
 */
#include "testhost/painter.h"
#include "tests/support/testing.h"

namespace {

TEST(Painter, PaintsBitmapsClipsAndLinearColoursAsSrgb) {
    // The linear level that sRGB encodes as 128, hence the 0x80 in the second pixel.
    constexpr float level128 = 0.2158605f;
    const auto strip = std::make_shared<const Picture>(
        Picture{{1, 2},
                {{.call = Call::fillRectangle, .rect = {0, 0, 1, 1}, .ink = {red}},
                 {.call = Call::fillRectangle, .rect = {0, 1, 1, 2}, .ink = {blue}}}});
    // The clip confines a fill of four pixels to pixel 1. Once it is popped, the bitmap's lower,
    // blue half lands on pixel 3, and pixels 0 and 2 stay empty.
    const Picture picture{
        {4, 1},
        {{.call = Call::pushClip, .rect = {1, 0, 2, 1}},
         {.call = Call::fillRectangle, .rect = {0, 0, 4, 1}, .ink = {{level128, 0, 1, 1}}},
         {.call = Call::popClip},
         {.call = Call::drawBitmap,
          .rect = {3, 0, 4, 1},
          .bitmap = strip,
          .source = {0, 1, 1, 2}}}};
    EXPECT_THAT(paintPixels(picture), ElementsAre(0, 0xFF8000FF, 0, 0xFF0000FF));
}

} // namespace
