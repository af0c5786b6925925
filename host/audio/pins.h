#pragma once

#include "host/interfaces/audio.h"
#include "host/interfaces/pins.h"
#include "host/pin_value.h"

class MpPluginBase;

/// As a block position: wherever the module has got to in the block.
inline constexpr int32_t currentBlockPosition = -1;

/// A pin of an audio object. The module holds it as a member and registers it with `registerPin`.
class MpPin {
public:
    MpPin() = default;
    MpPin(const MpPin&) = delete;
    MpPin& operator=(const MpPin&) = delete;
    virtual ~MpPin() = default;

    /// True only inside the `onPinsChanged` of the time at which the pin got an event. The same
    /// value again counts.
    bool wasUpdated() const { return updated; }

protected:
    MpPluginBase& module() const { return *owner; }
    int32_t resolve(int32_t blockPosition) const;
    void sendValue(Bytes value, int32_t blockPosition) const;
    void sendStreaming(bool streaming, int32_t blockPosition) const;

private:
    friend class MpPluginBase;

    // Each gives false when the pin has no use for what it is offered.
    virtual bool receiveBuffer(float* /*buffer*/) { return false; }
    virtual bool receiveValue(Bytes /*value*/) { return false; }
    virtual bool receiveStreaming(bool /*streaming*/) { return false; }

    virtual bool isStreaming() const { return false; }
    /// What an output tells the host when processing starts.
    virtual void sendInitialValue() {}

    MpPluginBase* owner = nullptr;
    int32_t pinId = -1;
    bool updated = false;
};

class AudioInPin : public MpPin {
public:
    /// The host's samples, from the start of the block.
    const float* buffer() const { return samples; }

    /// False while the host promises that every sample is the same.
    bool inputStreaming() const { return streaming; }

    /// Like `wasUpdated`, and also true for as long as no streaming event has ever come.
    bool streamingChanged() const { return wasUpdated() || !heardFromHost; }

private:
    bool receiveBuffer(float* buffer) override;
    bool receiveStreaming(bool nowStreaming) override;
    bool isStreaming() const override { return streaming; }

    const float* samples = nullptr;
    bool streaming = false;
    bool heardFromHost = false;
};

class AudioOutPin : public MpPin {
public:
    /// The host's samples, from the start of the block.
    float* buffer() const { return samples; }

    /// Tells the host, also when the state is the same: "static" again marks a step to a new
    /// constant. Every static report restarts the module's sleep countdown.
    void reportStreaming(bool nowStreaming, int32_t blockPosition = currentBlockPosition);

protected:
    /// As last reported.
    bool isStreaming() const override { return streaming; }

private:
    bool receiveBuffer(float* buffer) override;
    void sendInitialValue() override { reportStreaming(true); }

    float* samples = nullptr;
    bool streaming = false;
};

/// A pin that carries one value at a time.
template <class Value, PinDirection direction, PinDataType dataType>
class MpControlPin : public MpPin {
    static constexpr bool isOutput = direction == PinDirection::out;
    static constexpr bool isBlob = dataType == PinDataType::blob;
    static_assert(isBlob == std::is_same_v<Value, MpBlob>);

public:
    const Value& value() const { return held; }

    /// Sends the value at the current block position, unless the pin holds it already.
    void assign(Value newValue) {
        static_assert(isOutput && !isBlob);
        if (newValue == held)
            return;
        held = newValue;
        sendHeldValue(currentBlockPosition);
    }

    /// Makes room, so that `send` allocates nothing for a blob of up to this size.
    void reserve(size_t byteCount) { held.reserve(byteCount); }

    /// Copies the blob and sends it, also when it is empty or the same as before.
    void send(Bytes blob, int32_t blockPosition) {
        static_assert(isOutput && isBlob);
        held.assign(blob.begin(), blob.end());
        sendHeldValue(blockPosition);
    }

private:
    bool receiveValue(Bytes bytes) override { return !isOutput && decodePinValue(bytes, held); }

    void sendInitialValue() override {
        if constexpr (isOutput)
            sendHeldValue(currentBlockPosition);
    }

    void sendHeldValue(int32_t blockPosition) { sendValue(encodePinValue(held), blockPosition); }

    Value held{};
};

using BoolInPin = MpControlPin<bool, PinDirection::in, PinDataType::boolean>;
using EnumInPin = MpControlPin<int32_t, PinDirection::in, PinDataType::enumeration>;
using IntInPin = MpControlPin<int32_t, PinDirection::in, PinDataType::integer>;
using FloatInPin = MpControlPin<float, PinDirection::in, PinDataType::real>;
using BoolOutPin = MpControlPin<bool, PinDirection::out, PinDataType::boolean>;
using BlobOutPin = MpControlPin<MpBlob, PinDirection::out, PinDataType::blob>;
