#pragma once

#include "testhost/audio_rig.h"
#include "testhost/desktop.h"

namespace testhost {

/// Runs one GUI object from its built library, as a host and its user would. After each call, pins
/// that the object wrote are notified. It throws when the object fails a call that it should not.
class GuiRig {
public:
    /// Creates the object, attaches it and sends the pins' initial values.
    explicit GuiRig(std::string_view identifier, Typesetter typesetter = plainTypesetter);
    ~GuiRig();

    void set(std::string_view pin, const Value& value, int32_t voice = 0);
    /// Any bytes to any pin. Gives the results of `receivePinValue` and `onPinNotified`.
    std::pair<int32_t, int32_t> inject(int32_t pinId, const Value& value, int32_t voice = 0);
    /// Hands over what the audio object has sent, to the pins of the same names.
    void receiveFrom(AudioRig& audio, int32_t voice = 0);

    void initialize();
    /// `initialize`, then `arrange`.
    void open(Size size);
    Size measure(Size available);
    void arrange(Size size);
    Picture draw();

    void movePointer(Point to);
    void press(Point at, int32_t flags = pointerFlagNew | pointerFlagFirstButton);
    void release(Point at);
    void click(Point at);
    void drag(Point from, Point to);
    void pickFromMenu(int32_t id);

    std::string toolTip();
    std::vector<MenuItem> contextMenu();
    void pickFromContextMenu(int32_t id);

    /// Releases the object. Its library stays loaded and its menus stay open.
    void close();

    /// Everything that the object has sent on a pin.
    template <class T>
    std::vector<T> sent(std::string_view pin) const {
        std::vector<T> values;
        for (const SentValue& one : desktop->sent)
            if (one.pinId == description.pin(pin).id)
                values.push_back(one.value.as<T>());
        return values;
    }

    const ModuleDescription& description;
    const Library library;
    const Ref<Desktop> desktop;
    Ref<gmpi::IMpUserInterface> object;
    /// Null for an object of the older interface, like the next.
    Ref<gmpi::IMpUserInterface2B> drawnObject;
    Ref<gmpi_gui_api::IMpGraphics2> graphics;

private:
    void expectOk(int32_t result, const char* call);
    void notifyWrittenPins();

    Size layoutSize;
    int32_t heldButtons = 0;
    size_t notified = 0; ///< Of the desktop's `sent`.
};

} // namespace testhost
