#pragma once

#include <cstdint>
#include <string>

/// What an entry is, by the first four characters of its text. All but `item` give a menu its
/// structure and cannot be chosen.
enum class EntryKind {
    item,
    separator,    ///< "----"
    subMenuBegin, ///< ">>>>", then the title
    subMenuEnd,   ///< "<<<<"
    columnBreak,  ///< "||||"
};

inline constexpr size_t structureMarkLength = 4;

/// Walks the entries of an item list. Every text is one, in either of two forms:
///
///     Low=10,Mid,----,High    entries between commas; ids count on from 0 or from an "=id"
///     range -2,2              the whole numbers between the bounds, each its own id
///
/// Any text that begins with "range" is a range. A list's ids wrap round past 2147483647; counts
/// and indices stop there.
class ItemListIterator {
public:
    /// Stands on no entry until `first` or a find.
    explicit ItemListIterator(std::u16string text);

    void first();
    /// At the end it stays there.
    void next();
    bool atEnd() const { return index < 0; }
    EntryKind kind() const;

    /// A quick count from the commas or the bounds. It is not the number of entries when the text
    /// begins or ends with a comma or the range runs backwards.
    int32_t size() const;
    /// Exactly how many entries can be chosen. It leaves the iterator at the end.
    int32_t countSelectable();

    // Each stops on an entry that can be chosen and gives true, or stops at the end and gives
    // false. None of them walks a range.
    bool findSelectableId(int32_t wantedId);
    bool findSelectableIndex(int32_t wantedIndex);
    /// Counts from 0 over the entries that can be chosen.
    bool findSelectableRow(int64_t row);

    int32_t index = -1; ///< Counts from 0 over all entries; -1 at the end.
    int32_t id = -1;
    std::u16string itemText; ///< Trimmed.

private:
    int64_t rangeLength() const;
    bool moveInRange(int64_t position);
    void readListEntry();
    template <class Predicate>
    bool findInList(Predicate isWanted);

    std::u16string listText;
    bool isRange;
    int32_t rangeLow = 0;
    int32_t rangeHigh = 0;
    size_t scanPosition = 0; ///< Where a list's next entry begins.
};

bool isSelectableId(const std::u16string& text, int32_t id);

/// The id if it can be chosen; else the id of the first entry, of whatever kind; else 0.
int32_t validIdOrFirst(const std::u16string& text, int32_t id);
