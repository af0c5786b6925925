/*
 * Joins the text pins with the separator and checks which results go out: one for each change of
 * the merged text, none for a repeat.
 */
#include "tests/support/testing.h"

namespace {

struct MergeText : testing::Test {
    std::vector<std::u16string> merged() const { return merger.sent<std::u16string>("Merged"); }

    GuiRig merger{"Dravo-Merge Text"};
};

TEST_F(MergeText, JoinsEveryPinUpToTheHighestAndSendsEachNewResult) {
    merger.initialize();
    merger.set("Separator", u"-");
    merger.set("Text 1", u"a");
    merger.set("Text 3", u"c");
    merger.set("Text 3", u"c");
    // Pin 7 is the sixth text, so the empty fourth and fifth still add their separators:
    // "a--c---f".
    merger.inject(7, u"f");
    merger.set("Text 1", u"");
    merger.set("Separator", u"");
    EXPECT_THAT(merged(), ElementsAre(u"a", u"a--c", u"a--c---f", u"--c---f", u"cf"));
}

TEST_F(MergeText, InitializeMergesWhatArrivedWithoutNotice) {
    // The value arrives without a call of onPinNotified, so nothing is merged before initialize.
    merger.object->receivePinValue(3, 0, 2, u"b");
    EXPECT_THAT(merged(), IsEmpty());
    merger.initialize();
    EXPECT_THAT(merged(), ElementsAre(u"b"));
}

TEST_F(MergeText, NegativeIdsMakeNoPinAndTheOutputMergesNothing) {
    merger.set("Separator", u"-");
    for (const int32_t pinId : {-1, int32Min})
        EXPECT_EQ(merger.inject(pinId, u"x"), std::pair(-1, -1));
    EXPECT_EQ(merger.object->onPinNotified(2, 0), -1);

    merger.set("Merged", u"a");
    merger.set("Text 1", u"a");
    EXPECT_THAT(merged(), IsEmpty());
}

} // namespace
