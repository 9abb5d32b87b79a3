// The bridge from an enemy body to its animator: the triggers the combat world sets and the
// animation events the clips raise, and the animator entry on the body's entity.
#pragma once

#include "ecs/Entity.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Ecs/Common/IComponentAdder.h"
#include "Scripts/Enemy/AnimationType.h"

namespace engine {
class Animator;
}
namespace Enemy::Attack {
class EnemyAttack;
}

namespace Enemy {

class EntityHolder;

class EnemyAnimations : public engine::Component, public Ecs::Common::IComponentAdder {
public:
    // Animator triggers.
    static constexpr const char* Attack = "Attack";
    static constexpr const char* Hit = "Hit";  // never set: no clip is played for hits
    static constexpr const char* Death = "Death";
    static constexpr const char* Jump = "Jump";
    // How long an attack holds the body when its clip never says it ended.
    static constexpr float AttackFallbackSeconds = 2.f;

    void AddComponents(ecs::Entity entity) override;
    // The attack trigger, with a fallback that ends the attack state after 2 s.
    void AttackAnimation();
    // The jump trigger; the body does not move for `duration` seconds of game time.
    void DoJump(float duration);

    // Animation events of the clips.
    void DealDamage();
    void AttackEnded();
    void HitEnd();
    void HitAnimation() {}
    void AllowMovement() {}

    AnimationType animationType() const { return _currentAnimationType; }

    void OnCreate() override;
    void OnEnable() override;
    void OnAnimationEvent(std::string_view name) override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    ecs::Entity Entity() const;
    engine::Routine AttackFallback();
    engine::Routine JumpRoutine(float duration);

    AnimationType _currentAnimationType = AnimationType::Standart;
    engine::Handle<engine::Animator> _animator;
    engine::Handle<Attack::EnemyAttack> _enemyAttack;
    engine::Handle<EntityHolder> _entityHolder;
};

}  // namespace Enemy
