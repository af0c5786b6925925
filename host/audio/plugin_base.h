#pragma once

#include "host/audio/pins.h"
#include "host/interfaces/implements.h"
#include "host/interfaces/ref.h"

#include <vector>

/// What every audio object shares: its pins, the splitting of a block at its events, and sleep.
/// Modules derive from `MpBase2` or `MpBase`.
class MpPluginBase : public Implements<gmpi::IMpPlugin> {
public:
    int32_t attachHost(gmpi::IMpUnknown* hostObject) override;
    int32_t open() override;
    int32_t setBuffer(int32_t pinId, float* buffer) override;
    int32_t processBlock(int32_t sampleFrames, const BlockEvent* events) override;

    DspHost& host() const { return *dspHost; }

    /// Samples of the current block that have been processed; 0 between blocks.
    int32_t blockPosition() const { return position; }

    /// Postpones sleep by one block's worth of samples.
    void resetSleepCountdown();
    /// Audio pins call this when they start or stop streaming.
    void onAudioStreamingChange();

protected:
    /// Gives the pin the next id, from the constructor or `open`. A pin keeps its first id.
    void registerPin(MpPin& pin);

    /// Runs once for each time at which pins got events, after all of them.
    virtual void onPinsChanged() {}

    /// Until the first call, the module may sleep whenever none of its audio pins streams.
    void setSleepAllowed(bool allowed);

    float querySampleRate() const { return dspHost->querySampleRate(); }

    /// The pin's samples from `blockPosition` on.
    const float* buffer(const AudioInPin& pin) const { return pin.buffer() + position; }
    float* buffer(const AudioOutPin& pin) const { return pin.buffer() + position; }

private:
    enum class Sleep { automatic, allowed, forbidden };

    virtual void runBlockFunction(int32_t sampleFrames) = 0;

    MpPin* findPin(int32_t pinId) const;
    const BlockEvent* handleDueEvents(const BlockEvent* event, int32_t blockLength);
    bool deliver(const BlockEvent& event);
    void runPreSleep(int32_t sampleFrames, bool endsBlock);
    void updatePreSleep();

    Ref<DspHost> dspHost;
    std::vector<MpPin*> pins; ///< By id.
    int32_t position = 0;

    Sleep sleep = Sleep::automatic;
    /// The module may sleep, but first runs on for a block's worth of samples.
    bool inPreSleep = false;
    int32_t sleepCountdown = 0;
};
