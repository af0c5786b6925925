/*
 * Checks edit fields, text entries, labels and drop-downs on a simulated desktop that supplies
 * styles, records drawing and holds the pop-ups they open. The fixture attaches a widget, gives it
 * a font style and a fixed rectangle, and clears dirty. Tests then compare measured sizes, drawn
 * rectangles and colours, and what is reported once a pop-up is confirmed, picked from or
 * dismissed. The last two tests cover hosts that fail or answer late, and how a GUI passes a pin's
 * text to its last widget.
 */
#include "host/gui/color.h"
#include "tests/support/testing.h"
#include "widgets/drop_down_widget.h"
#include "widgets/edit_widget.h"
#include "widgets/text_entry_widget.h"
#include "widgets/text_label_widget.h"
#include "widgets/widget_gui.h"

namespace {

// Fitted to a height of 10, the plain typesetter's font has ascent 8, descent 2, capitals of 4, a
// line of 12 and letters 4 wide.
constexpr const char* fontFile = R"(
style Custom:EditWidget
    GDI_pixelWidth 7
    GDI_pixelHeight 12
style plain
    font-size 10
    text-align right
    vst3-vertical-offset 9
    font-color FF0000
    background-color 330000FF
style tall
    font-size 16
style old
    font-size 11
    GDI_pixelHeight 20
    legacy-vertical-offset true
    vst3-vertical-offset 3
)";

struct TextWidgets : testing::Test {
    // The style text has to be in place before a widget asks for its font.
    TextWidgets() { desktop->fontFile = fontFile; }

    /// At (100, 200), 60 by 20.
    template <class Made, class... FontArguments>
    std::shared_ptr<Made> make(FontArguments... arguments) {
        // The order matters: the font comes from the host, so attaching goes first, and dirty is
        // cleared last so that a test sees its own changes.
        auto widget = std::make_shared<Made>();
        widget->attachHost(desktop->asHost());
        widget->initFont(arguments...);
        widget->rect = {100, 200, 160, 220};
        widget->dirty = false;
        return widget;
    }

    Picture draw(Widget& widget) {
        return record(desktop->supplies, {},
                      [&](gmpi::IMpUnknown* context) { widget.render(Canvas(context)); });
    }

    DrawCall textOf(Widget& widget) { return draw(widget).only(Call::drawText); }

    static Size sizeOf(Widget& widget) {
        Size size;
        return widget.desiredSize(size);
    }

    Ref<Desktop> desktop = makeRef<Desktop>();
};

TEST_F(TextWidgets, ComposeAPrivateStyleThatTheFirstOfThemSizes) {
    // The last argument picks the vertical suffix: 0 adds _TOP, 1 adds _BOT and 2 adds nothing.
    EXPECT_EQ(TextWidgetBase::styleName("a", false, 2), "Custom:TextWidgetBase:a");
    EXPECT_EQ(TextWidgetBase::styleName("a", true, 0), "Custom:TextWidgetBase_CENTERED_TOP:a");
    EXPECT_EQ(TextWidgetBase::styleName("a", false, 1), "Custom:TextWidgetBase_BOT:a");

    const auto label = make<TextLabelWidget>("tall", false);
    // The label comes first and fixes the size of the style they share, so the edit field made
    // next gets the same metadata instead of fitting its own.
    EXPECT_EQ(label->fontMetadata->size, 15.5f);
    EXPECT_EQ(make<EditWidget>("tall", true)->fontMetadata, label->fontMetadata);

    // The style asks for right alignment, but the widget's own argument decides. The fitted size
    // is 8 rather than the 10 in the style.
    const FontSettings left = textOf(*make<TextLabelWidget>("plain", false)).font;
    EXPECT_EQ(left.size, 8);
    EXPECT_EQ(left.alignment, TextAlignment::left);
    EXPECT_EQ(left.paragraphAlignment, ParagraphAlignment::centre);
    EXPECT_EQ(left.wordWrapping, WordWrapping::none);
    // A legacy style is not fitted and keeps the 11 it asks for.
    const FontSettings legacy = textOf(*make<TextLabelWidget>("old", true)).font;
    EXPECT_EQ(legacy.size, 11);
    EXPECT_EQ(legacy.alignment, TextAlignment::centre);
}

TEST_F(TextWidgets, AnEditFieldIsSizedInCharacterCells) {
    const auto field = make<EditWidget>("tall", false);
    using Case = std::pair<int32_t, float>;
    // Ten cells of 9 make 90, and -1 selects the default width of 36. Widths of 0 and -2 end at 7,
    // the pixel width in Custom:EditWidget.
    for (auto [cells, width] : {Case{-1, 36}, {10, 90}, {0, 7}, {-2, 7}}) {
        field->widthInChars = cells;
        EXPECT_EQ(sizeOf(*field), (Size{width, 16}));
    }
    // The height is the 12 of Custom:EditWidget, not the 20 in the style's own GDI_pixelHeight.
    EXPECT_EQ(sizeOf(*make<EditWidget>("old", false)), (Size{36, 12}));
}

TEST_F(TextWidgets, AnEditFieldCentresItsLineOrItsCapitals) {
    const Picture picture = draw(*make<EditWidget>("tall", false));
    EXPECT_EQ(picture.only(Call::fillRectangle).ink.color, white);
    // The outline runs half a unit inside the rectangle, so that a line one unit wide covers whole
    // pixels.
    EXPECT_THAT(picture.only(Call::drawGeometry).points,
                ElementsAre(Point{100.5f, 200.5f}, Point{159.5f, 200.5f}, Point{159.5f, 219.5f},
                            Point{100.5f, 219.5f}));
    EXPECT_EQ(picture.only(Call::drawGeometry).ink.color, greyFromSrgb(100));
    EXPECT_EQ(picture.only(Call::drawText).ink.color, blue);
    // Letters of 10 in 16 leave 3 above them, of which 2 are the line's gap.
    EXPECT_EQ(picture.only(Call::drawText).rect, (Rect{102.5f, 201.5f, 157.5f, 213.5f}));
    // Capitals of 10 leave the same 3, and begin 15 below the top of their line of 30.
    EXPECT_EQ(textOf(*make<EditWidget>("tall", true)).rect, (Rect{102.5f, 188.5f, 157.5f, 218.5f}));
    // A legacy style gets no centring of its own: the text has the full height between the
    // outlines, 200.5 to 219.5.
    EXPECT_EQ(textOf(*make<EditWidget>("old", true)).rect, (Rect{102.5f, 200.5f, 157.5f, 219.5f}));
}

TEST_F(TextWidgets, AnEditFieldKeepsAndReportsWhatIsConfirmed) {
    const auto field = make<EditWidget>("plain", false);
    std::vector<std::string> reported;
    field->textChanged = [&](const char* text) { reported.emplace_back(text); };
    field->text = "old";

    field->pointerUp(0, {});
    EXPECT_EQ(desktop->textEntry().text, "old");
    EXPECT_EQ(desktop->textEntry().rect, field->rect);
    EXPECT_EQ(desktop->textEntry().option, 1);
    desktop->textEntry().dismiss();
    // Confirming the old text is reported although nothing changes, but it must not ask for a
    // redraw; the check at the top of the second round shows that.
    for (const char* typed : {"old", "new"}) {
        EXPECT_FALSE(field->dirty);
        field->pointerUp(0, {});
        desktop->textEntry().confirm(typed);
    }
    EXPECT_TRUE(field->dirty);
    EXPECT_THAT(draw(*field).texts(), ElementsAre("new"));
    EXPECT_THAT(reported, ElementsAre("old", "new"));

    field->readOnly = true;
    // A read-only field still takes the press, but its release opens nothing.
    EXPECT_TRUE(field->pointerDown(0, {}));
    field->pointerUp(0, {});
    EXPECT_FALSE(desktop->textEntry().isOpen());
}

TEST_F(TextWidgets, ATextEntryOnlyReportsWhatIsConfirmed) {
    const auto entry = make<TextEntryWidget>("old");
    std::vector<std::string> reported;
    entry->textChanged = [&](const std::string& text) { reported.push_back(text); };
    entry->text = "shown";

    // Both bits are needed: 0x11 is taken, 0x10 or 0x01 alone is not.
    EXPECT_TRUE(entry->pointerDown(0x11, {}));
    EXPECT_FALSE(entry->pointerDown(0x10, {}) || entry->pointerDown(0x01, {}));
    entry->pointerUp(0, {});
    EXPECT_EQ(desktop->textEntry().text, "shown");
    EXPECT_EQ(desktop->textEntry().fontSize, 11);
    EXPECT_EQ(desktop->textEntry().option, 1);
    desktop->textEntry().dismiss();
    entry->pointerUp(0, {});
    desktop->textEntry().confirm("typed");
    EXPECT_THAT(reported, ElementsAre("typed"));
    // The typed text goes to the callback and nowhere else. Whoever listens has to store it in
    // text for it to be shown.
    EXPECT_TRUE(entry->text == "shown" && !entry->dirty);

    EXPECT_EQ(sizeOf(*entry), (Size{8, 20}));
    EXPECT_EQ(textOf(*entry).options, TextOptions::clip);
    EXPECT_EQ(draw(*entry).only(Call::drawRectangle).rect, (Rect{100.5f, 200.5f, 159.5f, 219.5f}));
    EXPECT_EQ(textOf(*entry).rect, (Rect{102, 201, 159, 222})); // Down by 3, less 1 for Arial.
    // The style's offset of 9 does not apply without legacy-vertical-offset. The box is just one
    // line of 12 high.
    EXPECT_EQ(textOf(*make<TextEntryWidget>("plain")).rect, (Rect{102, 198, 159, 210}));
}

TEST_F(TextWidgets, ALabelIsAsWideAsItsTextAndInItsStylesColours) {
    const auto label = make<TextLabelWidget>("plain", false);
    // The text is empty already, so this is no change and needs no redraw.
    label->setText("");
    EXPECT_FALSE(label->dirty);
    label->setText("0123456789");
    EXPECT_TRUE(label->dirty);
    // Ten letters of 4 and one unit on either side make 42. The text rectangle below, 101 to 159,
    // has the same margins.
    EXPECT_EQ(sizeOf(*label), (Size{42, 10}));
    EXPECT_FALSE(label->pointerDown(0x11, {}));

    const Color background = draw(*label).only(Call::fillRectangle).ink.color;
    // Eight digits carry the alpha first, 0x33 or about 0.2, followed by red, green and blue. The
    // six digits of font-color give an opaque red.
    EXPECT_EQ(background, (Color{0, 0, 1, 0x33 * 0.003921569f}));
    EXPECT_EQ(textOf(*label).ink.color, red);
    EXPECT_EQ(textOf(*label).options, TextOptions::clip);
    EXPECT_EQ(textOf(*label).rect, (Rect{101, 200, 159, 220}));
    EXPECT_EQ(textOf(*make<TextLabelWidget>("plain", true)).rect, (Rect{101, 198, 159, 218}));
    EXPECT_EQ(textOf(*make<TextLabelWidget>("old", false)).rect, (Rect{101, 200, 159, 222}));
}

TEST_F(TextWidgets, ADropDownDrawsItsChoiceBesideAChevron) {
    const auto dropDown = make<DropDownWidget>("plain");
    dropDown->items = u"Off=5,On=9";
    EXPECT_EQ(sizeOf(*dropDown), (Size{8, 18}));
    // The value is still 0, which is the id of neither item, so the text stays empty.
    EXPECT_EQ(textOf(*dropDown).text, "");

    dropDown->value = 9;
    const Picture picture = draw(*dropDown);
    EXPECT_EQ(picture.only(Call::fillRectangle).ink.color, greyFromSrgb(238));
    EXPECT_THAT(picture.only(Call::drawGeometry).points,
                ElementsAre(Point{148.5f, 208.5f}, Point{152.5f, 212.5f}, Point{156.5f, 208.5f}));
    EXPECT_EQ(picture.only(Call::drawGeometry).width, 2);
    // The text ends at 144, short of the chevron that starts at 148.5, so a long choice is clipped
    // before it runs into it.
    EXPECT_EQ(picture.only(Call::drawText).rect, (Rect{103, 202, 144, 217}));
    EXPECT_EQ(picture.only(Call::drawText).options, TextOptions::clip);
    EXPECT_THAT(picture.texts(), ElementsAre("On"));
}

TEST_F(TextWidgets, ADropDownTurnsAMenuPositionBackIntoAnId) {
    const auto dropDown = make<DropDownWidget>("plain");
    std::vector<int32_t> reported;
    dropDown->valueChanged = [&](int32_t value) { reported.push_back(value); };
    dropDown->items = u"A,----=7,B";

    // An item without a number gets the id after the previous one, so A is 0 and B is 8. Picking A
    // reports 0 but needs no redraw, since the value was 0 already. The separator at 1 and
    // position 3, past the end, are ignored.
    for (const int32_t position : {0, 1, 3, 2}) {
        EXPECT_FALSE(dropDown->dirty);
        dropDown->pointerUp(0, {50, 30});
        desktop->menu().pick(position);
    }
    // The menu is given positions, not the items' own ids, so a pick has to be looked up again.
    EXPECT_EQ(desktop->menu().items,
              (std::vector<MenuItem>{{"A", 0, 0}, {"----", 1, 0}, {"B", 2, 0}}));
    // The menu opens at the pointer, not at the widget, and is 120 by 20 here.
    EXPECT_EQ(desktop->menu().rect, (Rect{50, 30, 170, 50}));
    EXPECT_EQ(desktop->menu().option, 1);
    dropDown->pointerUp(0, {});
    desktop->menu().dismiss();
    EXPECT_THAT(reported, ElementsAre(0, 8));
    EXPECT_TRUE(dropDown->value == 8 && dropDown->dirty);
}

TEST_F(TextWidgets, SurviveAHostThatGivesNothingOrAnswersTooLate) {
    for (const bool exhausted : {true, false}) {
        desktop->supplies.exhausted = exhausted;
        // The vector is a temporary and holds the last references, so the widgets are destroyed
        // when this loop ends while their pop-ups remain on the desktop.
        for (const auto& widget : std::vector<std::shared_ptr<Widget>>{
                 make<EditWidget>("plain", false), make<TextEntryWidget>("plain"),
                 make<DropDownWidget>("plain")}) {
            EXPECT_EQ(draw(*widget).calls.empty(), exhausted);
            widget->pointerUp(0, {});
        }
    }
    // These answers arrive after the widgets are gone, so the callbacks must not reach into them.
    desktop->textEntries.at(0)->confirm("late");
    desktop->textEntries.at(1)->confirm("late");
    desktop->menus.at(0)->pick(0);
}

TEST_F(TextWidgets, AWidgetGuiShowsItsPinInTheLastWidget) {
    // The using declaration makes the list of widgets accessible to the test.
    struct Owner : WidgetGui {
        using WidgetGui::widgets;
    } owner;
    owner.attachHost(desktop->asHost());
    const auto remeasuresAfter = [&](const char16_t* letter) {
        // The size is in bytes: one UTF-16 character, with no terminator counted.
        owner.receivePinValue(0, 0, 2, letter);
        owner.onPinNotified(0, 0);
        // Returns the requests since the last count and starts again from 0.
        return std::exchange(desktop->remeasureRequests, 0);
    };
    // With no widgets yet there is nothing to measure, but the value is kept until initialize
    // hands it to the label.
    EXPECT_EQ(remeasuresAfter(u"a"), 0);

    const auto label = make<TextLabelWidget>("plain", false);
    owner.widgets = {make<TextEntryWidget>("plain"), label};
    EXPECT_EQ(owner.initialize(), 0);
    EXPECT_TRUE(label->text == "a" && label->dirty);
    // The count goes back to the previous call, so this one request covers initialize as well as
    // the repeated a.
    EXPECT_EQ(remeasuresAfter(u"a"), 1);
    EXPECT_EQ(remeasuresAfter(u"a"), 0);
    EXPECT_EQ(remeasuresAfter(u"b"), 1);

    // The last widget is now a drop-down, which does not take the pin's text. The label is no
    // longer last and keeps b.
    owner.widgets.push_back(make<DropDownWidget>("plain"));
    EXPECT_EQ(remeasuresAfter(u"c"), 0);
    EXPECT_EQ(label->text, "b");
}

} // namespace
