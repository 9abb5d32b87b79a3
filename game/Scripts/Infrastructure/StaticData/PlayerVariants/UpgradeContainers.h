// The two value records every statistic list is made of: one fractional or one whole-number
// value of one statistic kind. What the value means depends on the list that holds it.
#pragma once

#include <string>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeType.h"
#include "engine/Fields.h"

namespace Infrastructure::StaticData {

struct UpgradeFloatContainer {
    Infrastructure::StaticData::UpgradeType UpgradeType = Infrastructure::StaticData::UpgradeType::AttackStrength;
    float Value = 0;
    std::string Suffix;  // a label for the data editor only
    Infrastructure::StaticData::ShowType ShowType = Infrastructure::StaticData::ShowType::FromBaseValue;

    void VisitFields(engine::FieldReader& f) {
        f("UpgradeType", UpgradeType)("Value", Value)("Suffix", Suffix)("ShowType", ShowType);
    }
};

struct UpgradeIntContainer {
    Infrastructure::StaticData::UpgradeType UpgradeType = Infrastructure::StaticData::UpgradeType::AttackStrength;
    int Value = 0;
    std::string Suffix;

    void VisitFields(engine::FieldReader& f) { f("UpgradeType", UpgradeType)("Value", Value)("Suffix", Suffix); }
};

}  // namespace Infrastructure::StaticData
