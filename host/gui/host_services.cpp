#include "host/gui/host_services.h"

Ref<DrawingFactory> obtainDrawingFactory(GraphicsHost* host) {
    Ref<DrawingFactory> factory;
    if (host)
        host->obtainDrawingFactory(factory.receive());
    return factory;
}

Ref<HostMenu> createHostMenu(GraphicsHost* host, const Rect& rect) {
    Ref<HostMenu> menu;
    if (host)
        host->createHostMenu(rect, menu.receive());
    return menu;
}

Ref<HostTextEntry> createHostTextEntry(GraphicsHost* host, const Rect& rect) {
    Ref<HostTextEntry> entry;
    if (host)
        host->createHostTextEntry(rect, entry.receive());
    return entry;
}

std::optional<std::string> lookUpResource(GuiHost* host, ResourceKind kind, const char* name) {
    gmpi_sdk::MpString answer;
    if (!host || host->lookUpResource(kind, name, &answer) != gmpi::resultOk)
        return std::nullopt;
    return answer.text();
}
