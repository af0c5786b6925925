/*
 * Registers an analyser and a scope during static initialisation. Each name appears twice, for
 * sound and for display, so only the module kind tells the two apart.
 */
#include "host/factory.h"
#include "scope/analyse.h"
#include "scope/analyse_gui.h"
#include "scope/scope.h"
#include "scope/scope_gui.h"

namespace {

[[maybe_unused]] const int32_t registrations[] = {
    registerModuleClass(ModuleKind::Audio, u"ZR-Analyse", createAnalyse),
    registerModuleClass(ModuleKind::GraphicsGui, u"ZR-Analyse", createAnalyseGui),
    registerModuleClass(ModuleKind::Audio, u"ZR-Scope", createScope),
    registerModuleClass(ModuleKind::GraphicsGui, u"ZR-Scope", createScopeGui),
};

} // namespace
