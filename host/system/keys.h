#pragma once

#include <cstdint>

/// The values are Windows' virtual-key codes.
enum class Key : int32_t { shift = 0x10, control = 0x11, alt = 0x12 };

/// As of the event that the GUI thread is handling.
bool isKeyDown(Key key);
