#pragma once

#include "testhost/desktop.h"

/// Draws "knob", "selector", "fader", "slider", "button" and "meter" into the desktop's skin.
void addSkinImages(testhost::Desktop& desktop);
