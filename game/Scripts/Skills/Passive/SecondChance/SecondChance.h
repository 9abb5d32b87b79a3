// The passive skill that saves the hero once: the lethal hit is ignored, the hero comes back at
// half the maximal hit points, a shock sphere stuns and throws back the creeps around, and the
// skill removes itself.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"

#include "Scripts/Skills/Skill.h"

namespace engine {
class ParticleSystem;
class SceneObject;
}  // namespace engine
namespace Infrastructure::Factories {
class PlayerFactory;
}
namespace Player {
class PlayerHealth;
}

namespace Skills::Passive {

class SecondChanceSphere;

class SecondChance : public Skill {
public:
    using InjectBase = Skill;

    void Construct(Infrastructure::Factories::PlayerFactory& playerFactory,
                   Infrastructure::Services::PlayerStatsService& playerStatsService,
                   Infrastructure::Services::Skills::SkillHolderService& skillHolderService);

    // Registers with the hero's health among the skill's parents (a copy carried elsewhere
    // saves nobody).
    void Activate() override;
    // The level changes nothing.
    void InternalUpgrade() override {}
    void Deactivate() override {}

    // Called by the hero's health instead of applying the lethal hit.
    virtual void Resurrect();

    SecondChanceSphere* sphere() const { return _sphere.get(); }
    float explosionRadius() const { return _explosionRadius; }
    float explosionPoundPower() const { return _explosionPoundPower; }

    void VisitFields(engine::FieldReader& fields) override;

private:
    engine::TemplateRef _chanceSpherePrefab;
    engine::Handle<SecondChanceSphere> _sphere;
    engine::Handle<engine::ParticleSystem> _resEffect;
    engine::Handle<engine::SceneObject> _nimbus;
    float _explosionRadius = 6.f;
    float _explosionPoundPower = 220.f;
    Infrastructure::Services::PlayerStatsService* _playerStatsService = nullptr;
    Infrastructure::Factories::PlayerFactory* _playerFactory = nullptr;
    Infrastructure::Services::Skills::SkillHolderService* _skillHolderService = nullptr;
    engine::Handle<Player::PlayerHealth> _playerHealth;
};

}  // namespace Skills::Passive
