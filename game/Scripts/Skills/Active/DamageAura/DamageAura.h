// The damage aura: a sphere shown around the hero and, on the hero's entity, the aura's damage,
// radius and tick that the combat world's aura system hits with. It has no cooldown of its own.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/Skill.h"

namespace engine {
class Transform;
}
namespace Infrastructure::Factories {
class PlayerFactory;
}

namespace Skills::Active {

class DamageAura : public Skill {
public:
    using InjectBase = Skill;

    // The damage reaches this share of the shown sphere's scale.
    static constexpr float DamageRadiusShare = 0.5f;

    void Construct(Infrastructure::Factories::PlayerFactory& playerFactory);

    void Activate() override;
    void Deactivate() override {}
    // Puts the values on the sphere and the hero's entity.
    void InternalUpgrade() override;
    void UpdateStats();

    float dotDamage() const { return _dotDamage; }
    float radius() const { return _radius; }
    float dotCooldown() const { return _dotCooldown; }
    engine::Transform* sphere() const { return _sphere.get(); }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _damageAuraPrefab;
    engine::Handle<engine::Transform> _sphere;
    float _dotDamage = 0.f;
    float _radius = 0.f;
    float _dotCooldown = 0.f;
    Infrastructure::Factories::PlayerFactory* _playerFactory = nullptr;
};

}  // namespace Skills::Active
