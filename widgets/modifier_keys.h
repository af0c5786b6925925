#pragma once

#include <cstdint>

// The keys that were down at the event which the GUI thread is handling.

inline constexpr int32_t modifierShift = 1;
inline constexpr int32_t modifierControl = 2;
inline constexpr int32_t modifierAlt = 4;

/// The flags above, combined.
int32_t modifierKeys();

bool isShiftDown();
bool isControlDown();
bool isAltDown();
