#pragma once

#include "host/interfaces/gui.h"
#include "host/interfaces/ref.h"

#include <optional>
#include <string>

// Requests to a host that may be missing or may refuse. Either way the answer is empty.

Ref<DrawingFactory> obtainDrawingFactory(GraphicsHost* host);
Ref<HostMenu> createHostMenu(GraphicsHost* host, const Rect& rect);
Ref<HostTextEntry> createHostTextEntry(GraphicsHost* host, const Rect& rect);
std::optional<std::string> lookUpResource(GuiHost* host, ResourceKind kind, const char* name);
