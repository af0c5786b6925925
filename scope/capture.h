#pragma once

#include <array>

/// One channel of one sweep of the scope, oldest sample first. Its bytes are the capture blob.
using Capture = std::array<float, 1600>;
