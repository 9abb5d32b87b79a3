// The registry of statistic kinds: for every kind whether its values are whole numbers or
// fractions, and its display name. The single authority on which list a kind belongs to.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeType.h"
#include "engine/Fields.h"

namespace Infrastructure::StaticData {

struct UpgradeTypeComparatorContainer {
    Infrastructure::StaticData::UpgradeType UpgradeType = Infrastructure::StaticData::UpgradeType::AttackStrength;
    Infrastructure::StaticData::DataType DataType = Infrastructure::StaticData::DataType::Int;
    std::string Name;

    void VisitFields(engine::FieldReader& f) { f("UpgradeType", UpgradeType)("DataType", DataType)("Name", Name); }
};

class UpgradeTypeComparator {
public:
    std::vector<UpgradeTypeComparatorContainer> UpgradeTypes;

    // Adds a row (whole numbers, no name) for every kind without one and orders rows by kind.
    void FillList();

    // The row of a kind, or null when the registry has none.
    const UpgradeTypeComparatorContainer* Find(UpgradeType type) const;
    // The single row of a kind; std::out_of_range when there is none or more than one.
    const UpgradeTypeComparatorContainer& Single(UpgradeType type) const;

    void VisitFields(engine::FieldReader& f);
    // Normalises on load; rows of unknown kinds and a kind listed twice are load errors.
    void OnLoaded();

private:
    std::string _file;
};

}  // namespace Infrastructure::StaticData
