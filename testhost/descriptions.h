#pragma once

#include "host/interfaces/factory.h"
#include "testhost/value.h"

#include <optional>
#include <string_view>

namespace testhost {

struct PinDescription {
    int32_t id;
    std::string_view name;
    PinDirection direction;
    PinDataType type;
    /// What the host sends first. For an audio input it is the static level.
    std::optional<Value> initial = std::nullopt;
    /// The span of a number in ordinary use.
    float low = 0;
    float high = 1;

    /// Throws unless the value is of the pin's type; an audio input takes a float.
    void require(const Value& value) const;
};

/// What a host knows about a module and its library does not.
struct ModuleDescription {
    std::string_view identifier;
    ModuleKind kind;
    std::string_view library; ///< The file's name without ".sem".
    std::vector<PinDescription> pins;

    const PinDescription* findPin(std::string_view name) const;
    /// Throws for an unknown name.
    const PinDescription& pin(std::string_view name) const;
};

/// One entry for each object of each module.
const std::vector<ModuleDescription>& moduleDescriptions();

// Both throw when the module has no such object.
const ModuleDescription& describeAudio(std::string_view identifier);
const ModuleDescription& describeGui(std::string_view identifier);

} // namespace testhost
