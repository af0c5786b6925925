#pragma once

#include "host/interfaces/unknown.h"

enum class ModuleKind : int32_t {
    Audio = 0,       ///< Answers for `gmpi::IMpPlugin`.
    LegacyGui = 1,   ///< Answers for `gmpi::IMpUserInterface`; draws nothing.
    GraphicsGui = 2, ///< Answers for `gmpi::IMpUserInterface2B` and `gmpi_gui_api::IMpGraphics2`.
};

namespace gmpi {

/// A library's factory. It lives until the library is unloaded, and any thread may call it.
class IMpFactory : public IMpUnknown {
public:
    static constexpr InterfaceId iid{"2AE8BD15-5129-4D0E-A172-2E6116874FAF"};

    /// Creates the object registered under the zero-terminated identifier and the kind. Audio
    /// objects and legacy GUI objects are attached to `host` here; a graphics GUI object waits for
    /// its own `attachHost`.
    virtual int32_t createObject(const char16_t* identifier, ModuleKind kind, IMpUnknown* host,
                                 IMpUnknown** object) = 0;
    virtual int32_t sdkVersion() = 0;
};

} // namespace gmpi

/// The one symbol that a library exports. Release everything that came from the library, the
/// callbacks of open menus included, before unloading it.
extern "C" gmpi::IMpFactory* MP_GetFactory();
