/*
 * Loads a boss, checks it and scales its values per level. VisitFields records the file name that
 * OnLoaded needs for its errors, and OnLoaded passes each skill to CheckSkill, which compares
 * projectile counts with the minimums in BossSkillRules.
 */
#include "Scripts/Infrastructure/StaticData/Boss/BossVariant.h"

#include <cmath>

#include "Scripts/Infrastructure/StaticData/Boss/BossSkillRules.h"
#include "Scripts/Infrastructure/StaticData/DataError.h"
#include "Scripts/Infrastructure/StaticData/SafeMath.h"

namespace Infrastructure::StaticData {

BossVariant::Parametres BossVariant::GetParametres(int level, float bossLevelModificator) const {
    // With a modificator of 1.5 and level 2, p is 2.25: Health 101 gives 227.25, cut to 227, and
    // AttackStrength 10 gives 22.5. Level 0 gives the base values.
    const float p = static_cast<float>(std::pow(static_cast<double>(bossLevelModificator), static_cast<double>(level)));
    return {TruncateToInt(static_cast<double>(p * Health)), Speed, p * AttackStrength};
}

void BossVariant::VisitFields(engine::FieldReader& f) {
    _file = f.file();
    f("BossPrefab", BossPrefab)("AttackStrength", AttackStrength)("Health", Health)("Speed", Speed)("Skills", Skills);
}

void BossVariant::OnLoaded() {
    // Written as a negation so that NaN is rejected too.
    if (!(Health >= 1)) RejectData(_file, "Health", "must be at least 1");
    for (size_t i = 0; i < Skills.size(); ++i) {
        // Must precede the dereference on the next step; an empty list passes.
        if (!Skills[i]) RejectData(_file, "Skills[" + std::to_string(i) + "]", "names no boss skill");
        CheckSkill(*Skills[i], Skills[i].path);
    }
}

void BossVariant::CheckSkill(const BossSkill& skill, const std::string& skillPath) const {
    engine::Resources& resources = engine::Resources::Shared();
    // Passes the skill's own file, so a missing template is reported against the skill rather than
    // the boss.
    const engine::Json& root = RequireTemplate(resources.FileOf(skillPath).string(), "SkillPrefab", skill.SkillPrefab).root;
    if (!root.contains("components")) return;
    for (const engine::Json& component : root["components"]) {
        const int minimum = BossSkillRules::MinimumProjectiles(component.value("type", std::string()));
        if (minimum <= 0) continue;
        // A record on the template itself is the one the behaviour uses.
        std::string recordPath = skillPath;
        int count = skill.ProjectileCount;
        // The component's record replaces both count and path. With a minimum of 3, a listed skill
        // with 5 still fails if this record has 2, and the error names this record.
        if (component.contains("BossSkill") && component["BossSkill"].is_string()) {
            recordPath = component["BossSkill"].get<std::string>();
            count = resources.Load<BossSkill>(recordPath).ProjectileCount;
        }
        if (count < minimum)
            RejectData(recordPath, "ProjectileCount",
                       "must be at least " + std::to_string(minimum) + " for " + component.value("type", std::string()) +
                           " (boss " + _file + ")");
    }
}

}  // namespace Infrastructure::StaticData
