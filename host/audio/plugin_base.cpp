/*
 * Cuts each block into segments at the times of its events and keeps track of when the module may
 * sleep. At each such time the due events go to their pins, `onPinsChanged` runs, and then the
 * block function covers the samples up to the next event. `position` ties this together: pins and
 * block functions take their place in the block from it. Events must come in order of time, since
 * the walk through the list stops at the first one that is not due.
 */
#include "host/audio/plugin_base.h"

#include <algorithm>

namespace {

/// An event from beyond the block acts on its last sample, so `onPinsChanged` never looks past the
/// end of a buffer. One from the past is due at once.
int32_t dueTime(const BlockEvent& event, int32_t blockLength) {
    // In a block of 64 samples, an event at 100 acts at 63. In an empty block the limit is -1, so
    // every event is due at once.
    return std::min(event.time, blockLength - 1);
}

const void* valueOf(const BlockEvent& event) {
    return event.size <= static_cast<int32_t>(sizeof event.data) ? event.data.data()
                                                                 : event.largerData;
}

} // namespace

int32_t MpPluginBase::attachHost(gmpi::IMpUnknown* hostObject) {
    dspHost = query<DspHost>(hostObject);
    return dspHost ? gmpi::resultOk : gmpi::resultFailure;
}

int32_t MpPluginBase::open() {
    // Needs the host from `attachHost`, because entering pre-sleep asks it for the block size.
    updatePreSleep();
    return gmpi::resultOk;
}

int32_t MpPluginBase::setBuffer(int32_t pinId, float* buffer) {
    MpPin* pin = findPin(pinId);
    return pin && pin->receiveBuffer(buffer) ? gmpi::resultOk : gmpi::resultFailure;
}

int32_t MpPluginBase::processBlock(int32_t sampleFrames, const BlockEvent* events) {
    const int32_t blockLength = std::max(sampleFrames, 0);
    position = 0;
    events = handleDueEvents(events, blockLength);

    while (position < blockLength) {
        // Whatever event is left is due after `position`, so each segment has at least one sample
        // and the loop ends. With 64 samples and an event at 20, the segments are 0 to 19 and 20
        // to 63.
        const int32_t segmentEnd = events ? dueTime(*events, blockLength) : blockLength;
        if (inPreSleep)
            runPreSleep(segmentEnd - position, segmentEnd == blockLength);
        else
            runBlockFunction(segmentEnd - position);
        position = segmentEnd;
        events = handleDueEvents(events, blockLength);
    }
    position = 0;
    return gmpi::resultOk;
}

void MpPluginBase::registerPin(MpPin& pin) {
    if (pin.owner)
        return;
    pins.push_back(&pin);
    pin.owner = this;
    pin.pinId = static_cast<int32_t>(pins.size()) - 1;
}

MpPin* MpPluginBase::findPin(int32_t pinId) const {
    return pinId >= 0 && pinId < std::ssize(pins) ? pins[pinId] : nullptr;
}

/// Gives the first event that is not due yet.
const BlockEvent* MpPluginBase::handleDueEvents(const BlockEvent* event, int32_t blockLength) {
    bool pinsChanged = false;
    for (; event && dueTime(*event, blockLength) <= position; event = event->next) {
        // A start event makes outputs report themselves but does not by itself lead to
        // `onPinsChanged`.
        if (event->type == BlockEventType::processingStart) {
            for (MpPin* pin : pins)
                pin->sendInitialValue();
        } else if (deliver(*event)) {
            pinsChanged = true;
        }
    }

    if (pinsChanged) {
        onPinsChanged();
        for (MpPin* pin : pins)
            pin->updated = false;
    }
    return event;
}

/// False when the event fits no pin.
bool MpPluginBase::deliver(const BlockEvent& event) {
    MpPin* pin = findPin(event.pinId);
    if (!pin)
        return false;

    bool accepted = false;
    if (event.type == BlockEventType::pinValue) {
        const void* value = valueOf(event);
        accepted = isReadable(event.size, value) && pin->receiveValue(bytesAt(event.size, value));
    } else if (event.type == BlockEventType::streamingStarted) {
        accepted = pin->receiveStreaming(true);
    } else if (event.type == BlockEventType::streamingStopped) {
        accepted = pin->receiveStreaming(false);
    }
    // Keeps the mark of an earlier event at the same time when a later one is refused.
    pin->updated = pin->updated || accepted;
    return accepted;
}

void MpPluginBase::runPreSleep(int32_t sampleFrames, bool endsBlock) {
    // Counted first: an output that turns static inside the run restarts the countdown, and the
    // samples before that moment must not count towards it.
    sleepCountdown = std::max(sleepCountdown - sampleFrames, 0);
    runBlockFunction(sampleFrames);

    // The block function may have reported streaming and so ended pre-sleep, which is why the flag
    // is read again here.
    if (!inPreSleep || sleepCountdown > 0)
        return;
    // A request fits only where the run ends the block, since otherwise samples are still to be
    // computed. A countdown that runs out earlier is set to the length of the segment just run.
    if (endsBlock)
        dspHost->requestSleep();
    else
        sleepCountdown = sampleFrames;
}

void MpPluginBase::setSleepAllowed(bool allowed) {
    sleep = allowed ? Sleep::allowed : Sleep::forbidden;
    updatePreSleep();
}

void MpPluginBase::onAudioStreamingChange() {
    updatePreSleep();
}

void MpPluginBase::resetSleepCountdown() {
    sleepCountdown = dspHost->queryBlockSize();
}

void MpPluginBase::updatePreSleep() {
    const auto streams = [](const MpPin* pin) { return pin->isStreaming(); };
    const bool maySleep =
        sleep == Sleep::automatic ? std::ranges::none_of(pins, streams) : sleep == Sleep::allowed;
    // Only the step into pre-sleep starts the countdown; repeated calls during it let the count go
    // on.
    if (maySleep && !inPreSleep)
        resetSleepCountdown();
    inPreSleep = maySleep;
}
