/*
 * Shows widgets in several states on one sheet. A panel owns the widgets and the desktop that acts
 * as their host. Each helper adds a widget, sets it up, places it and, where needed, sends it
 * pointer events or answers the text entry or menu that a click opens. The panel is drawn only
 * after all this, so the picture shows the final states.
 */
#include "demo/scenes.h"
#include "demo/sheet.h"
#include "demo/skin_images.h"
#include "testhost/painter.h"
#include "widgets/bitmap_widget.h"
#include "widgets/drop_down_widget.h"
#include "widgets/edit_widget.h"
#include "widgets/text_entry_widget.h"
#include "widgets/text_label_widget.h"

using namespace testhost;

namespace {

constexpr int32_t press = pointerFlagNew | pointerFlagFirstButton;

/// Owns the widgets, as a GUI object would.
class Panel {
public:
    // The images must be in the skin before a bitmap widget loads one by name.
    Panel() { addSkinImages(*desktop); }

    template <class Made>
    Made& add() {
        // The vector holds pointers, so the returned reference stays valid when later widgets make
        // the vector grow. The host is attached before the caller can use the widget.
        auto made = std::make_unique<Made>();
        made->attachHost(desktop->asHost());
        return static_cast<Made&>(*widgets.emplace_back(std::move(made)));
    }

    /// At the size that it wants, or wider.
    static void place(Widget& widget, Point at, float leastWidth = 0) {
        // The wanted size is asked for here, so fonts, texts and images must be set before
        // placing.
        Size size;
        widget.desiredSize(size);
        widget.rect = {at.x, at.y, at.x + std::max(size.width, leastWidth), at.y + size.height};
    }

    BitmapWidget& addBitmap(const char* image, Point at, float value) {
        auto& widget = add<BitmapWidget>();
        widget.loadSkinImage(image);
        widget.setValue(value);
        place(widget, at);
        return widget;
    }

    void addLabel(const char* text, Point at, const char* style = "label", float centredIn = 0) {
        auto& label = add<TextLabelWidget>();
        // One number does two jobs: above 0 it centres the text and gives the least width, while 0
        // keeps the label at its own width.
        label.initFont(style, centredIn > 0);
        label.setText(text);
        place(label, at, centredIn);
    }

    static void click(Widget& widget) {
        // The corner belongs to the widget whatever its size, but only once it has been placed.
        widget.pointerDown(press, widget.rect.topLeft());
        widget.pointerUp(0, widget.rect.topLeft());
    }

    Picture draw(Size size) const {
        return record(desktop->supplies, size, [&](gmpi::IMpUnknown* context) {
            // Widgets are drawn in the order in which they were added, so a later one covers an
            // earlier one where they overlap.
            for (const auto& widget : widgets)
                widget->render(Canvas(context));
        });
    }

    // Declared before the widgets so that it outlives them, since members are destroyed in reverse
    // order.
    const Ref<Desktop> desktop = makeRef<Desktop>(cairoTypesetter);

private:
    std::vector<std::unique_ptr<Widget>> widgets;
};

void addKnobs(Panel& panel) {
    panel.addLabel("Knobs", {12, 8});
    panel.addBitmap("knob", {12, 28}, 0);
    BitmapWidget& dragged = panel.addBitmap("knob", {58, 28}, 0);
    // Points are in panel coordinates: the knob covers 58 to 98 across and 28 to 68 down. The
    // pointer goes 20 units up in two moves, and then the value left by the drag is raised by 0.3.
    dragged.pointerDown(press, {78, 40});
    dragged.pointerMove(pointerFlagFirstButton, {78, 38});
    dragged.pointerMove(pointerFlagFirstButton, {78, 20});
    dragged.setValue(dragged.value + 0.3f);
    panel.addBitmap("knob", {104, 28}, 1);

    panel.addLabel("Stepped", {164, 8});
    panel.addBitmap("selector", {164, 28}, 0);
    // The same image and value as its neighbour, so the difference between the two is the effect
    // of one click.
    Panel::click(panel.addBitmap("selector", {210, 28}, 0));
}

void addSlidersAndMeters(Panel& panel) {
    panel.addLabel("Faders", {12, 80});
    panel.addLabel("Meters", {108, 80});
    panel.addLabel("Sliders", {180, 80});
    // The three columns show the values 0, 0.5 and 1. Faders and meters go across, while sliders
    // go down in steps of 26.
    for (const float column : {0.f, 1.f, 2.f}) {
        panel.addBitmap("fader", {12 + 28 * column, 100}, column / 2);
        panel.addBitmap("meter", {108 + 20 * column, 100}, column / 2);
        panel.addBitmap("slider", {180, 100 + 26 * column}, column / 2);
    }
}

void addButtons(Panel& panel) {
    panel.addLabel("Buttons", {12, 215});
    panel.addBitmap("button", {72, 212}, 0);
    BitmapWidget& toggle = panel.addBitmap("button", {118, 212}, 0);
    // Set before the click, so that the click is handled in toggle mode.
    toggle.buttonMode = BitmapWidget::buttonToggle;
    Panel::click(toggle);

    panel.addLabel("No image", {180, 215});
    // addSkinImages draws nothing under this name, so this shows the widget without a picture.
    panel.addBitmap("missing", {248, 218}, 0);
}

void addEditFields(Panel& panel, float left, float top) {
    for (const bool edited : {false, true}) {
        auto& field = panel.add<EditWidget>();
        field.initFont("field", false);
        field.text = "440.0";
        field.widthInChars = 9;
        Panel::place(field, {left + (edited ? 89.f : 0.f), top});
        if (edited) {
            // The click opens the desktop's text entry and confirm then answers it, so the two
            // must stay in this order.
            Panel::click(field);
            panel.desktop->textEntry().confirm("Edgy 432");
        }
    }
}

void addTextEntry(Panel& panel, const char* style, const char* text, Point at) {
    auto& entry = panel.add<TextEntryWidget>();
    entry.initFont(style);
    // Typed text comes back through this callback, which puts it into the widget. Capturing by
    // reference works because the panel keeps the widget alive at a fixed address.
    entry.textChanged = [&entry](const std::string& typed) { entry.setText(typed); };
    Panel::place(entry, at, 170);
    Panel::click(entry);
    panel.desktop->textEntry().confirm(text);
}

void addDropDown(Panel& panel, int32_t pickedItem, Point at) {
    auto& dropDown = panel.add<DropDownWidget>();
    dropDown.initFont("label");
    dropDown.items = u"Low-pass,Band-pass,High-pass";
    Panel::place(dropDown, at, 170);
    Panel::click(dropDown);
    // Answers the menu that the click has just opened.
    panel.desktop->menu().pick(pickedItem);
}

void addTextWidgets(Panel& panel) {
    // Captions and fields form two columns. A field 170 wide ends at 398 + 170 = 568, which leaves
    // a margin of 12 on a scene 580 wide.
    constexpr float captions = 314;
    constexpr float fields = 398;
    panel.addLabel("Labels", {captions, 14});
    panel.addLabel("Heading", {fields, 12}, "heading", 170);
    panel.addLabel("Legacy style", {fields, 38}, "classic", 170);
    panel.addLabel("Edit", {captions, 78});
    addEditFields(panel, fields, 76);
    panel.addLabel("Text entry", {captions, 116});
    addTextEntry(panel, "field", "Night Sky", {fields, 114});
    addTextEntry(panel, "classic", "Legacy style", {fields, 140});
    panel.addLabel("Drop-down", {captions, 182});
    addDropDown(panel, 0, {fields, 178});
    addDropDown(panel, 2, {fields, 207});
}

} // namespace

Picture drawWidgets() {
    constexpr Size size{580, 248};
    Panel panel;
    addKnobs(panel);
    addSlidersAndMeters(panel);
    addButtons(panel);
    addTextWidgets(panel);

    Sheet sheet(size);
    sheet.place(panel.draw(size), {0, 0});
    return sheet.picture;
}
