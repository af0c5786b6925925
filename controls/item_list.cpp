/*
 * Walks a text as a sequence of entries, either by scanning from comma to comma or by computing
 * positions in a numeric range. The constructor settles which form applies, and each public
 * operation branches on it. `index`, `id` and `itemText` describe the current entry; a negative
 * `index` alone marks the end, while the other two may keep old values.
 */
#include "controls/item_list.h"

#include "host/numbers.h"
#include "host/text.h"

namespace {

constexpr std::u16string_view rangeWord = u"range";
constexpr size_t notFound = std::u16string_view::npos;

} // namespace

// `isRange` reads the member because `text` has been moved from by then, so `listText` must stay
// declared before it.
ItemListIterator::ItemListIterator(std::u16string text)
    : listText(std::move(text)), isRange(listText.starts_with(rangeWord)) {
    if (!isRange)
        return;

    // Whatever character follows the word is skipped.
    std::u16string_view bounds = listText;
    // The clamp matters for a bare "range", where removing six characters from five would be
    // undefined. "range -2,2" leaves "-2,2"; without a comma both bounds are the same number.
    bounds.remove_prefix(std::min(rangeWord.size() + 1, bounds.size()));
    const size_t comma = bounds.find(u',');
    rangeLow = readDecimal(bounds);
    rangeHigh = comma == notFound ? rangeLow : readDecimal(bounds.substr(comma + 1));
}

void ItemListIterator::first() {
    if (isRange) {
        moveInRange(0);
        return;
    }
    // `readListEntry` adds one to both, so the first entry gets index 0 and, without an "=id", id
    // 0.
    index = -1;
    id = -1;
    scanPosition = 0;
    readListEntry();
}

void ItemListIterator::next() {
    if (atEnd())
        return;
    if (isRange)
        moveInRange(int64_t{id} - rangeLow + 1);
    else
        readListEntry();
}

EntryKind ItemListIterator::kind() const {
    if (itemText.starts_with(u"----"))
        return EntryKind::separator;
    if (itemText.starts_with(u">>>>"))
        return EntryKind::subMenuBegin;
    if (itemText.starts_with(u"<<<<"))
        return EntryKind::subMenuEnd;
    if (itemText.starts_with(u"||||"))
        return EntryKind::columnBreak;
    return EntryKind::item;
}

int32_t ItemListIterator::size() const {
    if (isRange)
        return saturatedInt32(std::abs(int64_t{rangeHigh} - rangeLow) + 1);
    if (listText.empty())
        return 0;
    return saturatedInt32(1 + std::count(listText.begin() + 1, listText.end(), u','));
}

int32_t ItemListIterator::countSelectable() {
    if (isRange) {
        // Puts a range at the end too, as the walk below does for a list.
        index = -1;
        return saturatedInt32(rangeLength());
    }
    int32_t count = 0;
    for (first(); !atEnd(); next())
        count += kind() == EntryKind::item ? 1 : 0;
    return count;
}

template <class Predicate>
bool ItemListIterator::findInList(Predicate isWanted) {
    for (first(); !atEnd(); next())
        if (kind() == EntryKind::item && isWanted())
            return true;
    return false;
}

bool ItemListIterator::findSelectableId(int32_t wantedId) {
    return isRange ? moveInRange(int64_t{wantedId} - rangeLow)
                   : findInList([&] { return id == wantedId; });
}

bool ItemListIterator::findSelectableIndex(int32_t wantedIndex) {
    return isRange ? moveInRange(wantedIndex) : findInList([&] { return index == wantedIndex; });
}

bool ItemListIterator::findSelectableRow(int64_t row) {
    int64_t rowsPassed = 0;
    // `findInList` tests the kind first, so `rowsPassed` advances only on entries that can be
    // chosen.
    return isRange ? moveInRange(row) : findInList([&] { return rowsPassed++ == row; });
}

// The 64-bit sum holds even the full int32 span of 4294967296 ids. A backwards range such as 5,2
// has length 0.
int64_t ItemListIterator::rangeLength() const {
    return std::max<int64_t>(int64_t{rangeHigh} - rangeLow + 1, 0);
}

bool ItemListIterator::moveInRange(int64_t position) {
    if (position < 0 || position >= rangeLength()) {
        index = -1;
        return false;
    }
    index = saturatedInt32(position);
    id = static_cast<int32_t>(rangeLow + position);
    itemText = decimalText(id);
    return true;
}

void ItemListIterator::readListEntry() {
    // "A," ends after one entry, because the scan position is then 2, the text's size; an empty
    // entry between two commas still counts.
    if (scanPosition >= listText.size()) {
        index = -1;
        return;
    }
    std::u16string_view entry = std::u16string_view(listText).substr(scanPosition);
    entry = entry.substr(0, entry.find(u','));
    scanPosition += entry.size() + 1;

    const size_t equals = entry.find(u'=');
    ++index;
    // "Low=10,Mid" gives ids 10 and 11. Adding as unsigned makes the step past 2147483647 wrap
    // instead of overflowing.
    id = equals == notFound ? static_cast<int32_t>(static_cast<uint32_t>(id) + 1)
                            : readDecimal(entry.substr(equals + 1));
    itemText = trimmed(entry.substr(0, equals));
}

bool isSelectableId(const std::u16string& text, int32_t id) {
    return ItemListIterator(text).findSelectableId(id);
}

int32_t validIdOrFirst(const std::u16string& text, int32_t id) {
    ItemListIterator entry(text);
    if (entry.findSelectableId(id))
        return id;
    entry.first();
    return entry.atEnd() ? 0 : entry.id;
}
