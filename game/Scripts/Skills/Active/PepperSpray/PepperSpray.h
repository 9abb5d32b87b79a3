// The pepper skill: on every cooldown a cloud where the hero stands, which stays there and
// poisons the enemies that walk in.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/Periodical.h"

namespace Infrastructure::Services {
class ParentService;
}

namespace Skills::Active {

class PepperSphere;

class PepperSpray : public Periodical {
public:
    using InjectBase = Periodical;

    void Construct(Infrastructure::Services::ParentService& parentService);

    void Activate() override;
    void Deactivate() override {}
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();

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
