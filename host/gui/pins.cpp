#include "host/gui/pins.h"

void MpGuiPinBase::transmit(Bytes value) const {
    if (owner)
        owner->transmitPinValue(pinId, value);
}

void GuiPinOwner::transmitPinValue(int32_t pinId, Bytes value) const {
    if (guiHost)
        guiHost->transmitPinValue(pinId, static_cast<int32_t>(value.size()), value.data());
}

int32_t GuiPinOwner::storePinValue(int32_t pinId, int32_t voice, int32_t size, const void* data) {
    MpGuiPinBase* pin = findPin(pinId, voice);
    const bool stored = pin && isReadable(size, data) && pin->receive(voice, bytesAt(size, data));
    return stored ? gmpi::resultOk : gmpi::resultFailure;
}

int32_t GuiPinOwner::runPinCallback(int32_t pinId, int32_t voice) {
    const MpGuiPinBase* pin = findPin(pinId, voice);
    if (!pin)
        return gmpi::resultFailure;
    if (pin->callback)
        pin->callback(voice);
    return gmpi::resultOk;
}

void GuiPinOwner::addPin(int32_t pinId, MpGuiPinBase& pin, std::function<void(int32_t)> callback) {
    if (!pins.emplace(pinId, &pin).second)
        return;
    pin.owner = this;
    pin.pinId = pinId;
    pin.callback = std::move(callback);
}

MpGuiPinBase* GuiPinOwner::findPin(int32_t pinId, int32_t voice) const {
    const auto found = pins.find(pinId);
    return found != pins.end() && found->second->hasVoice(voice) ? found->second : nullptr;
}
