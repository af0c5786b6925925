#pragma once

#include "host/gui/canvas.h"
#include "host/interfaces/gui.h"

/// A small drawable element, of which a GUI object can own several. For the GUI thread.
///
/// The owner attaches the host, loads the widget's image or font, sets `rect` and from then on
/// draws it and forwards pointer events, in the owner's own drawing units.
class Widget {
public:
    Widget() = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;
    virtual ~Widget() = default;

    /// Always succeeds. Call it before loading an image or a font: the first widget to ask for a
    /// style fixes it for all, and one without a host may fix the default style under that name.
    virtual int32_t attachHost(gmpi::IMpUnknown* host);

    /// Sets `size` and gives it back.
    virtual Size& desiredSize(Size& size) = 0;
    virtual void render(const Canvas& canvas) = 0;

    /// True when the widget takes the press; the owner then sends it the moves and the release.
    virtual bool pointerDown(int32_t /*flags*/, Point /*point*/) { return false; }
    virtual void pointerMove(int32_t /*flags*/, Point /*point*/) {}
    virtual void pointerUp(int32_t /*flags*/, Point /*point*/) {}

    Rect rect;
    /// The widget sets it when it needs drawing, and the owner clears it.
    bool dirty = true;

protected:
    static bool isNewFirstButtonPress(int32_t flags);

    Ref<GraphicsHost> graphicsHost;
    Ref<GuiHost> guiHost;
};
