/*
 * Static initialisation makes these registrations, with no call from elsewhere: four tempo modules
 * enter as audio modules, each by its name and the function that creates it.
 */
#include "host/factory.h"
#include "tempo/arp.h"
#include "tempo/bar_count.h"
#include "tempo/song_phase.h"
#include "tempo/song_position.h"

namespace {

[[maybe_unused]] const int32_t registrations[] = {
    registerModuleClass(ModuleKind::Audio, u"Dravo-Arp", createArp),
    registerModuleClass(ModuleKind::Audio, u"Dravo-Bar Count", createBarCount),
    registerModuleClass(ModuleKind::Audio, u"Dravo-Song Phase", createSongPhase),
    registerModuleClass(ModuleKind::Audio, u"Dravo-Song Position", createSongPosition),
};

} // namespace
