/*
 * Builds a picture as a list of draw calls. The constructor records the background fill first, so
 * that whatever is placed later lies above it, in the order of placing.
 */
#include "demo/sheet.h"

#include "host/gui/color.h"

using testhost::Call;

Sheet::Sheet(Size size) : picture{size, {}} {
    picture.calls.push_back({.call = Call::fillRectangle,
                             .rect = {0, 0, size.width, size.height},
                             .ink = {colorFromSrgb(0x1C, 0x25, 0x2D)}});
}

void Sheet::place(testhost::Picture part, Point at) {
    // Read first, because part is moved from below.
    const Size size = part.size;
    picture.calls.push_back({.call = Call::drawBitmap,
                             .rect = {at.x, at.y, at.x + size.width, at.y + size.height},
                             .bitmap = std::make_shared<const testhost::Picture>(std::move(part)),
                             .source = {0, 0, size.width, size.height}});
}
