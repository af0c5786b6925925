#pragma once

#include "host/interfaces/implements.h"

namespace testhost {

/// How many of the test host's objects are alive. What is left over when a test ends is a reference
/// that a module did not give back.
inline int32_t liveHostObjects = 0;

template <class... Interfaces>
class HostObject : public Implements<Interfaces...> {
public:
    HostObject() { ++liveHostObjects; }
    ~HostObject() override { --liveHostObjects; }
};

} // namespace testhost
