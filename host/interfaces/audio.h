#pragma once

#include "host/interfaces/unknown.h"

enum class BlockEventType : int32_t {
    pinValue = 100,
    streamingStarted = 101,
    /// Also sent when an input that is already static steps to another level.
    streamingStopped = 102,
    processingStart = 104,
};

/// One record of a block's event list, which is sorted by time.
struct BlockEvent {
    int32_t time = 0; ///< In samples from the start of the block.
    BlockEventType type = BlockEventType::pinValue;
    int32_t pinId = 0;
    int32_t size = 0;                 ///< Bytes of the value.
    std::array<int32_t, 2> data{};    ///< The value, when it fits here.
    const void* largerData = nullptr; ///< The value otherwise.
    const BlockEvent* next = nullptr;
};

/// The host as an audio object sees it. Call it only from inside `open` and `processBlock`.
/// Positions are in samples from the start of the current block.
class DspHost : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"0CBBA349-D5A4-46E4-9303-3B56698B23C5"};

    virtual float querySampleRate() = 0;
    /// The most samples that a block can have.
    virtual int32_t queryBlockSize() = 0;
    /// Not 0 when the object is one voice of several.
    virtual int32_t queryHostFlag() = 0;

    /// The host copies the bytes.
    virtual int32_t sendPinValue(int32_t blockPosition, int32_t pinId, int32_t size,
                                 const void* data) = 0;
    /// "Not streaming" promises that the output stays constant from here until its next report.
    virtual int32_t sendPinStreaming(int32_t blockPosition, int32_t pinId, bool streaming) = 0;
    /// After this block the host need not call the object until it has an event for it.
    virtual int32_t requestSleep() = 0;
};

namespace gmpi {

/// An audio object. The host calls it from its audio processing, in the order declared here.
class IMpPlugin : public IMpUnknown {
public:
    static constexpr InterfaceId iid{"64A6DF42-2814-40FB-988A-7837FD9ECD70"};

    /// The factory makes this call. It fails unless the host answers for `DspHost`.
    virtual int32_t attachHost(IMpUnknown* host) = 0;
    virtual int32_t open() = 0;
    /// Every audio pin needs a buffer of one whole block before the first block. The buffer stays
    /// the host's.
    virtual int32_t setBuffer(int32_t pinId, float* buffer) = 0;
    virtual int32_t processBlock(int32_t sampleFrames, const BlockEvent* events) = 0;
};

/// The interface of objects on `MpBase2`. The two bases differ on the module's side only, so one
/// table serves both.
using IMpPlugin2 = IMpPlugin;

} // namespace gmpi
