// A periodical skill that sets off blasts: their damage, radius and pound power are the hero's
// attack strength, skill radius and push power scaled by the skill's level, recomputed at the
// holder's skill event, so a change of a statistic alone reaches them at the next skill change.
#pragma once

#include "Scripts/Skills/StatPeriodical.h"

namespace Skills {

class BlastSkill : public StatPeriodical {
public:
    using InjectBase = StatPeriodical;

    void UpdateStats() override {
        _damage = CurrentBaseDamage();
        _radius = CurrentBaseRadius();
        _poundPower = CurrentBasePushPower();
    }

    float CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
    float CurrentBaseRadius() const { return ScaledByLevel(UpgradeType::SkillRadius); }
    float CurrentBasePushPower() const { return ScaledByLevel(UpgradeType::PushPower); }

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float poundPower() const { return _poundPower; }

protected:
    float _damage = 0.f;
    float _radius = 0.f;
    float _poundPower = 0.f;
};

}  // namespace Skills
