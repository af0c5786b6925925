#pragma once

#include "host/interfaces/gui.h"
#include "testhost/host_object.h"
#include "testhost/recorder.h"
#include "testhost/value.h"

#include <optional>

namespace testhost {

struct MenuItem {
    std::string text;
    int32_t id;
    int32_t flags;

    bool operator==(const MenuItem&) const = default;
};

/// What a menu and a text entry share: they are presented, and the user closes them.
template <class Interface>
class Dialog : public HostObject<Interface> {
public:
    explicit Dialog(const Rect& where) : rect(where) {}

    int32_t setOption(int32_t value) override {
        option = value;
        return gmpi::resultOk;
    }

    int32_t present(gmpi_gui_api::ICompletion* whenClosed) override {
        completion = Ref<gmpi_gui_api::ICompletion>::share(whenClosed);
        if (whilePresenting)
            whilePresenting();
        return gmpi::resultOk;
    }

    bool isOpen() const { return static_cast<bool>(completion); }
    void dismiss() { close(gmpi::resultFailure); }

    const Rect rect;
    std::optional<int32_t> option;
    /// For a host whose dialogs are modal, and so close before `present` returns.
    std::function<void()> whilePresenting;

protected:
    void close(int32_t result) {
        if (const auto waiting = std::move(completion))
            waiting->onComplete(result);
    }

private:
    Ref<gmpi_gui_api::ICompletion> completion;
};

class Menu final : public Dialog<HostMenu> {
public:
    using Dialog::Dialog;

    int32_t addItem(const char* text, int32_t id, int32_t flags) override;
    int32_t selectedItemId() override { return pickedId; }

    void pick(int32_t id);

    std::vector<MenuItem> items;

private:
    int32_t pickedId = 0;
};

class TextEntry final : public Dialog<HostTextEntry> {
public:
    using Dialog::Dialog;

    int32_t setText(const char* newText) override;
    int32_t getText(gmpi::IString* answer) override;
    int32_t setFontSize(float size) override;

    void confirm(std::string typed);

    std::string text;
    std::optional<float> fontSize;
};

/// The host of one GUI object or a few widgets. It starts with the font file of testhost/skin.
class Desktop final : public HostObject<GuiHost, GraphicsHost> {
public:
    explicit Desktop(Typesetter typesetter = plainTypesetter);

    /// What to hand to `attachHost`.
    gmpi::IMpUnknown* asHost() { return static_cast<GuiHost*>(this); }

    void addImage(const std::string& name, Picture image, std::string metadata);
    /// Dismisses and forgets every menu and text entry.
    void closeDialogs();

    // The latest one. Both throw when there has been none.
    Menu& menu() const;
    TextEntry& textEntry() const;

    int32_t transmitPinValue(int32_t pinId, int32_t size, const void* data) override;
    int32_t lookUpResource(ResourceKind kind, const char* name, gmpi::IString* answer) override;

    void invalidateRect(const Rect* rect) override;
    void requestRemeasure() override { ++remeasureRequests; }
    void setCapture() override { captured = true; }
    bool getCapture() override { return captured; }
    void releaseCapture() override { captured = false; }
    int32_t obtainDrawingFactory(DrawingFactory** factory) override;
    int32_t createHostMenu(const Rect& rect, HostMenu** created) override;
    int32_t createHostTextEntry(const Rect& rect, HostTextEntry** created) override;

    // How it behaves. With its supplies exhausted it gives no menu or text entry either.
    DrawingSupplies supplies;
    std::optional<std::string> fontFile;
    std::function<void()> onRedrawRequest;
    std::function<void()> onTransmit;
    /// Menus then pick this id inside `present`.
    std::optional<int32_t> modalPick;

    // What it has seen.
    std::vector<SentValue> sent;
    int32_t redrawRequests = 0;
    int32_t remeasureRequests = 0;
    bool captured = false;
    std::vector<Ref<Menu>> menus;
    std::vector<Ref<TextEntry>> textEntries;

private:
    std::optional<std::string> findResource(ResourceKind kind, const std::string& name) const;

    std::map<std::string, std::string> imageMetadata;
};

/// Runs the GUI thread's message loop until `isDone`, or for the time given. Gives the number of
/// timer ticks that it delivered.
int32_t runMessageLoop(
    int32_t milliseconds, const std::function<bool()>& isDone = [] { return false; });

} // namespace testhost
