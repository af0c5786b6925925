#pragma once

#include "host/gui/pins.h"
#include "host/interfaces/implements.h"

/// What GUI objects of both interfaces do alike.
template <class... Interfaces>
class GuiObject : public Implements<Interfaces...>, public GuiPinOwner {
public:
    int32_t attachHost(gmpi::IMpUnknown* host) override {
        guiHost = query<GuiHost>(host);
        return guiHost ? gmpi::resultOk : gmpi::resultFailure;
    }

    int32_t initialize() override { return gmpi::resultOk; }

    int32_t receivePinValue(int32_t pinId, int32_t voice, int32_t size, const void* data) override {
        return storePinValue(pinId, voice, size, data);
    }

    int32_t onPinNotified(int32_t pinId, int32_t voice) override {
        return runPinCallback(pinId, voice);
    }
};

/// Base of GUI objects of the older interface, which have pins and nothing to draw.
class MpGuiBase : public GuiObject<gmpi::IMpUserInterface, gmpi::IMpLegacyInitialization> {};

/// The half of a drawn GUI object that is not about drawing.
class MpGuiBase2 : public GuiObject<gmpi::IMpUserInterface2B, gmpi_gui_api::IMpGraphics2> {
public:
    int32_t fillContextMenu(int32_t x, int32_t y, gmpi::IMpUnknown* sink) override;
    int32_t onContextMenuSelection(int32_t itemId) override;
};

namespace gmpi_gui {

/// Base of drawn GUI objects. As it stands it takes any size, draws nothing and handles no event.
class MpGuiGfxBase : public MpGuiBase2 {
public:
    int32_t attachHost(gmpi::IMpUnknown* host) override;

    int32_t measure(Size available, Size* desired) override;
    /// Stores the rectangle, and asks for a redraw when it changed.
    int32_t arrange(const Rect* rect) override;
    int32_t render(gmpi::IMpUnknown* context) override;
    int32_t pointerDown(int32_t flags, Point point) override;
    int32_t pointerMove(int32_t flags, Point point) override;
    int32_t pointerUp(int32_t flags, Point point) override;
    int32_t hitTest(Point point) override;
    int32_t toolTipText(Point point, gmpi::IString* text) override;

    // Public, so that any module can name them as a pin's callback.
    void invalidateRect();
    void requestRemeasure();

protected:
    const Rect& getRect() const { return layoutRect; }

    void setCapture();
    bool getCapture();
    void releaseCapture();

    /// Each side raised to the minimum, as is a side that is not a number.
    static Size atLeast(float minimum, Size size);

    Ref<GraphicsHost> graphicsHost;

private:
    Rect layoutRect;
};

} // namespace gmpi_gui
