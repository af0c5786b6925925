#pragma once

#include "host/interfaces/drawing.h"
#include "host/interfaces/menus.h"

// Everything here is called on the GUI thread. The host holds a reference to an object for the
// length of each call into it.

inline constexpr int32_t pointerFlagNew = 0x01; ///< The press has just begun.
inline constexpr int32_t pointerFlagFirstButton = 0x10;
inline constexpr int32_t fineDragFlag = 0x20000;

enum class ResourceKind : int32_t {
    textStyles,    ///< The text of the skin's font file. The name is empty.
    image,         ///< The image's location, to hand to `DrawingFactory::loadBitmap`.
    imageMetadata, ///< The text that describes the image.
};

/// The host as every GUI object sees it.
class GuiHost : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"DE009D92-E281-4F92-9996-200F49690028"};

    /// The host copies the bytes, and notifies the pin once the current call has returned.
    virtual int32_t transmitPinValue(int32_t pinId, int32_t size, const void* data) = 0;
    /// Fails when the skin has no such resource. The name is zero-terminated UTF-8.
    virtual int32_t lookUpResource(ResourceKind kind, const char* name, gmpi::IString* answer) = 0;
};

/// The host as a drawn GUI object sees it.
class GraphicsHost : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"E394AF51-C4D0-4885-84F1-963CA8182964"};

    /// Asks for a redraw, which may come before this call returns. Null means the whole object.
    virtual void invalidateRect(const Rect* rect) = 0;
    virtual void requestRemeasure() = 0;

    /// While it holds the capture, the object gets pointer events from outside its rectangle too.
    virtual void setCapture() = 0;
    virtual bool getCapture() = 0;
    virtual void releaseCapture() = 0;

    virtual int32_t obtainDrawingFactory(DrawingFactory** factory) = 0;
    virtual int32_t createHostMenu(const Rect& rect, HostMenu** menu) = 0;
    virtual int32_t createHostTextEntry(const Rect& rect, HostTextEntry** entry) = 0;
};

namespace gmpi {

/// A GUI object of the older interface, and the part that every GUI object has.
class IMpUserInterface : public IMpUnknown {
public:
    static constexpr InterfaceId iid{"8C2A08A4-95BD-4E28-943E-372FE6842083"};

    /// Comes once the host is attached and the first pin values have arrived.
    virtual int32_t initialize() = 0;
    /// Copies the value into the pin and does no more. Only per-voice pins read `voice`.
    virtual int32_t receivePinValue(int32_t pinId, int32_t voice, int32_t size,
                                    const void* data) = 0;
    /// Lets the object act on the pin's value, changed or not, also before `initialize`.
    virtual int32_t onPinNotified(int32_t pinId, int32_t voice) = 0;
};

/// How the factory attaches a GUI object of the older interface.
class IMpLegacyInitialization : public IMpUnknown {
public:
    static constexpr InterfaceId iid{"13D4EAF3-0062-4100-A3D7-13914154F2E5"};

    virtual int32_t attachHost(IMpUnknown* host) = 0;
};

/// A GUI object of the graphics interface.
class IMpUserInterface2B : public IMpUserInterface {
public:
    static constexpr InterfaceId iid{"FE846E1F-E8EC-4D86-A808-D49D3917CC75"};
    using Parent = IMpUserInterface;

    /// The host's first call. The object asks `host` for `GuiHost` and `GraphicsHost`.
    virtual int32_t attachHost(IMpUnknown* host) = 0;
    /// `sink` answers for `ContextMenuSink`.
    virtual int32_t fillContextMenu(int32_t x, int32_t y, IMpUnknown* sink) = 0;
    virtual int32_t onContextMenuSelection(int32_t itemId) = 0;
};

} // namespace gmpi

namespace gmpi_gui_api {

/// Layout, drawing and the pointer. The host puts the object's top left corner at (0, 0).
class IMpGraphics2 : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"1C343D47-17B8-4E1F-9878-B3A6641B0F10"};

    virtual int32_t measure(Size available, Size* desired) = 0;
    virtual int32_t arrange(const Rect* rect) = 0;
    /// `context` answers for `DrawingContext`.
    virtual int32_t render(gmpi::IMpUnknown* context) = 0;
    virtual int32_t pointerDown(int32_t flags, Point point) = 0;
    virtual int32_t pointerMove(int32_t flags, Point point) = 0;
    virtual int32_t pointerUp(int32_t flags, Point point) = 0;
    /// `gmpi::resultOk` when the point is on the object.
    virtual int32_t hitTest(Point point) = 0;
    virtual int32_t toolTipText(Point point, gmpi::IString* text) = 0;
};

} // namespace gmpi_gui_api
