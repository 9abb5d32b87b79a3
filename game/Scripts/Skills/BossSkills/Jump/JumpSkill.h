// The boss leaps to a point within 1.5 units of the hero, hurting what it touches in the air;
// its steering stops for the leap and comes back when it lands.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace physics {
class Collider;
}
namespace Enemy {
class EnemyAnimations;
class EntityHolder;
}  // namespace Enemy

namespace Skills::BossSkills::Jump {

class JumpSkill : public BossSkillBehaviour {
public:
    static constexpr float Spread = 1.5f;
    static constexpr float SecondsPerUnit = 0.125f;
    static constexpr float HeightPerUnit = 0.5f;

    void Jump();
    engine::Routine Activate() override;

    void OnCreate() override;
    void OnTriggerEnter(engine::Component& other) override;
    void VisitFields(engine::FieldReader& fields) override;

    bool inTheAir() const { return _inTheAir; }

private:
    void Land();

    float _jumpSpeed = 0.5f;
    engine::Handle<physics::Collider> _collider;
    engine::Handle<engine::Transform> _boss;
    engine::Handle<Enemy::EnemyAnimations> _enemyAnimations;
    engine::Handle<Enemy::EntityHolder> _entityHolder;
    engine::Vec3 _jumpDestination{0.f};
    float _jumpHeight = 6.5f;
    float _damage = 0.f;
    bool _inTheAir = false;
};

}  // namespace Skills::BossSkills::Jump
