#pragma once

#include "host/interfaces/audio.h"
#include "testhost/descriptions.h"
#include "testhost/library.h"

#include <functional>
#include <map>

namespace testhost {

struct AudioSettings {
    float sampleRate = 48000;
    int32_t blockSize = 256;
    int32_t hostFlag = 0;
    /// Whether processing starts with an event for every input that has an initial value.
    bool sendsInitialValues = true;
};

/// Gives the sample at so many samples after its start.
using Signal = std::function<float(int64_t)>;

struct StreamingReport {
    int64_t time;
    bool streaming;

    bool operator==(const StreamingReport&) const = default;
};

/// An event for the next block that is passed on as it stands, however wrong it is.
struct RawEvent {
    int32_t timeInBlock;
    BlockEventType type;
    int32_t pinId;
    std::vector<std::byte> bytes = {};
};

/// Runs one audio object as a host would and records all that it does. Times are in samples since
/// processing started. A sleeping object is not called until its next event, and its outputs hold.
///
/// It throws when the object writes to an input or beyond the block, or reports outside the block.
class AudioRig {
public:
    static constexpr int64_t now = -1;

    /// Creates the module from its built library.
    explicit AudioRig(std::string_view identifier, AudioSettings audioSettings = {});
    /// For an object that is linked into the program.
    AudioRig(ModuleDescription moduleDescription, Ref<gmpi::IMpPlugin> object,
             AudioSettings audioSettings = {});
    ~AudioRig();

    /// A control pin's value, or the level at which an audio input stands still.
    void set(std::string_view pin, const Value& value, int64_t at = now);
    void stream(std::string_view pin, Signal signal, int64_t at = now);
    /// The samples, and then silence that still streams.
    void stream(std::string_view pin, std::vector<float> samples, int64_t at = now);
    void inject(RawEvent event);

    /// In whole blocks, and a shorter last one if need be.
    void run(int64_t sampleFrames);
    void runBlock(int32_t sampleFrames);
    /// For timing: one more whole block over the same buffers, with no event, check or recording.
    void repeatBlock() { plugin->processBlock(settings.blockSize, nullptr); }

    int64_t time() const;
    bool isAsleep() const;
    /// Everything since processing started.
    const std::vector<float>& output(std::string_view pin) const;
    const std::vector<StreamingReport>& reports(std::string_view pin) const;
    std::vector<SentValue> sent(std::string_view pin) const;
    /// What all pins have sent, which the rig then forgets.
    std::vector<SentValue> takeSent();

    /// True for an output sample that the object left as the rig had prepared it.
    static bool isUnwritten(float sample);

    const ModuleDescription description;
    const AudioSettings settings;
    const std::optional<Library> library;

private:
    class Host;

    struct Scheduled {
        RawEvent event;
        Signal signal = {}; ///< What an audio input carries from then on.
    };

    struct Wire {
        std::vector<float> buffer; ///< A block, and a margin after it to catch overruns.
        Signal signal;             ///< Inputs only, like the next two.
        int64_t signalStart = 0;
        std::vector<float> asGiven;
        std::vector<float> recorded; ///< Outputs only.
    };

    void start();
    void schedule(int64_t at, Scheduled change);
    std::vector<RawEvent> prepareBlock(int32_t sampleFrames);
    void fillInputs(int32_t from, int32_t to);
    void process(int32_t sampleFrames, const std::vector<RawEvent>& events);
    void checkBuffers(int32_t sampleFrames) const;
    void recordOutputs(int32_t sampleFrames, bool processed);

    Ref<Host> host;
    std::map<int32_t, Wire> inputs;
    std::map<int32_t, Wire> outputs;
    Ref<gmpi::IMpPlugin> plugin;
    std::multimap<int64_t, Scheduled> scheduled;
    std::vector<RawEvent> injected;
};

} // namespace testhost
