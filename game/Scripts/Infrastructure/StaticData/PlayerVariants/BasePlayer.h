// The base statistics shared by every hero, in absolute units (hit points, seconds, metres,
// counts); hero variants and skills scale or add to them.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeContainers.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeTypeComparator.h"
#include "engine/Fields.h"

namespace Infrastructure::StaticData {

class BasePlayer {
public:
    std::vector<UpgradeFloatContainer> UpgradeFloatContainers;
    std::vector<UpgradeIntContainer> UpgradeIntContainers;

    // The value of the one entry of a kind; std::out_of_range when there is none or several.
    float GetFloat(UpgradeType upgradeType) const;
    int GetInt(UpgradeType upgradeType) const;

    // Normalises both lists against the registry.
    void Refresh(const UpgradeTypeComparator& upgradeTypeComparator);

    void VisitFields(engine::FieldReader& f);
    void OnLoaded();  // loads the registry by path, refuses unknown kinds, then Refresh

private:
    const UpgradeTypeComparator* _upgradeTypeComparator = nullptr;
    std::string _file;
};

}  // namespace Infrastructure::StaticData
