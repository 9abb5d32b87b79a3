// An enemy's attack: its kind, reach and strength, and the entity entry the combat world's
// attack systems read. Started by the range watcher, played through the body's animations.
#pragma once

#include "ecs/Entity.h"
#include <memory>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include "Scripts/Ecs/Helper/SimplePool.h"
#include "Scripts/Enemy/Attack/AttackType.h"

namespace engine {
class Transform;
}
namespace Enemy {
class EntityHolder;
class EnemyAnimations;
}  // namespace Enemy
namespace Projectilles {
class EffectProjectile;
}

namespace Enemy::Attack {

class EnemyDroneBullet;

class EnemyAttack : public engine::Component {
public:
    // The strength of this body's attacks from now on, written to its entity with the reach.
    void SetAttack(float attackStrength);
    // The start of an attack: the body enters its attack state.
    void StartAttack();
    // The moment an attack lands (the clip's DealDamage event): a melee swing is marked as landed,
    // a shot or a grenade is launched at the hero.
    void TryDealDamage();
    // Ends a thrown attack after its delay, the body having kept moving.
    engine::Routine DelayedAttackEnd();

    AttackType attackType() const { return _attackType; }
    float attackRange() const { return _attackRange; }
    float attackStrength() const { return _attackStrength; }
    Projectilles::EffectProjectile* effect() const { return _effectSettings.get(); }
    Ecs::Helper::SimplePool<EnemyDroneBullet>* droneBulletPool() const { return _droneBulletPool.get(); }

    EnemyAttack();
    ~EnemyAttack() override;

    void OnCreate() override;
    void VisitFields(engine::FieldReader& fields) override;

private:
    ecs::Entity Entity() const;
    void OnEffectHit(engine::Transform& hit) const;

    AttackType _attackType = AttackType::Simple;
    float _attackRange = 0.5f;
    float _attackDelay = 1.f;
    engine::Handle<Projectilles::EffectProjectile> _effectSettings;
    engine::Handle<engine::Transform> _effectParent;
    engine::TemplateRef _droneBullet;
    std::unique_ptr<Ecs::Helper::SimplePool<EnemyDroneBullet>> _droneBulletPool;
    float _attackStrength = 0.f;
    engine::Handle<EntityHolder> _entityHolder;
    engine::Handle<EnemyAnimations> _enemyAnimations;
};

}  // namespace Enemy::Attack
