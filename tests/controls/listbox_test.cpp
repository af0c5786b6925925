/*
 * Draws, clicks and drags a list box of whole rows, and checks the calls it paints with, the ids
 * it sends and its first row. Entries that cannot be chosen take no row. When the rows do not all
 * fit, a thumb appears in the rightmost 10 of the width: its height is the share of the rows that
 * show, and the rest of the height is its travel, divided among the rows that do not fit.
 */
#include "tests/support/testing.h"

namespace {

/// 100 wide, with rows of 10.
struct List : GuiRig {
    List(const char16_t* items, float height) : GuiRig("Dravo-Listbox") {
        set("Items", items);
        set("Row Height", 10.f);
        open({100, height});
    }

    std::string firstRow() { return draw().texts().at(0); }
    void dragThumb(float by) { drag({95, 7}, {95, 7 + by}); }

    std::optional<Rect> thumb() {
        // The thumb is painted last, after the clip is popped, so another kind of last call means
        // that there is none.
        const DrawCall last = draw().calls.back();
        return last.call == Call::fillRectangle ? std::optional(last.rect) : std::nullopt;
    }
};

TEST(Listbox, DrawsWholeRowsAndHighlightsEachWithTheChosenId) {
    // Three rows of 10 fit in 35 and four entries can be chosen, so the thumb is 35 * 3 / 4 =
    // 26.25 high. "a" and "c" share the id 5 and are both highlighted; the separator leaves no
    // gap.
    List list(u"a=5,----,b,c=5,d", 35);
    list.set("Choice", 5);
    list.set("Text Inset", 4.f);
    list.set("Font Size", 9.f);
    list.set("Background Color", u"");
    list.set("Text Color", u"FFFFFF");
    list.set("Selected Text Color", u"FF0000");
    list.set("Selected Background Color", u"00FF00");
    list.set("Thumb Color", u"0000FF");

    using Drawn = std::tuple<Call, Rect, Color, std::string>;
    std::vector<Drawn> drawn;
    for (const DrawCall& call : list.draw().calls)
        drawn.emplace_back(call.call, call.rect, call.ink.color, call.text);
    using enum Call;
    EXPECT_EQ(drawn, (std::vector<Drawn>{{fillRectangle, {0, 0, 100, 35}, black, ""},
                                         {pushClip, {0, 0, 90, 35}, {}, ""},
                                         {fillRectangle, {0, 0, 90, 10}, green, ""},
                                         {drawText, {4, 0, 86, 10}, red, "a"},
                                         {drawText, {4, 10, 86, 20}, white, "b"},
                                         {fillRectangle, {0, 20, 90, 30}, green, ""},
                                         {drawText, {4, 20, 86, 30}, red, "c"},
                                         {popClip, {}, {}, ""},
                                         {fillRectangle, {90, 0, 100, 26.25f}, blue, ""}}));
    const FontSettings font = list.draw().all(drawText)[0].font;
    EXPECT_EQ(font.size, 9);
    EXPECT_EQ(font.paragraphAlignment, ParagraphAlignment::centre);
}

TEST(Listbox, AClickChoosesTheRowWhereItIsReleased) {
    using Case = std::pair<float, std::vector<int32_t>>;
    // With "c" on top, the height of the release divided by 10 and cut towards zero is the row
    // counted from there: -9 gives row 0 and sends 12, -10 gives -1 and sends 11. At -30 and 40
    // the row lies outside the list, and nothing is sent. The x of the release does not matter.
    for (const auto& [y, sent] : {Case{5, {12}},
                                  {19.9f, {14}},
                                  {-9, {12}},
                                  {-10, {11}},
                                  {25, {15}},
                                  {-30, {}},
                                  {40, {}},
                                  {infinity, {}},
                                  {notANumber, {}}}) {
        List list(u"a=10,b,c,----,d,e,f", 20);
        list.dragThumb(7); // Two rows down.
        list.drag({90, 5}, {500, y});
        EXPECT_EQ(list.sent<int32_t>("Choice"), sent) << y;
        EXPECT_FALSE(list.desktop->captured);
    }

    List list(u"a=1", 20);
    list.press({5, 5}, 0x21);
    list.release({5, 5});
    list.click({95, 5});
    EXPECT_THAT(list.sent<int32_t>("Choice"), IsEmpty());
}

TEST(Listbox, TheThumbFollowsADragFromWhereItWas) {
    List list(u"range 0,39", 100); // A thumb of 25, with 75 to travel for 30 rows.
    // At 75 / 30 = 2.5 a row, 26 is 10.4 rows. The list takes 10, and the thumb rests at 10 * 2.5
    // = 25, not at 26.
    list.dragThumb(26);
    EXPECT_EQ(list.firstRow(), "10");
    EXPECT_EQ(list.thumb(), (Rect{90, 25, 100, 50}));
    list.dragThumb(25);
    EXPECT_EQ(list.firstRow(), "20");
    list.movePointer({95, 0});
    EXPECT_EQ(list.firstRow(), "20");
    list.dragThumb(-500);
    EXPECT_EQ(list.firstRow(), "0");
    list.dragThumb(500);
    EXPECT_EQ(list.firstRow(), "30");

    list.arrange({100, 200});
    EXPECT_EQ(list.firstRow(), "20");
    list.set("Items", u"range 100,139");
    EXPECT_EQ(list.firstRow(), "100");
    list.dragThumb(1);
    EXPECT_EQ(list.firstRow(), "100");
}

TEST(Listbox, ADragStartsFromTheRowsThatANewLayoutLeftShowing) {
    struct Case {
        float height, rowHeight;
        const char* firstRow;
    };
    // The first drag leaves row 90 on top. The new layout pulls that back to 0, 0 or 50, and the
    // drag of 1.5 must count from there, which gives 1, 1 or 51.
    for (auto [height, rowHeight, firstRow] :
         {Case{1000, 10, "1"}, {100, 1, "1"}, {500, 10, "51"}}) {
        List list(u"range 0,99", 100); // A unit of the drag is a row.
        list.dragThumb(500);
        list.arrange({100, height});
        list.set("Row Height", rowHeight);
        list.arrange({100, 100});
        list.set("Row Height", 10.f);
        list.dragThumb(1.5f);
        EXPECT_EQ(list.firstRow(), firstRow);
    }
}

TEST(Listbox, AMoveAtTheHeightOfThePressChangesNoRow) {
    List list(u"range 1,11", 200);
    list.set("Row Height", 20.f);
    list.dragThumb(500);
    // The thumb of 200 * 10 / 11 has about 18.18 to travel for a single row. Moves count from the
    // press: 31 up shows the first row, and back at 51 the list is where it was.
    list.press({95, 51});
    using Case = std::pair<Point, const char*>;
    for (auto [to, firstRow] : {Case{{96, 51}, "2"}, {{96, 20}, "1"}, {{95, 51}, "2"}}) {
        list.movePointer(to);
        EXPECT_EQ(list.firstRow(), firstRow);
    }
}

TEST(Listbox, AMoveAtTheHeightOfThePressUndoesNoLaterLayoutOrList) {
    List list(u"range 0,99", 100);
    list.dragThumb(500);
    list.press({95, 51});
    // The top row drops from 90 to 50, the last one possible at this height. The move must not
    // bring back the 90 of the press.
    list.arrange({100, 500});
    list.movePointer({96, 51});
    EXPECT_EQ(list.firstRow(), "50");
    list.set("Items", u"range 100,199");
    list.movePointer({95, 51});
    EXPECT_EQ(list.firstRow(), "100");
}

TEST(Listbox, ScrollsExactlyToItsLastRow) {
    struct Case {
        const char16_t* items;
        std::vector<std::string> lastRows;
        bool hasThumb;
    };
    // A float near two billion holds only every 128th integer, so the last case fails if the row
    // passes through one.
    for (const auto& [items, lastRows, hasThumb] :
         {Case{u",a,b", {"a", "b"}, true},
          {u"a,b,", {"a", "b"}, false},
          {u"a,----,b,c,||||", {"b", "c"}, true},
          {u"range 5,3", {}, false},
          {u"", {}, false},
          {u"range 1,2000000001", {"2000000000", "2000000001"}, true}}) {
        List list(items, 20);
        list.dragThumb(100);
        EXPECT_EQ(list.draw().texts(), lastRows);
        EXPECT_EQ(list.thumb().has_value(), hasThumb);
    }
}

TEST(Listbox, ANewRowHeightAppliesAtOnce) {
    using Case = std::pair<float, size_t>;
    // 10.3 has no exact binary form, yet ten such rows must fit in 103. A height of zero, below
    // zero or NaN shows no row and leaves nothing to click.
    for (auto [rowHeight, rows] : {Case{10.3f, 10}, {50, 2}, {0, 0}, {-10, 0}, {notANumber, 0}}) {
        List list(u"range 1,20", 103);
        list.set("Row Height", rowHeight);
        EXPECT_THAT(list.draw().texts(), SizeIs(rows)) << rowHeight;
        list.click({5, 0});
        EXPECT_THAT(list.sent<int32_t>("Choice"), SizeIs(rows > 0 ? 1 : 0));
    }
}

TEST(Listbox, AHostThatRedrawsAtOnceSeesEveryChange) {
    List list(u"a,b,c,d", 20);
    std::vector<std::string> shown;
    // This draws from inside the request, so the control must have taken over its new state before
    // it asks.
    list.desktop->onRedrawRequest = [&] { shown = list.draw().texts(); };

    list.arrange({100, 30});
    EXPECT_THAT(shown, ElementsAre("a", "b", "c"));
    list.dragThumb(100);
    EXPECT_THAT(shown, ElementsAre("b", "c", "d"));
    list.set("Row Height", 30.f);
    EXPECT_THAT(shown, ElementsAre("b"));
}

} // namespace
