/*
 * Brings a pair of statistic lists into the form the lookups rely on. NormalizeStatLists runs the
 * steps in an order that matters: unknown kinds go first, then misplaced entries move across, gaps
 * are filled, duplicates are dropped and the lists are sorted. The registry decides which kinds
 * exist and which list each belongs to. Both lists are changed in place.
 */
#include "Scripts/Infrastructure/StaticData/PlayerVariants/StatListNormalizer.h"

#include <algorithm>

#include "Scripts/Infrastructure/StaticData/SafeMath.h"

namespace Infrastructure::StaticData {
namespace {

// With Health at 100 and again at 50, the 100 stays.
template <class C>
void KeepFirstOfEachKind(std::vector<C>& list) {
    std::vector<C> kept;
    kept.reserve(list.size());
    for (auto& entry : list) {
        const bool seen = std::any_of(kept.begin(), kept.end(),
                                      [&](const C& k) { return k.UpgradeType == entry.UpgradeType; });
        // The entry is moved out only after its kind has been compared; what remains in `list` is
        // replaced below.
        if (!seen) kept.push_back(std::move(entry));
    }
    list = std::move(kept);
}

template <class C>
void SortListByKind(std::vector<C>& list) {
    std::stable_sort(list.begin(), list.end(), [](const C& a, const C& b) { return a.UpgradeType < b.UpgradeType; });
}

template <class C>
bool HasKind(const std::vector<C>& list, UpgradeType type) {
    return std::any_of(list.begin(), list.end(), [&](const C& c) { return c.UpgradeType == type; });
}

}  // namespace

void NormalizeStatLists(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints,
                        const UpgradeTypeComparator& registry) {
    // Unknown kinds must be gone before MoveToOwnList, whose callback dereferences the result of
    // Find without a test.
    auto unknown = [&](UpgradeType t) { return registry.Find(t) == nullptr; };
    std::erase_if(floats, [&](const auto& c) { return unknown(c.UpgradeType); });
    std::erase_if(ints, [&](const auto& c) { return unknown(c.UpgradeType); });

    // Moved entries go last, so an entry already in the right list stays the first of its kind.
    MoveToOwnList(floats, ints, [&](UpgradeType t) { return registry.Find(t)->DataType; }, "");
    // Filling gaps before the move would put a 0 ahead of a misplaced entry, and the real value
    // would then be dropped as the duplicate.
    for (auto& row : registry.UpgradeTypes) AddIfMissing(floats, ints, row.UpgradeType, row.DataType, 0.f, "");

    KeepFirstOfEachKind(floats);
    KeepFirstOfEachKind(ints);
    SortByKind(floats, ints);
}

void MoveToOwnList(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints,
                   const std::function<DataType(UpgradeType)>& dataTypeOf, const std::string& floatSuffix) {
    // Converted entries wait here until both lists have been read and cleared of their misplaced
    // entries.
    std::vector<UpgradeIntContainer> toInts;
    std::vector<UpgradeFloatContainer> toFloats;
    // 2.9 becomes 2 and -2.9 becomes -2. The entry's own suffix is not carried over, nor is its
    // ShowType.
    for (auto& c : floats)
        if (dataTypeOf(c.UpgradeType) == DataType::Int) toInts.push_back({c.UpgradeType, TruncateToInt(c.Value), ""});
    for (auto& c : ints)
        if (dataTypeOf(c.UpgradeType) == DataType::Float)
            toFloats.push_back({c.UpgradeType, static_cast<float>(c.Value), floatSuffix, ShowType::FromBaseValue});
    // Erased only after the copies above are made, under the same condition, so no entry is lost
    // or kept twice.
    std::erase_if(floats, [&](const auto& c) { return dataTypeOf(c.UpgradeType) == DataType::Int; });
    std::erase_if(ints, [&](const auto& c) { return dataTypeOf(c.UpgradeType) == DataType::Float; });
    // Appending leaves the entries that were already in the right list in front.
    floats.insert(floats.end(), toFloats.begin(), toFloats.end());
    ints.insert(ints.end(), toInts.begin(), toInts.end());
}

// Looks only in the list that `dataType` names; an entry of the kind in the other list does not
// count, so misplaced entries should be moved beforehand.
void AddIfMissing(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints,
                  UpgradeType kind, DataType dataType, float newFloat, const std::string& floatSuffix) {
    if (dataType == DataType::Float && !HasKind(floats, kind))
        floats.push_back({kind, newFloat, floatSuffix, ShowType::FromBaseValue});
    // `newFloat` and `floatSuffix` do not apply to whole numbers.
    if (dataType == DataType::Int && !HasKind(ints, kind)) ints.push_back({kind, 0, ""});
}

// The sort is stable, so duplicates that are still present keep their order and the first one
// stays first.
void SortByKind(std::vector<UpgradeFloatContainer>& floats, std::vector<UpgradeIntContainer>& ints) {
    SortListByKind(floats);
    SortListByKind(ints);
}

}  // namespace Infrastructure::StaticData
