// The bottles: on every cooldown a salvo of bottles that burst into burning areas.
#pragma once

#include "Scripts/Skills/ThrowingSkill.h"

namespace Skills::Active {

class MolotovCoctail : public Skills::ThrowingSkill {
public:
    using InjectBase = Skills::ThrowingSkill;

    void UpdateStats() override;

    float CurrentBaseDotDamage() const { return ScaledByLevel(UpgradeType::AttackStrength, UpgradeType::DotAttackStrength); }
    float CurrentBaseDotDuration() const { return ScaledByLevel(UpgradeType::DotDuration); }
    float CurrentBaseDotCooldown() const { return ScaledByLevel(UpgradeType::DotCooldown); }

    void VisitFields(engine::FieldReader& fields) override;
};

}  // namespace Skills::Active
