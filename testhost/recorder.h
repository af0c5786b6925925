#pragma once

#include "host/interfaces/ref.h"
#include "testhost/picture.h"

#include <functional>
#include <map>

// The test host's drawing objects. They paint nothing: they write down what they are asked.

namespace testhost {

/// What the drawing objects depend on. It must outlive them.
struct DrawingSupplies {
    Typesetter typesetter = plainTypesetter;
    /// By location.
    std::map<std::string, Picture> images = {};
    /// Drawing contexts then make no brush, factory or off-screen target.
    bool exhausted = false;
};

Ref<DrawingFactory> makeDrawingFactory(const DrawingSupplies& supplies);

/// Calls `draw` with a drawing context and gives what it drew.
Picture record(const DrawingSupplies& supplies, Size size,
               const std::function<void(gmpi::IMpUnknown* context)>& draw);

} // namespace testhost
