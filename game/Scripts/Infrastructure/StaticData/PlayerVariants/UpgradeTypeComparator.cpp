/*
 * Holds the registry that says whether a statistic kind is stored as a whole number or a fraction.
 * Loading checks each row from the asset and then fills in the kinds it leaves out, so the
 * finished registry has exactly one row for each known kind, in value order. Find reports an
 * absent kind with null, while Single throws.
 */
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeTypeComparator.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/Infrastructure/StaticData/DataError.h"

namespace Infrastructure::StaticData {

// A kind without a row becomes Int, so a fractional kind needs its own row in the data; otherwise
// normalising truncates its values. With rows for 0 and 2 only, kinds 1 and 3 to 23 are added.
void UpgradeTypeComparator::FillList() {
    for (UpgradeType type : AllUpgradeTypes())
        if (!Find(type)) UpgradeTypes.push_back({type, DataType::Int, ""});
    std::stable_sort(UpgradeTypes.begin(), UpgradeTypes.end(),
                     [](const auto& a, const auto& b) { return a.UpgradeType < b.UpgradeType; });
}

// The pointer leads into UpgradeTypes and does not survive FillList, which can grow and reorder
// the list.
const UpgradeTypeComparatorContainer* UpgradeTypeComparator::Find(UpgradeType type) const {
    for (auto& row : UpgradeTypes)
        if (row.UpgradeType == type) return &row;
    return nullptr;
}

// Goes through all rows, unlike Find, so that a duplicate is reported and not hidden behind the
// first match.
const UpgradeTypeComparatorContainer& UpgradeTypeComparator::Single(UpgradeType type) const {
    const UpgradeTypeComparatorContainer* found = nullptr;
    for (auto& row : UpgradeTypes) {
        if (row.UpgradeType != type) continue;
        if (found) throw std::out_of_range("statistic kind " + std::to_string(static_cast<int>(type)) +
                                           " is listed twice in the registry");
        found = &row;
    }
    if (!found)
        throw std::out_of_range("statistic kind " + std::to_string(static_cast<int>(type)) + " is not in the registry");
    return *found;
}

void UpgradeTypeComparator::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("UpgradeTypes", UpgradeTypes);
}

void UpgradeTypeComparator::OnLoaded() {
    for (size_t i = 0; i < UpgradeTypes.size(); ++i) {
        const auto& row = UpgradeTypes[i];
        const std::string field = "UpgradeTypes[" + std::to_string(i) + "]";
        if (!IsKnown(row.UpgradeType))
            RejectData(_file, field, "unknown statistic kind " + std::to_string(static_cast<int>(row.UpgradeType)));
        // The enum can hold a number outside its members, and such a kind would be placed in
        // neither statistic list.
        if (row.DataType != DataType::Int && row.DataType != DataType::Float)
            RejectData(_file, field + ".DataType", "must be 0 (Int) or 1 (Float)");
        // Compares with earlier rows only, so the later of two equal rows is the one named: rows 1
        // and 3 give UpgradeTypes[3].
        for (size_t j = 0; j < i; ++j)
            if (UpgradeTypes[j].UpgradeType == row.UpgradeType)
                RejectData(_file, field, "statistic kind " + std::to_string(static_cast<int>(row.UpgradeType)) +
                                             " already has a row");
    }
    // Last, because sorting earlier would shift the rows and the messages would give indices that
    // do not match the asset.
    FillList();
}

}  // namespace Infrastructure::StaticData
