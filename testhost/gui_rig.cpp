/*
 * Drives one GUI object as a host and a user would: it sets pins, lays the object out, draws it
 * and passes on pointer and menu actions. The constructor creates the object with a Desktop as its
 * host and sends the initial values; open() then initializes and arranges it. Pins that the object
 * writes collect in the desktop's list, and the rig reports them back to the object after the
 * calls that may have caused them.
 */
#include "testhost/gui_rig.h"

namespace testhost {
namespace {

struct ContextMenu final : HostObject<ContextMenuSink> {
    int32_t addItem(const char* text, int32_t id, int32_t flags) override {
        items.push_back({text, id, flags});
        return gmpi::resultOk;
    }

    std::vector<MenuItem> items;
};

} // namespace

GuiRig::GuiRig(std::string_view identifier, Typesetter typesetter)
    : description(describeGui(identifier)), library(libraryPath(description.library)),
      desktop(makeRef<Desktop>(typesetter)),
      object(query<gmpi::IMpUserInterface>(
          library.create(identifier, description.kind, desktop->asHost()).get())),
      drawnObject(query<gmpi::IMpUserInterface2B>(object.get())),
      graphics(query<gmpi_gui_api::IMpGraphics2>(object.get())) {
    // An object of the LegacyGui kind skips this step; it has the host from its creation only.
    if (description.kind == ModuleKind::GraphicsGui)
        expectOk(drawnObject->attachHost(desktop->asHost()), "attachHost");
    // Sent before initialize(). Pins without an initial value are passed over, so "Dravo-Merge
    // Text" gets only its "Separator".
    for (const PinDescription& pin : description.pins)
        if (pin.initial)
            set(pin.name, *pin.initial);
}

// An open dialog holds an object of the library, which must go before the library does.
GuiRig::~GuiRig() {
    close();
    desktop->closeDialogs();
}

// Afterwards the object can no longer be set, drawn or clicked. notifyWrittenPins() checks for
// this and does nothing.
void GuiRig::close() {
    graphics.reset();
    drawnObject.reset();
    object.reset();
}

void GuiRig::set(std::string_view pin, const Value& value, int32_t voice) {
    const PinDescription& described = description.pin(pin);
    // Throws before the object has seen anything of the value.
    described.require(value);
    const auto [received, acted] = inject(described.id, value, voice);
    expectOk(received, "receivePinValue");
    expectOk(acted, "onPinNotified");
}

// Takes a raw id and checks nothing, so a test can send what set() would refuse and look at both
// results. The notification follows even if the value was rejected.
std::pair<int32_t, int32_t> GuiRig::inject(int32_t pinId, const Value& value, int32_t voice) {
    const int32_t received =
        object->receivePinValue(pinId, voice, value.size(), value.bytes.data());
    const int32_t acted = object->onPinNotified(pinId, voice);
    notifyWrittenPins();
    return {received, acted};
}

// Goes from the audio pin's id to its name, and from there to the GUI pin's id: the scope's "Multi
// Voice" leaves as 5 and arrives as 4. A name that the GUI side lacks throws. Only the result of
// receivePinValue is checked.
void GuiRig::receiveFrom(AudioRig& audio, int32_t voice) {
    for (const SentValue& one : audio.takeSent())
        for (const PinDescription& source : audio.description.pins)
            if (source.id == one.pinId)
                expectOk(inject(description.pin(source.name).id, one.value, voice).first,
                         "receivePinValue");
}

void GuiRig::initialize() {
    expectOk(object->initialize(), "initialize");
}

void GuiRig::open(Size size) {
    initialize();
    arrange(size);
}

Size GuiRig::measure(Size available) {
    Size desired;
    expectOk(graphics->measure(available, &desired), "measure");
    return desired;
}

void GuiRig::arrange(Size size) {
    // draw() records at this size, so arrange() must come before it.
    layoutSize = size;
    const Rect rect{0, 0, size.width, size.height};
    expectOk(graphics->arrange(&rect), "arrange");
}

Picture GuiRig::draw() {
    return record(desktop->supplies, layoutSize, [&](gmpi::IMpUnknown* context) {
        expectOk(graphics->render(context), "render");
    });
}

// An object may leave pointer events unhandled, so their results are not checked.
void GuiRig::movePointer(Point to) {
    graphics->pointerMove(heldButtons, to);
    notifyWrittenPins();
}

void GuiRig::press(Point at, int32_t flags) {
    // Kept for the moves that follow, so that drag() moves to its end point with the button held.
    // Flags other than the first button are not carried over.
    heldButtons = flags & pointerFlagFirstButton;
    graphics->pointerDown(flags, at);
    notifyWrittenPins();
}

void GuiRig::release(Point at) {
    heldButtons = 0;
    graphics->pointerUp(0, at);
    notifyWrittenPins();
}

void GuiRig::click(Point at) {
    movePointer(at);
    press(at);
    release(at);
}

void GuiRig::drag(Point from, Point to) {
    movePointer(from);
    press(from);
    movePointer(to);
    release(to);
}

void GuiRig::pickFromMenu(int32_t id) {
    desktop->menu().pick(id);
    notifyWrittenPins();
}

std::string GuiRig::toolTip() {
    gmpi_sdk::MpString tip;
    graphics->toolTipText({}, &tip);
    return tip.text();
}

std::vector<MenuItem> GuiRig::contextMenu() {
    const auto menu = makeRef<ContextMenu>();
    drawnObject->fillContextMenu(0, 0, menu.get());
    return menu->items;
}

void GuiRig::pickFromContextMenu(int32_t id) {
    drawnObject->onContextMenuSelection(id);
    notifyWrittenPins();
}

void GuiRig::expectOk(int32_t result, const char* call) {
    if (result != gmpi::resultOk)
        throw std::runtime_error(std::string(description.identifier) + " failed in " + call +
                                 ". Check the call against testhost/descriptions.cpp.");
    // Reached only on success, so a checked call also reports the pins that the object wrote
    // during it.
    notifyWrittenPins();
}

void GuiRig::notifyWrittenPins() {
    // A notification may make the object send again, so the size is read anew each time and the
    // index moves on before the call. With notified at 2 and three values sent, entry 2 is
    // reported; if that sends a fourth, entry 3 follows. The loop ends once a notification brings
    // nothing new.
    while (object && notified < desktop->sent.size())
        object->onPinNotified(desktop->sent[notified++].pinId, 0);
}

} // namespace testhost
