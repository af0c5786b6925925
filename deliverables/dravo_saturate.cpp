/*
 * Registers the saturator and its creator during static initialisation.
 */
#include "effects/saturate.h"
#include "host/factory.h"

namespace {

[[maybe_unused]] const int32_t registrations[] = {
    registerModuleClass(ModuleKind::Audio, u"Dravo-Saturate", createSaturate),
};

} // namespace
