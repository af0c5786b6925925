#pragma once

#include "host/guarded.h"
#include "host/gui/module_base.h"

/// A GUI module as the host gets it: no exception leaves its entry points.
template <class Module>
class GuardedGuiModule : public Module {
public:
    int32_t initialize() final {
        return guarded([&] { return Module::initialize(); });
    }

    int32_t receivePinValue(int32_t pinId, int32_t voice, int32_t size, const void* data) final {
        return guarded([&] { return Module::receivePinValue(pinId, voice, size, data); });
    }

    int32_t onPinNotified(int32_t pinId, int32_t voice) final {
        return guarded([&] { return Module::onPinNotified(pinId, voice); });
    }
};

/// The same for the further entry points of a drawn module.
template <class Module>
class GuardedGraphicsModule final : public GuardedGuiModule<Module> {
public:
    int32_t fillContextMenu(int32_t x, int32_t y, gmpi::IMpUnknown* sink) override {
        return guarded([&] { return Module::fillContextMenu(x, y, sink); });
    }

    int32_t onContextMenuSelection(int32_t itemId) override {
        return guarded([&] { return Module::onContextMenuSelection(itemId); });
    }

    int32_t measure(Size available, Size* desired) override {
        return guarded([&] { return Module::measure(available, desired); });
    }

    int32_t arrange(const Rect* rect) override {
        return guarded([&] { return Module::arrange(rect); });
    }

    int32_t render(gmpi::IMpUnknown* context) override {
        return guarded([&] { return Module::render(context); });
    }

    int32_t pointerDown(int32_t flags, Point point) override {
        return guarded([&] { return Module::pointerDown(flags, point); });
    }

    int32_t pointerMove(int32_t flags, Point point) override {
        return guarded([&] { return Module::pointerMove(flags, point); });
    }

    int32_t pointerUp(int32_t flags, Point point) override {
        return guarded([&] { return Module::pointerUp(flags, point); });
    }

    int32_t hitTest(Point point) override {
        return guarded([&] { return Module::hitTest(point); });
    }

    int32_t toolTipText(Point point, gmpi::IString* text) override {
        return guarded([&] { return Module::toolTipText(point, text); });
    }
};

template <class Module>
gmpi::IMpUserInterface* newGuiModule() {
    if constexpr (std::derived_from<Module, gmpi_gui::MpGuiGfxBase>)
        return new GuardedGraphicsModule<Module>;
    else
        return new GuardedGuiModule<Module>;
}
