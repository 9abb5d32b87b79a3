// A skill that throws a salvo on every cooldown: the first one lobbed at the nearest enemy (or
// blind, at a random point around the hero, when there is none), the rest thrown by it one by
// one. Bottles and grenades are its two kinds.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include "Scripts/Skills/AimingSkill.h"
#include "Scripts/Skills/ThrownSphere.h"

namespace Skills {

class ThrowingSkill : public AimingSkill {
public:
    using InjectBase = AimingSkill;

    // How far a blind throw goes: the run's first, then every later one.
    static constexpr float FirstBlindMin = 6.f;
    static constexpr float FirstBlindMax = 8.f;
    static constexpr float BlindMin = 4.f;
    static constexpr float BlindMax = 6.f;

    // Always true: the cooldown runs while the salvo is in the air. The run's first salvo waits
    // a moment, so that the values exist when it leaves.
    bool ActivateSkill() override;
    void UpdateStats() override;

    float CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
    float CurrentBaseRadius() const { return ScaledByLevel(UpgradeType::SkillRadius); }
    float CurrentBaseThrowDelay() const { return ScaledByLevel(UpgradeType::AttackDelay); }
    int CurrentBaseAmount() const { return AddedByLevel(UpgradeType::ProjectilesCount); }

    const ThrowValues& values() const { return _values; }
    int amount() const { return _amount; }
    // The last salvo's aim.
    engine::Vec3 target() const { return _target; }
    ThrownSphere* sphere() const { return _sphere.get(); }

    void VisitFields(engine::FieldReader& fields) override;

protected:
    bool FollowsAttackStrength() const override { return true; }

    engine::TemplateRef _spherePrefab;
    ThrowValues _values;

private:
    engine::Routine FirstThrow();
    void ThrowSalvo(float blindMin, float blindMax);

    float _firstTimeStart = 0.1f;
    int _amount = 0;
    engine::Vec3 _target{0.f};
    float _blindRange = 0.f;
    engine::Handle<ThrownSphere> _sphere;
};

}  // namespace Skills
