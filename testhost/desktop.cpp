/*
 * Plays the host for a GUI object: it records what the object sends and which dialogs it opens,
 * counts its redraw requests, and answers its requests for resources and drawing. A test acts as
 * the user by picking from a menu, confirming a text entry or dismissing either, which completes
 * what the object presented. runMessageLoop() delivers timer ticks on the calling thread.
 */
#include "testhost/desktop.h"

#include "testhost/system.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace testhost {
namespace {

std::string readFile(const std::string& path) {
    // A path built from char8_t is read as UTF-8 on every platform; from plain char, Windows would
    // use its own code page.
    const std::filesystem::path fromUtf8(std::u8string(path.begin(), path.end()));
    std::ifstream file(fromUtf8, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path + ". Restore it from git.");
    return {std::istreambuf_iterator<char>(file), {}};
}

std::string locationOf(const std::string& imageName) {
    return "skin:" + imageName;
}

// The newest dialog counts even if it is closed already, since only closeDialogs() empties the
// lists.
template <class Made>
Made& latest(const std::vector<Ref<Made>>& dialogs) {
    if (dialogs.empty())
        throw std::runtime_error("The object has not opened that kind of dialog.");
    return *dialogs.back();
}

int32_t assign(gmpi::IString* answer, const std::string& text) {
    return answer->assign(text.data(), static_cast<int32_t>(text.size()));
}

} // namespace

int32_t Menu::addItem(const char* text, int32_t id, int32_t flags) {
    items.push_back({text, id, flags});
    return gmpi::resultOk;
}

void Menu::pick(int32_t id) {
    // The id is stored first because the completion may ask for selectedItemId() at once. It is
    // not checked against the items.
    pickedId = id;
    close(gmpi::resultOk);
}

int32_t TextEntry::setText(const char* newText) {
    text = newText;
    return gmpi::resultOk;
}

int32_t TextEntry::getText(gmpi::IString* answer) {
    return assign(answer, text);
}

int32_t TextEntry::setFontSize(float size) {
    fontSize = size;
    return gmpi::resultOk;
}

void TextEntry::confirm(std::string typed) {
    text = std::move(typed);
    close(gmpi::resultOk);
}

Desktop::Desktop(Typesetter typesetter)
    : supplies{typesetter}, fontFile(readFile(SKIN_DIR "/fonts.txt")) {}

// The picture is stored under its location and the metadata under the bare name. For "knob",
// findResource() thus gives "skin:knob" as the image, which is the picture's key in supplies.
void Desktop::addImage(const std::string& name, Picture image, std::string metadata) {
    supplies.images[locationOf(name)] = std::move(image);
    imageMetadata[name] = std::move(metadata);
}

void Desktop::closeDialogs() {
    // The list is emptied before the loop, so a completion that opens another menu does not change
    // the list being walked.
    for (const Ref<Menu>& open : std::exchange(menus, {}))
        open->dismiss();
    for (const Ref<TextEntry>& open : std::exchange(textEntries, {}))
        open->dismiss();
}

Menu& Desktop::menu() const {
    return latest(menus);
}

TextEntry& Desktop::textEntry() const {
    return latest(textEntries);
}

int32_t Desktop::transmitPinValue(int32_t pinId, int32_t size, const void* data) {
    // Recorded before the callback, so onTransmit finds the value in place. GuiRig keeps an index
    // into this list, so entries must not be removed while a rig uses it.
    sent.push_back({pinId, Value::copyOf(size, data)});
    if (onTransmit)
        onTransmit();
    return gmpi::resultOk;
}

int32_t Desktop::lookUpResource(ResourceKind kind, const char* name, gmpi::IString* answer) {
    const std::optional<std::string> found = findResource(kind, name);
    return found ? assign(answer, *found) : gmpi::resultFailure;
}

std::optional<std::string> Desktop::findResource(ResourceKind kind, const std::string& name) const {
    // The name plays no part for text styles. A test can reset fontFile to make this lookup fail.
    if (kind == ResourceKind::textStyles)
        return fontFile;
    if (!imageMetadata.contains(name))
        return std::nullopt;
    return kind == ResourceKind::image ? locationOf(name) : imageMetadata.at(name);
}

void Desktop::invalidateRect(const Rect* /*rect*/) {
    ++redrawRequests;
    if (onRedrawRequest)
        onRedrawRequest();
}

int32_t Desktop::obtainDrawingFactory(DrawingFactory** factory) {
    *factory = supplies.exhausted ? nullptr : makeDrawingFactory(supplies).detach();
    return *factory ? gmpi::resultOk : gmpi::resultFailure;
}

int32_t Desktop::createHostMenu(const Rect& rect, HostMenu** created) {
    *created = nullptr;
    if (supplies.exhausted)
        return gmpi::resultFailure;

    // The desktop keeps one reference for the test, and detach() hands another to the caller.
    Ref<Menu> made = menus.emplace_back(makeRef<Menu>(rect));
    if (modalPick)
        made->whilePresenting = [self = made.get(), id = *modalPick] { self->pick(id); };
    *created = made.detach();
    return gmpi::resultOk;
}

int32_t Desktop::createHostTextEntry(const Rect& rect, HostTextEntry** created) {
    *created = nullptr;
    if (supplies.exhausted)
        return gmpi::resultFailure;

    Ref<TextEntry> made = textEntries.emplace_back(makeRef<TextEntry>(rect));
    *created = made.detach();
    return gmpi::resultOk;
}

// isDone is asked before each wait, so a condition that already holds gives 0 ticks, as does a
// time of 0 ms. The steady clock keeps the limit independent of changes to the system time.
int32_t runMessageLoop(int32_t milliseconds, const std::function<bool()>& isDone) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);

    int32_t ticks = 0;
    while (!isDone() && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ticks += deliverDueTicks();
    }
    return ticks;
}

} // namespace testhost
