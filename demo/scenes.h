#pragma once

#include "demo/sounds.h"
#include "testhost/picture.h"

#include <string>

// One fixed scene for each module, played through its built library.

Sound playDelay();
Sound playAllPass();
Sound playSaturate();

Sound playSongPosition();
Sound playSongPhase();
Sound playBarCount();
Sound playArp();

testhost::Picture drawScope();
testhost::Picture drawAnalyser(bool linear);

testhost::Picture drawPopupMenu();
testhost::Picture drawListbox();
std::string mergeTexts();

/// No module creates widgets, so the demo links them.
testhost::Picture drawWidgets();
