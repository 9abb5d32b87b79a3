// One boss: its body, base values and attack patterns, and its values for a game level.
#pragma once

#include <string>
#include <vector>

#include "Scripts/Infrastructure/StaticData/Boss/BossSkill.h"
#include "engine/Fields.h"
#include "engine/Resources.h"  // resolves the asset references read in VisitFields

namespace Infrastructure::StaticData {

class BossVariant {
public:
    struct Parametres {
        int Health = 0;
        float Speed = 0;
        float Attack = 0;
    };

    std::string BossPrefab;  // resource path of the boss body's template
    float AttackStrength = 0;
    float Health = 0;
    float Speed = 0;
    std::vector<engine::AssetRef<BossSkill>> Skills;  // used in this order

    // p = modificator^level in single precision: health p x Health toward zero (clamped to the
    // int range), speed unchanged, attack p x AttackStrength.
    Parametres GetParametres(int level, float bossLevelModificator) const;

    void VisitFields(engine::FieldReader& f);
    // The health bar divides by the boss's health, so it must be at least 1.
    void OnLoaded();

private:
    // The skill's template exists and its behaviour gets the counts it needs.
    void CheckSkill(const BossSkill& skill, const std::string& skillPath) const;
    std::string _file;
};

}  // namespace Infrastructure::StaticData
