/*
 * Opens the popup menu of a box of 100 by 20 and checks the entries it builds, the picks it sends,
 * its pointer capture and its drawing. openMenu sets the items, clicks the box and gives the
 * entries of the menu that this opened; a test then picks or dismisses, and reads what the Choice
 * pin sent.
 */
#include "tests/support/testing.h"

namespace {

using Items = std::vector<MenuItem>;

struct PopupMenu : testing::Test {
    PopupMenu() { popup.arrange({100, 20}); }

    const Items& openMenu(const std::u16string& items = u"A,B,C,D") {
        popup.set("Items", items);
        popup.click({5, 5});
        return popup.desktop->menu().items;
    }

    std::vector<int32_t> columnBreaksIn(const std::u16string& items) {
        std::vector<int32_t> ids;
        for (const MenuItem& item : openMenu(items))
            if (item.flags & menuFlagColumnBreak)
                ids.push_back(item.id);
        return ids;
    }

    GuiRig popup{"Dravo-Popup Menu"};
};

std::u16string plainEntries(size_t count) {
    std::u16string entries;
    while (entries.size() < 2 * count)
        entries += u"x,";
    return entries;
}

TEST_F(PopupMenu, BuildsItsMenuFromTheItemList) {
    popup.set("Choice", 1);
    // Id 1 is chosen and three entries have it. The accented letter and the separator carry the 4
    // bit; the heading of the sub-menu does not.
    EXPECT_EQ(openMenu(u"A,\u00E9,>>>> Fruits=1,----=1,||||,<<<<"), (Items{{"A", 0, 0},
                                                                           {"\xC3\xA9", 1, 4},
                                                                           {" Fruits", 1, 16},
                                                                           {"----", 1, 12},
                                                                           {"||||", 2, 2},
                                                                           {"<<<<", 3, 32}}));
    EXPECT_EQ(popup.desktop->menu().rect, (Rect{0, 0, 120, 20}));
    EXPECT_EQ(popup.desktop->menu().option, 0);
    EXPECT_THAT(openMenu(u""), IsEmpty());
    EXPECT_TRUE(popup.desktop->menu().isOpen());
}

TEST_F(PopupMenu, StartsANewColumnAfter32Entries) {
    EXPECT_THAT(columnBreaksIn(u"range 0,69"), ElementsAre(32, 64));
    // The entry that starts a column counts as its first, so after "||||" at id 1 the next break
    // falls on 33. In the last case the heading has id 32 and the sub-menu ends at 34; the outer
    // entries go on from 35, and the break falls on 65.
    EXPECT_THAT(columnBreaksIn(u"x,||||," + plainEntries(40)), ElementsAre(1, 33));
    EXPECT_THAT(columnBreaksIn(plainEntries(32) + u"||||"), ElementsAre(32));
    // The sub-menu counts afresh, and the menu around it goes on from there.
    EXPECT_THAT(columnBreaksIn(plainEntries(32) + u">>>>,x,<<<<," + plainEntries(40)),
                ElementsAre(33 + 32));
}

TEST_F(PopupMenu, SendsAPickThatChangesTheChoice) {
    for (const int32_t id : {2, 2, 3}) {
        openMenu();
        popup.pickFromMenu(id);
    }
    openMenu();
    popup.desktop->menu().dismiss();
    EXPECT_THAT(popup.sent<int32_t>("Choice"), ElementsAre(2, 3));
}

TEST_F(PopupMenu, AMomentaryChoiceReturnsToMinusOne) {
    popup.set("Momentary", true);
    popup.initialize();
    // Initialize has already sent a -1. The pick of 3 adds 3 and -1, and the pick of -1 adds
    // nothing.
    for (const int32_t id : {3, -1}) {
        openMenu();
        popup.pickFromMenu(id);
    }
    // The pin now holds 2, so picking 2 sends only the return to -1.
    popup.set("Choice", 2);
    openMenu();
    popup.pickFromMenu(2);
    EXPECT_THAT(popup.sent<int32_t>("Choice"), ElementsAre(-1, 3, -1, -1));
}

TEST_F(PopupMenu, AMenuMayCloseInsidePresentAfterItsSuccessorOrAfterTheBoxIsGone) {
    // With this set, the pick arrives while the menu is still being presented, before that call
    // returns.
    popup.desktop->modalPick = 1;
    openMenu();
    popup.desktop->modalPick.reset();

    openMenu();
    openMenu();
    // The older menu closes while its successor is open. The box must go on listening to the newer
    // one, whose pick of 2 still counts.
    popup.desktop->menus[1]->dismiss();
    popup.pickFromMenu(2);

    openMenu();
    popup.close();
    popup.pickFromMenu(3);
    EXPECT_THAT(popup.sent<int32_t>("Choice"), ElementsAre(1, 2));
}

TEST_F(PopupMenu, APickMayMakeTheHostReleaseTheBox) {
    popup.set("Momentary", true);
    openMenu();
    // The host lets go of the box in the middle of sending 2, yet the -1 that ends the momentary
    // choice still has to go out.
    popup.desktop->onTransmit = [&] { popup.close(); };
    popup.pickFromMenu(2);
    EXPECT_THAT(popup.sent<int32_t>("Choice"), ElementsAre(2, -1));
}

TEST_F(PopupMenu, OnlyALatchedFirstButtonPressKeepsTheHoverOutside) {
    struct Case {
        bool latch;
        int32_t flags;
        bool opens;
    };
    // The points at x 100 and at y 20 are just outside the box. Moving out ends the capture,
    // unless a latched press holds it until the release. The case that opens a menu has to come
    // last, since the menus are not cleared between cases.
    for (auto [latch, flags, opens] :
         {Case{false, 0x11, false}, {true, 0x21, false}, {true, 0x10, true}}) {
        popup.desktop->sent.clear();
        popup.set("Latch On Press", latch);
        popup.movePointer({0, 0});
        EXPECT_TRUE(popup.desktop->captured);
        popup.press({0, 0}, flags);
        popup.movePointer({100, 5});
        EXPECT_EQ(popup.desktop->captured, opens);
        popup.release({100, 5});
        EXPECT_FALSE(popup.desktop->captured);
        popup.movePointer({5, 20});
        EXPECT_FALSE(popup.desktop->captured);
        EXPECT_EQ(!popup.desktop->menus.empty(), opens);
        EXPECT_THAT(popup.sent<bool>("Mouse Over"), ElementsAre(true, false));
    }
}

TEST_F(PopupMenu, DrawsItsTextInTheNamedStyle) {
    popup.desktop->fontFile = "style new\nfont-color FF0000\nbackground-color 0000FF\n"
                              "vst3-vertical-offset 5\n"
                              "style old\nfont-family MS Sans Serif\nlegacy-vertical-offset true\n"
                              "style bare\nfont-family\nfont-size 40\nlegacy-vertical-offset true";
    popup.set("Text", u"Shown");
    using Case = std::pair<const char16_t*, Rect>;
    // Only "old" moves the text, up by 1. "bare" asks for the same offset but names no font
    // family, and the offset in "new" has no effect here.
    for (auto [style, rect] : {Case{u"old", {3, 2, 97, 16}},
                               {u"bare", {3, 3, 97, 17}},
                               {u"unknown", {3, 3, 97, 17}},
                               {u"new", {3, 3, 97, 17}}}) {
        popup.set("Style", style);
        const Picture picture = popup.draw();
        EXPECT_EQ(picture.only(Call::fillRectangle).rect, (Rect{3, 3, 97, 17}));
        EXPECT_EQ(picture.only(Call::drawText).rect, rect);
        EXPECT_THAT(picture.texts(), ElementsAre("Shown"));
    }
    EXPECT_EQ(popup.draw().only(Call::drawText).ink.color, red);

    popup.set("Greyed", true);
    EXPECT_FLOAT_EQ(popup.draw().only(Call::drawText).ink.color.green, 0.2158605f);
    EXPECT_EQ(popup.draw().only(Call::fillRectangle).ink.color, blue);
}

} // namespace
