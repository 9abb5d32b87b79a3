// The pepper skill: on every cooldown a cloud where the hero stands, which stays there and
// poisons the enemies that walk in.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/StatPeriodical.h"

namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class PepperSphere;

class PepperSpray : public StatPeriodical {
public:
    using InjectBase = StatPeriodical;

    void Construct(Infrastructure::Services::ParentService& parentService);

    void Deactivate() override {}
    // The first cloud goes off inside Activate with the template's values: size 0, no pepper.
    bool ActivateSkill() override;
    void UpdateStats() override;

    float CurrentBaseDotDamage() const { return ScaledByLevel(UpgradeType::AttackStrength, UpgradeType::DotAttackStrength); }
    float CurrentBaseRadius() const { return ScaledByLevel(UpgradeType::SkillRadius); }
    float CurrentBaseDotDuration() const { return ScaledByLevel(UpgradeType::DotDuration); }
    float CurrentBaseDotCooldown() const { return ScaledByLevel(UpgradeType::DotCooldown); }
    float CurrentBaseStunDuration() const { return ScaledByLevel(UpgradeType::StunDuration); }

    float dotDamage() const { return _dotDamage; }
    float radius() const { return _radius; }
    float dotDuration() const { return _dotDuration; }
    float dotCooldown() const { return _dotCooldown; }
    float stunDuration() const { return _stunDuration; }
    PepperSphere* sphere() const { return _sphere.get(); }

    void VisitFields(engine::FieldReader& fields) override;

protected:
    bool FollowsAttackStrength() const override { return true; }

private:
    engine::TemplateRef _pepperSpherePrefab;
    engine::Handle<PepperSphere> _sphere;
    float _dotDamage = 0.f;
    float _radius = 0.f;
    float _dotDuration = 0.f;
    float _dotCooldown = 0.f;
    float _stunDuration = 0.f;
    Infrastructure::Services::ParentService* _parentService = nullptr;
};

}  // namespace Skills::Active
