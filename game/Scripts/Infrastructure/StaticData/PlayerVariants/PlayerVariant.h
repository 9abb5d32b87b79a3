// The static data of one hero variant: its body, price, statistics relative to the base hero,
// start skills, skill slots and the identifier under which saved progress records it.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/BasePlayer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeContainers.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeTypeComparator.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "engine/Fields.h"
#include "engine/Resources.h"  // resolves the asset references read in VisitFields

namespace Infrastructure::StaticData {

struct PriceProperties {
    std::string OpenIcon;   // sprite shown when the variant is owned
    std::string CloseIcon;  // sprite shown while it is not
    int Price = 0;          // coins; 0 means owned from the start
    std::string Description;
    bool IsDefault = false;  // the first variant with it is chosen when the saved choice names none

    void VisitFields(engine::FieldReader& f) {
        f("OpenIcon", OpenIcon)("CloseIcon", CloseIcon)("Price", Price)("Description", Description)(
            "IsDefault", IsDefault);
    }
};

class PlayerVariant {
public:
    std::string PlayerModel;  // resource path of the hero body's template
    PriceProperties Price;
    std::string TrophyImage;
    std::vector<UpgradeFloatContainer> UpgradeFloatContainers;  // percentages of the base value
    std::vector<UpgradeIntContainer> UpgradeIntContainers;      // additions to the base value
    std::vector<engine::AssetRef<SkillData>> StartSkills;
    int ActiveSkillSlots = 0;
    int PassiveSkillSlots = 0;
    std::string UniqueId;

    // Normalises both lists like the base hero's, then writes the editor labels.
    void Refresh(const UpgradeTypeComparator& upgradeTypeComparator, const BasePlayer& basePlayer);
    // A new identifier derived from the asset's resource path and an attempt number, so a variant
    // shipped without one keeps the same identifier on every launch.
    void GenerateUniqueId(int attempt = 0);
    // Replaces the identifier while a variant loaded earlier already holds it.
    void CheckOnUniqueness();

    const std::string& ResourcePath() const { return _resourcePath; }

    void VisitFields(engine::FieldReader& f);
    void OnLoaded();

private:
    const UpgradeTypeComparator* _upgradeTypeComparator = nullptr;
    const BasePlayer* _testBasePlayer = nullptr;
    std::string _file;
    std::string _resourcePath;
};

}  // namespace Infrastructure::StaticData
