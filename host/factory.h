#pragma once

#include "host/interfaces/factory.h"

#include <string_view>

/// Gives a new object that holds one reference. It may throw.
using CreateFunction = gmpi::IMpUnknown* (*)();

/// Adds a module class to this library's factory, from a static initialiser. The identifier is not
/// copied: pass a literal. A second registration of the same kind and identifier is ignored.
int32_t registerModuleClass(ModuleKind kind, std::u16string_view identifier,
                            CreateFunction create) noexcept;
