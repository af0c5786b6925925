#pragma once

#include "host/interfaces/menus.h"
#include "host/interfaces/ref.h"

#include <functional>

namespace gmpi_gui {

/// Brings the result of a host menu or text entry to the object that holds this as a member.
///
/// The host may keep a completion for longer than that object lives, so it gets a counted relay
/// that the handler disconnects. Only the latest presentation is heard, and only once.
class MpCompletionHandler {
public:
    using Function = std::function<void(int32_t result)>;

    explicit MpCompletionHandler(Function onResult);
    MpCompletionHandler(const MpCompletionHandler&) = delete;
    MpCompletionHandler& operator=(const MpCompletionHandler&) = delete;
    ~MpCompletionHandler();

    /// Shows the menu or text entry. It may complete, and its holder let go of it, before this
    /// returns: hence the reference of its own.
    template <class Dialog>
    void present(Ref<Dialog> dialog) {
        dialog->present(connect().get());
    }

private:
    class Relay;

    Ref<gmpi_gui_api::ICompletion> connect();
    void disconnect();

    Function function;
    Ref<Relay> relay;
};

} // namespace gmpi_gui
