// The shock wave skill: on every cooldown a wave around the hero that damages and throws back
// what it meets while it grows.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/Periodical.h"

namespace Skills::Active {

class PoundingSphere;

class Pounding : public Periodical {
public:
    using InjectBase = Periodical;

    void Activate() override;
    bool ActivateSkill() override;
    void InternalUpgrade() override {}
    void UpdateStats();

    float CurrentBaseDamage() const { return ScaledByLevel(UpgradeType::AttackStrength); }
    float CurrentBaseRadius() const { return ScaledByLevel(UpgradeType::SkillRadius); }
    float CurrentBasePushPower() const { return ScaledByLevel(UpgradeType::PushPower); }

    float damage() const { return _damage; }
    float radius() const { return _radius; }
    float poundPower() const { return _poundPower; }
    PoundingSphere* sphere() const { return _sphere.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _poundingPrefab;
    engine::Handle<PoundingSphere> _sphere;
    float _damage = 0.f;
    float _radius = 0.f;
    float _poundPower = 0.f;
};

}  // namespace Skills::Active
