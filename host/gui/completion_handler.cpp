#include "host/gui/completion_handler.h"

#include "host/guarded.h"

namespace gmpi_gui {

class MpCompletionHandler::Relay final : public Implements<gmpi_gui_api::ICompletion> {
public:
    explicit Relay(Function target) : function(std::move(target)) {}

    void disconnect() { function = nullptr; }

    void onComplete(int32_t result) override {
        // Taken out first: the function may destroy the handler, and this relay with it.
        const Function target = std::exchange(function, nullptr);
        guarded([&] {
            if (target)
                target(result);
            return gmpi::resultOk;
        });
    }

private:
    Function function;
};

MpCompletionHandler::MpCompletionHandler(Function onResult) : function(std::move(onResult)) {}

MpCompletionHandler::~MpCompletionHandler() {
    disconnect();
}

Ref<gmpi_gui_api::ICompletion> MpCompletionHandler::connect() {
    disconnect();
    relay = makeRef<Relay>(function);
    return relay;
}

void MpCompletionHandler::disconnect() {
    if (relay)
        relay->disconnect();
}

} // namespace gmpi_gui
