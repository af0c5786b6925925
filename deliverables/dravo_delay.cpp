/*
 * Registers the all-pass and the delay, with their creators, during static initialisation; nothing
 * calls this.
 */
#include "effects/all_pass.h"
#include "effects/delay.h"
#include "host/factory.h"

namespace {

[[maybe_unused]] const int32_t registrations[] = {
    registerModuleClass(ModuleKind::Audio, u"Dravo-All Pass", createAllPass),
    registerModuleClass(ModuleKind::Audio, u"Dravo-Delay", createDelay),
};

} // namespace
