#pragma once

#include "host/interfaces/gui.h"
#include "host/interfaces/ref.h"
#include "host/pin_value.h"

#include <array>
#include <functional>
#include <map>

class GuiPinOwner;

/// A pin of a GUI object. The module holds it as a member and registers it with `registerPin`.
class MpGuiPinBase {
public:
    MpGuiPinBase() = default;
    MpGuiPinBase(const MpGuiPinBase&) = delete;
    MpGuiPinBase& operator=(const MpGuiPinBase&) = delete;
    virtual ~MpGuiPinBase() = default;

protected:
    void transmit(Bytes value) const;

private:
    friend class GuiPinOwner;

    virtual bool hasVoice(int32_t /*voice*/) const { return true; }
    /// False when the bytes are no value of the pin's type.
    virtual bool receive(int32_t voice, Bytes value) = 0;

    GuiPinOwner* owner = nullptr;
    int32_t pinId = -1;
    std::function<void(int32_t voice)> callback;
};

/// One value, which both the host and the module may write. Writing it runs no callback.
template <class Value>
class MpGuiPin : public MpGuiPinBase {
public:
    const Value& value() const { return held; }

    /// Tells the host, unless the pin holds the value already.
    void assign(Value newValue) {
        if (newValue != held)
            send(std::move(newValue));
    }

    /// Tells the host in any case: for a value that stands for an event.
    void send(Value newValue) {
        held = std::move(newValue);
        transmit(encodePinValue(held));
    }

private:
    bool receive(int32_t /*voice*/, Bytes bytes) override { return decodePinValue(bytes, held); }

    Value held{};
};

using StringGuiPin = MpGuiPin<std::u16string>;

/// One value for each voice. What the host sends for any other voice is ignored.
template <class Value, int32_t voiceCount>
class MpGuiArrayPin : public MpGuiPinBase {
public:
    const Value& value(int32_t voice) const { return held[voice]; }

private:
    bool hasVoice(int32_t voice) const override { return voice >= 0 && voice < voiceCount; }
    bool receive(int32_t voice, Bytes bytes) override { return decodePinValue(bytes, held[voice]); }

    std::array<Value, voiceCount> held{};
};

/// The pins of a GUI object, and the host that their values go to.
class GuiPinOwner {
public:
    void transmitPinValue(int32_t pinId, Bytes value) const;

protected:
    /// An id keeps the first pin that it was given.
    void registerPin(int32_t pinId, MpGuiPinBase& pin) { addPin(pinId, pin, nullptr); }

    /// `onPinNotified` runs the callback: a member function of the module, which may take the
    /// voice.
    template <class Module, class... Voice>
    void registerPin(int32_t pinId, MpGuiPinBase& pin, void (Module::*callback)(Voice...)) {
        addPin(pinId, pin, [this, callback]([[maybe_unused]] int32_t voice) {
            (static_cast<Module*>(this)->*callback)(static_cast<Voice>(voice)...);
        });
    }

    /// Takes the id after the largest so far.
    template <class... Callback>
    void registerPin(MpGuiPinBase& pin, Callback... callback) {
        registerPin(pins.empty() ? 0 : pins.rbegin()->first + 1, pin, callback...);
    }

    // Both fail when the id, the voice or the value fits no pin.
    int32_t storePinValue(int32_t pinId, int32_t voice, int32_t size, const void* data);
    int32_t runPinCallback(int32_t pinId, int32_t voice);

    Ref<GuiHost> guiHost;

private:
    void addPin(int32_t pinId, MpGuiPinBase& pin, std::function<void(int32_t)> callback);
    MpGuiPinBase* findPin(int32_t pinId, int32_t voice) const;

    std::map<int32_t, MpGuiPinBase*> pins;
};
