/*
 * Registers the list box display and its creator during static initialisation.
 */
#include "controls/listbox_gui.h"
#include "host/factory.h"

namespace {

[[maybe_unused]] const int32_t registrations[] = {
    registerModuleClass(ModuleKind::GraphicsGui, u"Dravo-Listbox", createListboxGui),
};

} // namespace
