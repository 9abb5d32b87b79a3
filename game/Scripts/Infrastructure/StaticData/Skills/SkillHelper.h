// The upgrade lines of a skill at a level: for each of its kinds the value now and the change
// the next level brings, as the choice cards show them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/BasePlayer.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillShortInfo.h"

namespace Infrastructure::StaticData {

class SkillData;

class SkillHelper {
public:
    // One line per kind of the skill, in the kind set's order, leaving out kinds that the next
    // level does not change. Reads the base hero for values shown from the base value.
    static std::vector<SkillShortInfo> GetSkillUpgradeInfo(const SkillData& skillData, int level,
                                                           const UpgradeTypeComparator& upgradeTypeComparator);

    static std::optional<SkillShortInfo> GetFloatShortInfo(const SkillData& skillData, UpgradeType upgradeType,
                                                           int level, const std::string& name,
                                                           const BasePlayer& basePlayer);
    static std::optional<SkillShortInfo> GetIntShortInfo(const SkillData& skillData, UpgradeType upgradeType,
                                                         int level, const std::string& name);

    // No decimals above 10, at most one above 1, at most two otherwise; "." separates decimals,
    // trailing zeros are dropped and halves round away from zero on the value's first seven
    // significant digits (0.125 gives "0.13", 12.5 gives "13").
    static std::string ProcessFloatToText(float value);
};

}  // namespace Infrastructure::StaticData
