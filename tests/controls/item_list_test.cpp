/*
 * Checks how a text of comma-separated entries is read into texts and ids, and how the entries are
 * counted and searched. entriesOf walks an iterator from first() to the end and writes down what
 * it yields, so that a whole list compares as one string. The walk and size() may differ: "range
 * 5,3" yields nothing but has a size of 3.
 */
#include "controls/item_list.h"
#include "host/system/utf8.h"
#include "tests/support/testing.h"

namespace {

/// Each entry as "text:id", with a blank after it.
std::string entriesOf(const std::u16string& text) {
    std::string entries;
    ItemListIterator entry(text);
    int32_t index = 0;
    for (entry.first(); !entry.atEnd(); entry.next()) {
        EXPECT_EQ(entry.index, index++);
        entries += toUtf8(entry.itemText) + ":" + std::to_string(entry.id) + " ";
    }
    entry.next();
    EXPECT_EQ(entry.index, -1);
    return entries;
}

TEST(ItemList, YieldsEntriesAndCountsThemByItsOwnRule) {
    struct Case {
        const char16_t* text;
        const char* entries;
        int32_t size, selectable;
    };
    // An entry without "=" takes the id before it plus one, so "Low=10,Mid" gives 10 and 11, and
    // after 2147483647 the id wraps round to -2147483648. Four equal marks at the start make an
    // entry unselectable; three dashes do not. The word "range" counts only in lower case and at
    // the very start.
    for (auto [text, entries, size, selectable] : std::vector<Case>{
             {u"", "", 0, 0},
             {u" Apple , Banana,Cherry ", "Apple:0 Banana:1 Cherry:2 ", 3, 3},
             {u"Low=10,Mid,High =20,Max", "Low:10 Mid:11 High:20 Max:21 ", 4, 4},
             {u"x,A=,B=x7,C= -3,D", "x:0 A:0 B:0 C:-3 D:-2 ", 5, 5},
             {u"1+1=2=5", "1+1:2 ", 1, 1},
             {u"---, -----x=7,>>>>Fruits,<<<<,||||,-<>|",
              "---:0 -----x:7 >>>>Fruits:8 <<<<:9 ||||:10 -<>|:11 ", 6, 2},
             {u",a", ":0 a:1 ", 1, 2},
             {u"a,,", "a:0 :1 ", 3, 2},
             {u",", ":0 ", 1, 1},
             {u"a=2147483647,b", "a:2147483647 b:-2147483648 ", 2, 2},
             {u"range -1, 1,5", "-1:-1 0:0 1:1 ", 3, 3},
             {u"range 5,3", "", 3, 0},
             {u"range 7", "7:7 ", 1, 1},
             {u"range9,1", "0:0 1:1 ", 2, 2},
             {u"range", "0:0 ", 1, 1},
             {u"ranger,b", "0:0 ", 1, 1},
             {u"Range 1,5", "Range 1:0 5:1 ", 2, 2},
             {u" range 1,5", "range 1:0 5:1 ", 2, 2},
             {u"range 2147483646,2147483647", "2147483646:2147483646 2147483647:2147483647 ", 2, 2},
             {u"range -2147483648", "-2147483648:-2147483648 ", 1, 1}}) {
        SCOPED_TRACE(toUtf8(text));
        EXPECT_EQ(entriesOf(text), entries);
        EXPECT_EQ(ItemListIterator(text).size(), size);
        EXPECT_EQ(ItemListIterator(text).countSelectable(), selectable);
    }
}

TEST(ItemList, FindsOnlyEntriesThatCanBeChosen) {
    // The ids are 0, 2, 2 and 3. The search for 2 passes over the separator to "b", and 3 is not
    // found because it belongs to the unselectable "||||".
    ItemListIterator entry(u"a,----=2,b=2,||||");
    EXPECT_TRUE(entry.findSelectableId(2) && entry.index == 2);
    EXPECT_TRUE(entry.findSelectableIndex(0) && entry.itemText == u"a");
    EXPECT_TRUE(entry.findSelectableRow(1) && entry.itemText == u"b");
    EXPECT_TRUE(!entry.findSelectableId(3) && entry.atEnd());
    for (const int32_t index : {-1, 1, 4})
        EXPECT_TRUE(!entry.findSelectableIndex(index) && entry.atEnd());

    EXPECT_EQ(validIdOrFirst(u"a=4,b", 5), 5);
    // No entry has the id 9, and the fallback is the first entry's id, even that of a separator.
    EXPECT_EQ(validIdOrFirst(u"----=3,b", 9), 3);
    EXPECT_EQ(validIdOrFirst(u"range 5,3", 4), 0);
    EXPECT_FALSE(isSelectableId(u"a,----", 1));
}

TEST(ItemList, AnswersAtOnceForARangeOfBillions) {
    ItemListIterator entry(u"range -2147483648,0");
    // The range has 2147483649 entries, too many for an int32_t, so both counts stop at int32Max.
    EXPECT_EQ(entry.size(), int32Max);
    EXPECT_EQ(entry.countSelectable(), int32Max);
    EXPECT_FALSE(entry.findSelectableId(1));
    EXPECT_TRUE(entry.findSelectableIndex(1) && entry.id == int32Min + 1);

    // The entry -1 has index 2147483647. The step to 0 goes beyond what an int32_t can count and
    // still must not look like the end.
    ASSERT_TRUE(entry.findSelectableId(-1));
    entry.next();
    EXPECT_TRUE(!entry.atEnd() && entry.itemText == u"0");
    entry.next();
    EXPECT_TRUE(entry.atEnd());
}

} // namespace
