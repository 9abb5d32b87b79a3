// An enemy's attack: its kind, reach and strength, and the entity entry the combat world's
// attack systems read. Started by the range watcher, played through the body's animations.
#pragma once

#include "ecs/Entity.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Enemy/Attack/AttackType.h"

namespace Enemy {
class EntityHolder;
class EnemyAnimations;
}  // namespace Enemy

namespace Enemy::Attack {

class EnemyAttack : public engine::Component {
public:
    // The strength of this body's attacks from now on, written to its entity with the reach.
    void SetAttack(float attackStrength);
    // The start of an attack: the body enters its attack state.
    void StartAttack();
    // The moment an attack lands (the clip's DealDamage event).
    void TryDealDamage();
    // Ends a thrown attack after its delay, the body having kept moving.
    engine::Routine DelayedAttackEnd();

    AttackType attackType() const { return _attackType; }
    float attackRange() const { return _attackRange; }
    float attackStrength() const { return _attackStrength; }

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    ecs::Entity Entity() const;

    AttackType _attackType = AttackType::Simple;
    float _attackRange = 0.5f;
    float _attackDelay = 1.f;
    float _attackStrength = 0.f;
    engine::Handle<EntityHolder> _entityHolder;
    engine::Handle<EnemyAnimations> _enemyAnimations;
};

}  // namespace Enemy::Attack
