/*
 * Queries the given host for both interfaces a widget keeps, and tests pointer flags for presses.
 */
#include "widgets/widget.h"

int32_t Widget::attachHost(gmpi::IMpUnknown* host) {
    graphicsHost = query<GraphicsHost>(host);
    guiHost = query<GuiHost>(host);
    return gmpi::resultOk;
}

bool Widget::isNewFirstButtonPress(int32_t flags) {
    return (flags & pointerFlagNew) && (flags & pointerFlagFirstButton);
}
