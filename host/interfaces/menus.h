#pragma once

#include "host/interfaces/text.h"

// What the host shows on a module's behalf, all on the GUI thread. Texts are zero-terminated UTF-8.

inline constexpr int32_t menuFlagColumnBreak = 2;
inline constexpr int32_t menuFlagTicked = 4;
inline constexpr int32_t menuFlagSeparator = 8;
inline constexpr int32_t menuFlagSubMenuBegin = 16;
inline constexpr int32_t menuFlagSubMenuEnd = 32;

namespace gmpi_gui_api {

/// Told once that a menu or a text entry has closed: inside `present`, or at any time after it.
class ICompletion : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"88F04ACA-1130-4B1E-8D64-8339F8373330"};

    /// `gmpi::resultOk` means that the user confirmed.
    virtual void onComplete(int32_t result) = 0;
};

} // namespace gmpi_gui_api

/// The host's own context menu, while it is being filled.
class ContextMenuSink : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"2DAEB789-ECBB-4FE0-A9B4-10DAE17AA350"};

    virtual int32_t addItem(const char* text, int32_t id, int32_t flags) = 0;
};

class HostMenu : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"DDAA5785-FD33-41C5-A7AA-939A61DDF38A"};

    virtual int32_t addItem(const char* text, int32_t id, int32_t flags) = 0;
    /// What the value means is up to the host.
    virtual int32_t setOption(int32_t option) = 0;
    virtual int32_t present(gmpi_gui_api::ICompletion* completion) = 0;
    /// Valid once the user has confirmed.
    virtual int32_t selectedItemId() = 0;
};

class HostTextEntry : public gmpi::IMpUnknown {
public:
    static constexpr gmpi::InterfaceId iid{"A37A41CB-D731-4557-A717-A1EAD5442BE8"};

    virtual int32_t setText(const char* text) = 0;
    virtual int32_t getText(gmpi::IString* text) = 0;
    /// What the value means is up to the host.
    virtual int32_t setOption(int32_t option) = 0;
    virtual int32_t setFontSize(float size) = 0;
    virtual int32_t present(gmpi_gui_api::ICompletion* completion) = 0;
};
