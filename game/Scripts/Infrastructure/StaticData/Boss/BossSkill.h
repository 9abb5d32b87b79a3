// One attack pattern of a boss as data: the template carrying its behaviour, the waits around
// it, the share of the boss's attack it deals and how many projectiles it fires.
#pragma once

#include <string>

#include "engine/Fields.h"

namespace Infrastructure::StaticData {

class BossSkill {
public:
    std::string SkillPrefab;  // resource path of the template carrying the pattern's behaviour
    float DelayBeforeSkill = 0;
    float DelayAfterSkill = 0;
    float AttackPercentage = 100;
    int ProjectileCount = 0;

    void VisitFields(engine::FieldReader& f) {
        f("SkillPrefab", SkillPrefab)("DelayBeforeSkill", DelayBeforeSkill)("DelayAfterSkill", DelayAfterSkill)(
            "AttackPercentage", AttackPercentage)("ProjectileCount", ProjectileCount);
    }
};

}  // namespace Infrastructure::StaticData
