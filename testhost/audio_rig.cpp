/*
 * Runs one audio module as a host would, block by block, and records what it puts out. `set` and
 * `stream` schedule changes at absolute sample times, `inject` adds raw events to the next block,
 * and `run` cuts the time into blocks. For each block, `prepareBlock` fills the inputs and
 * collects the events, `process` calls the module and checks its buffers, and `recordOutputs`
 * appends the result. The Host object receives the module's calls and holds the clock,
 * `blockStart`, which moves on after a block is recorded.
 */
#include "testhost/audio_rig.h"

#include "testhost/host_object.h"

#include <algorithm>
#include <bit>

namespace testhost {
namespace {

// Floats beyond the longest block, where a write past the end shows. With a block size of 64 a
// buffer has 80, and after a block of 50 the last 30 must be untouched.
constexpr size_t overrunMargin = 16;
/// A NaN that no arithmetic produces.
constexpr uint32_t unwrittenBits = 0x7FC0BEEF;
constexpr auto unwritten = std::bit_cast<float>(unwrittenBits);

/// The records point into `events`.
std::vector<BlockEvent> linkEvents(const std::vector<RawEvent>& events) {
    // Sized at once, because the records point at one another and must not move.
    std::vector<BlockEvent> records(events.size());
    for (size_t i = 0; i < events.size(); ++i) {
        const std::vector<std::byte>& bytes = events[i].bytes;
        BlockEvent& record = records[i];
        record.time = events[i].timeInBlock;
        record.type = events[i].type;
        record.pinId = events[i].pinId;
        record.size = static_cast<int32_t>(bytes.size());
        if (bytes.size() <= sizeof record.data)
            std::ranges::copy(bytes, std::as_writable_bytes(std::span(record.data)).begin());
        else
            record.largerData = bytes.data();
        record.next = i + 1 < records.size() ? &records[i + 1] : nullptr;
    }
    return records;
}

} // namespace

// Notes what the module reports, with block positions turned into absolute times.
class AudioRig::Host final : public HostObject<DspHost> {
public:
    explicit Host(const AudioSettings& audioSettings) : settings(audioSettings) {}

    float querySampleRate() override { return settings.sampleRate; }
    int32_t queryBlockSize() override { return settings.blockSize; }
    int32_t queryHostFlag() override { return settings.hostFlag; }

    int32_t sendPinValue(int32_t blockPosition, int32_t pinId, int32_t size,
                         const void* data) override {
        sent.push_back({pinId, Value::copyOf(size, data), timeOf(blockPosition)});
        return gmpi::resultOk;
    }

    int32_t sendPinStreaming(int32_t blockPosition, int32_t pinId, bool streaming) override {
        reports[pinId].push_back({timeOf(blockPosition), streaming});
        return gmpi::resultOk;
    }

    int32_t requestSleep() override {
        // Lasts until a block with events. `process` clears it, so the module has to ask again.
        asleep = true;
        return gmpi::resultOk;
    }

    const AudioSettings settings;
    int64_t blockStart = 0;
    int32_t blockLength = 0;
    bool asleep = false;
    bool reportedOutsideBlock = false;
    std::vector<SentValue> sent;
    std::map<int32_t, std::vector<StreamingReport>> reports;

private:
    int64_t timeOf(int32_t blockPosition) {
        // Before the first block the length is 0, and position 0 is still allowed. The flag is
        // raised here and turned into an exception in `checkBuffers`, so that none passes through
        // the module's code.
        if (blockPosition < 0 || blockPosition >= std::max(blockLength, 1))
            reportedOutsideBlock = true;
        return blockStart + blockPosition;
    }
};

AudioRig::AudioRig(std::string_view identifier, AudioSettings audioSettings)
    : description(describeAudio(identifier)), settings(audioSettings),
      library(libraryPath(description.library)), host(makeRef<Host>(settings)),
      plugin(query<gmpi::IMpPlugin>(
          library->create(identifier, ModuleKind::Audio, host.get()).get())) {
    start();
}

AudioRig::AudioRig(ModuleDescription moduleDescription, Ref<gmpi::IMpPlugin> object,
                   AudioSettings audioSettings)
    : description(std::move(moduleDescription)), settings(audioSettings),
      host(makeRef<Host>(settings)), plugin(std::move(object)) {
    // Opening may already query the host, so it is attached first.
    plugin->attachHost(host.get());
    start();
}

AudioRig::~AudioRig() = default;

void AudioRig::start() {
    if (plugin->open() != gmpi::resultOk)
        throw std::runtime_error(std::string(description.identifier) + " failed to open.");
    // Scheduled ahead of the initial values.
    schedule(0, {{0, BlockEventType::processingStart, 0}});

    for (const PinDescription& pin : description.pins) {
        if (pin.type == PinDataType::audio) {
            Wire& wire = (pin.direction == PinDirection::in ? inputs : outputs)[pin.id];
            // The module is given this buffer's address once, so the vector must not be resized
            // later.
            wire.buffer.resize(settings.blockSize + overrunMargin);
            wire.signal = [](int64_t) { return 0.f; };
            if (plugin->setBuffer(pin.id, wire.buffer.data()) != gmpi::resultOk)
                throw std::runtime_error("\"" + std::string(pin.name) +
                                         "\" is no audio pin. See testhost/descriptions.cpp.");
        }
        if (pin.initial && settings.sendsInitialValues)
            set(pin.name, *pin.initial);
    }
}

void AudioRig::set(std::string_view pin, const Value& value, int64_t at) {
    const PinDescription& described = description.pin(pin);
    described.require(value);
    // An audio pin gets a constant signal, and its event says that streaming has stopped. Another
    // pin gets the bytes. `prepareBlock` overwrites the event's time of 0.
    if (described.type == PinDataType::audio)
        schedule(at, {{0, BlockEventType::streamingStopped, described.id},
                      [level = value.as<float>()](int64_t) { return level; }});
    else
        schedule(at, {{0, BlockEventType::pinValue, described.id, value.bytes}});
}

void AudioRig::stream(std::string_view pin, Signal signal, int64_t at) {
    schedule(at,
             {{0, BlockEventType::streamingStarted, description.pin(pin).id}, std::move(signal)});
}

// After the last sample the input stays at 0, with no event to say so. Three samples from 100 on
// are heard at 100 to 102.
void AudioRig::stream(std::string_view pin, std::vector<float> samples, int64_t at) {
    stream(
        pin,
        [held = std::move(samples)](int64_t i) { return i < std::ssize(held) ? held[i] : 0.f; },
        at);
}

// Goes into the next block after the scheduled events, with its time as given, and wakes a
// sleeping module.
void AudioRig::inject(RawEvent event) {
    injected.push_back(std::move(event));
}

void AudioRig::schedule(int64_t at, Scheduled change) {
    // `now` is a marker for the current time, so it is not compared as a time.
    if (at != now && at < time())
        throw std::runtime_error("An event lies in the past. Schedule it before running.");
    scheduled.emplace(at == now ? time() : at, std::move(change));
}

void AudioRig::run(int64_t sampleFrames) {
    // With a block size of 64, 150 samples become blocks of 64, 64 and 22.
    for (const int64_t end = time() + sampleFrames; time() < end;)
        runBlock(static_cast<int32_t>(std::min<int64_t>(settings.blockSize, end - time())));
}

void AudioRig::runBlock(int32_t sampleFrames) {
    if (sampleFrames > settings.blockSize)
        throw std::runtime_error(
            "A block is longer than the block size. Raise it in the settings.");

    // Prepared before the module's sleep is looked at, because an event ends it.
    const std::vector<RawEvent> events = prepareBlock(sampleFrames);
    const bool awake = !host->asleep || !events.empty();
    if (awake)
        process(sampleFrames, events);
    recordOutputs(sampleFrames, awake);
    // Last, since the steps above take it as the start of their block.
    host->blockStart += sampleFrames;
}

/// Fills the inputs and gives the block's events.
std::vector<RawEvent> AudioRig::prepareBlock(int32_t sampleFrames) {
    std::vector<RawEvent> events;
    int32_t filled = 0;
    // An event at the block's end belongs to the next: a block of 64 from 128 takes 128 to 191.
    while (!scheduled.empty() && scheduled.begin()->first < time() + sampleFrames) {
        auto due = scheduled.extract(scheduled.begin());
        Scheduled& change = due.mapped();
        change.event.timeInBlock = static_cast<int32_t>(due.key() - time());
        if (change.signal) {
            // The old signals fill up to the change, so changes at 10 and 30 split a block of 64
            // into 0 to 9, 10 to 29 and 30 to 63.
            fillInputs(std::exchange(filled, change.event.timeInBlock), change.event.timeInBlock);
            Wire& input = inputs.at(change.event.pinId);
            input.signal = std::move(change.signal);
            input.signalStart = due.key();
        }
        events.push_back(std::move(change.event));
    }
    fillInputs(filled, sampleFrames);

    events.insert(events.end(), injected.begin(), injected.end());
    injected.clear();
    return events;
}

void AudioRig::fillInputs(int32_t from, int32_t to) {
    for (auto& [id, input] : inputs)
        for (int32_t i = from; i < to; ++i)
            input.buffer[i] = input.signal(time() + i - input.signalStart);
}

void AudioRig::process(int32_t sampleFrames, const std::vector<RawEvent>& events) {
    for (auto& [id, input] : inputs)
        input.asGiven = input.buffer;
    for (auto& [id, output] : outputs)
        std::ranges::fill(output.buffer, unwritten);

    const std::vector<BlockEvent> records = linkEvents(events);
    host->asleep = false;
    // `timeOf` checks against this during the call.
    host->blockLength = sampleFrames;
    if (plugin->processBlock(sampleFrames, records.empty() ? nullptr : records.data()) != 0)
        throw std::runtime_error(std::string(description.identifier) + " failed in a block.");
    checkBuffers(sampleFrames);
}

void AudioRig::checkBuffers(int32_t sampleFrames) const {
    const auto complain = [&](const char* fault) {
        throw std::runtime_error(std::string(description.identifier) + fault + " in the block at " +
                                 std::to_string(time()) + ".");
    };
    // Compares bits, so that a NaN in an input equals itself.
    for (const auto& [id, input] : inputs)
        if (std::memcmp(input.buffer.data(), input.asGiven.data(),
                        input.buffer.size() * sizeof(float)) != 0)
            complain(" wrote to an input");
    for (const auto& [id, output] : outputs)
        if (!std::all_of(output.buffer.begin() + sampleFrames, output.buffer.end(), isUnwritten))
            complain(" wrote beyond the end");
    if (host->reportedOutsideBlock)
        complain(" reported a time that is not");
}

void AudioRig::recordOutputs(int32_t sampleFrames, bool processed) {
    for (auto& [id, output] : outputs) {
        std::vector<float>& recorded = output.recorded;
        // While the module sleeps, its outputs hold their last value, so index i of a recording is
        // the sample at time i.
        if (processed)
            recorded.insert(recorded.end(), output.buffer.begin(),
                            output.buffer.begin() + sampleFrames);
        else
            recorded.insert(recorded.end(), sampleFrames, recorded.empty() ? 0.f : recorded.back());
    }
}

int64_t AudioRig::time() const {
    return host->blockStart;
}

bool AudioRig::isAsleep() const {
    return host->asleep;
}

const std::vector<float>& AudioRig::output(std::string_view pin) const {
    return outputs.at(description.pin(pin).id).recorded;
}

const std::vector<StreamingReport>& AudioRig::reports(std::string_view pin) const {
    // A pin without reports gets an empty list here.
    return host->reports[description.pin(pin).id];
}

std::vector<SentValue> AudioRig::sent(std::string_view pin) const {
    std::vector<SentValue> values;
    for (const SentValue& value : host->sent)
        if (value.pinId == description.pin(pin).id)
            values.push_back(value);
    return values;
}

std::vector<SentValue> AudioRig::takeSent() {
    // Later calls of `sent` see only what comes after this.
    return std::exchange(host->sent, {});
}

bool AudioRig::isUnwritten(float sample) {
    // As a NaN it would not equal itself, so the bits are compared.
    return std::bit_cast<uint32_t>(sample) == unwrittenBits;
}

} // namespace testhost
