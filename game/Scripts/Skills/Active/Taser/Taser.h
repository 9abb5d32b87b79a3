// The chain lightning: on every cooldown, while an enemy exists, one spark from the hero that
// strikes from enemy to enemy.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/AimingSkill.h"


namespace Skills::Active {

class TaserStrike;

class Taser : public AimingSkill {
public:
    using InjectBase = AimingSkill;

    // False while no enemy exists. The first attempt comes inside Activate with the
    // template's values: a spark with no strikes.
    bool ActivateSkill() override;
    void UpdateStats() override;

    float CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
    float CurrentBaseRadius() const { return ScaledByLevel(UpgradeType::SkillRadius); }
    float CurrentBaseStunDuration() const { return ScaledByLevel(UpgradeType::StunDuration); }
    int CurrentBaseProjectiles() const { return AddedByLevel(UpgradeType::ProjectilesCount); }

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float stunDuration() const { return _stunDuration; }
    int strikesNumber() const { return _strikesNumber; }
    TaserStrike* strike() const { return _strike.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _taserStrikePrefab;
    engine::Handle<TaserStrike> _strike;
    float _damage = 0.f;
    float _radius = 0.f;
    float _stunDuration = 0.f;
    int _strikesNumber = 0;
};

}  // namespace Skills::Active
