/*
 * Carries traffic between a module's pins and the host: outgoing values and streaming reports go
 * through the owning module with their block position resolved, while incoming buffers and
 * streaming flags are stored in the pin.
 */
#include "host/audio/pins.h"

#include "host/audio/plugin_base.h"

int32_t MpPin::resolve(int32_t blockPosition) const {
    return blockPosition == currentBlockPosition ? owner->blockPosition() : blockPosition;
}

void MpPin::sendValue(Bytes value, int32_t blockPosition) const {
    owner->host().sendPinValue(resolve(blockPosition), pinId, static_cast<int32_t>(value.size()),
                               value.data());
}

void MpPin::sendStreaming(bool streaming, int32_t blockPosition) const {
    owner->host().sendPinStreaming(resolve(blockPosition), pinId, streaming);
}

bool AudioInPin::receiveBuffer(float* buffer) {
    samples = buffer;
    return true;
}

bool AudioInPin::receiveStreaming(bool nowStreaming) {
    heardFromHost = true;
    // The new flag is stored before the call, because the module reads it back through
    // `isStreaming` when it decides about sleep.
    if (std::exchange(streaming, nowStreaming) != nowStreaming)
        module().onAudioStreamingChange();
    return true;
}

bool AudioOutPin::receiveBuffer(float* buffer) {
    samples = buffer;
    return true;
}

void AudioOutPin::reportStreaming(bool nowStreaming, int32_t blockPosition) {
    if (std::exchange(streaming, nowStreaming) != nowStreaming)
        module().onAudioStreamingChange();
    if (!nowStreaming)
        module().resetSleepCountdown();
    sendStreaming(nowStreaming, blockPosition);
}
