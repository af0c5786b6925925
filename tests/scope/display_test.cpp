/*
 * Opens both displays at 300 by 120 and checks that the background bitmap is drawn unscaled over
 * the whole area, and that the fill inside the bitmap leaves no edge uncovered.
 */
#include "tests/support/testing.h"

namespace {

TEST(Displays, TheBackgroundCoversTheWholeDisplay) {
    constexpr Size size{300, 120};
    constexpr Rect whole{0, 0, size.width, size.height};
    for (const char* identifier : {"ZR-Scope", "ZR-Analyse"}) {
        SCOPED_TRACE(identifier);
        GuiRig display(identifier);
        display.open(size);
        const DrawCall background = display.draw().only(Call::drawBitmap);
        EXPECT_EQ(background.rect, whole);
        EXPECT_EQ(background.source, whole);
        EXPECT_EQ(background.bitmap->size, size);
        EXPECT_EQ(background.bitmap->only(Call::fillRectangle).rect, whole);
    }
}

} // namespace
