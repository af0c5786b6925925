/*
 * Registers the text merger as a legacy GUI during static initialisation.
 */
#include "controls/merge_text_gui.h"
#include "host/factory.h"

namespace {

[[maybe_unused]] const int32_t registrations[] = {
    registerModuleClass(ModuleKind::LegacyGui, u"Dravo-Merge Text", createMergeTextGui),
};

} // namespace
