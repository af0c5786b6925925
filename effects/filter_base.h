#pragma once

#include "host/audio/module_base.h"

/// Base of modules whose output rings on after their input has stopped.
///
/// While the input is static, a watcher runs the module's block function in its place. Once the
/// output has stayed within 1e-6 of one value for `settleSamples` samples, the module stops
/// computing, writes a constant and reports the output static.
class s_FilterBase : public MpBase2 {
protected:
    virtual bool isInputStatic() = 0;
    /// Switches to the constant and tells the host.
    virtual void onOutputSettled();
    virtual AudioOutPin& getOutputPin() = 0;

    /// The last step of `onPinsChanged`, after the module has chosen its block function.
    void startSettleWatch();

    /// At least the longest silence after which the module can still sound.
    int32_t settleSamples = 32;

private:
    void processSettling(int32_t sampleFrames);
    void processStatic(int32_t sampleFrames);
    void watch(std::span<const float> output);

    BlockFunction parkedBlockFunction = nullptr;
    /// The watcher's reference; once the output has settled, the constant.
    float settleValue = 0;
    int32_t settleCountdown = 0;
    float lastOutputSample = 0;
};
