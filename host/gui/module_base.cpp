#include "host/gui/module_base.h"

#include <algorithm>

int32_t MpGuiBase2::fillContextMenu(int32_t /*x*/, int32_t /*y*/, gmpi::IMpUnknown* /*sink*/) {
    return gmpi::resultFailure;
}

int32_t MpGuiBase2::onContextMenuSelection(int32_t /*itemId*/) {
    return gmpi::resultFailure;
}

namespace gmpi_gui {

int32_t MpGuiGfxBase::attachHost(gmpi::IMpUnknown* host) {
    graphicsHost = query<GraphicsHost>(host);
    const int32_t result = MpGuiBase2::attachHost(host);
    return graphicsHost ? result : gmpi::resultFailure;
}

int32_t MpGuiGfxBase::measure(Size available, Size* desired) {
    *desired = available;
    return gmpi::resultOk;
}

int32_t MpGuiGfxBase::arrange(const Rect* rect) {
    if (std::exchange(layoutRect, *rect) != *rect)
        invalidateRect();
    return gmpi::resultOk;
}

int32_t MpGuiGfxBase::render(gmpi::IMpUnknown* /*context*/) {
    return gmpi::resultOk;
}

int32_t MpGuiGfxBase::pointerDown(int32_t /*flags*/, Point /*point*/) {
    return gmpi::resultFailure;
}

int32_t MpGuiGfxBase::pointerMove(int32_t /*flags*/, Point /*point*/) {
    return gmpi::resultFailure;
}

int32_t MpGuiGfxBase::pointerUp(int32_t /*flags*/, Point /*point*/) {
    return gmpi::resultFailure;
}

int32_t MpGuiGfxBase::hitTest(Point point) {
    return layoutRect.contains(point) ? gmpi::resultOk : gmpi::resultFailure;
}

int32_t MpGuiGfxBase::toolTipText(Point /*point*/, gmpi::IString* /*text*/) {
    return gmpi::resultFailure;
}

void MpGuiGfxBase::invalidateRect() {
    if (graphicsHost)
        graphicsHost->invalidateRect(nullptr);
}

void MpGuiGfxBase::requestRemeasure() {
    if (graphicsHost)
        graphicsHost->requestRemeasure();
}

void MpGuiGfxBase::setCapture() {
    if (graphicsHost)
        graphicsHost->setCapture();
}

bool MpGuiGfxBase::getCapture() {
    return graphicsHost && graphicsHost->getCapture();
}

void MpGuiGfxBase::releaseCapture() {
    if (graphicsHost)
        graphicsHost->releaseCapture();
}

Size MpGuiGfxBase::atLeast(float minimum, Size size) {
    return {std::max(minimum, size.width), std::max(minimum, size.height)};
}

} // namespace gmpi_gui
