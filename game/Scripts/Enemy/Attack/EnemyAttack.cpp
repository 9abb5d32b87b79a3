// An enemy's attack: its kind, reach and strength, and the entity entry the combat world's
// attack systems read. Started by the range watcher, played through the body's animations.
#include "Scripts/Enemy/Attack/EnemyAttack.h"

#include <stdexcept>
#include <string>

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Attack/Flags/AttackFlags.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Enemy/EnemyAnimations.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Enemy::Attack {

ENGINE_REGISTER_COMPONENT(EnemyAttack, "EnemyAttack");

namespace {

[[noreturn]] void ThrowType(AttackType type) {
    throw std::out_of_range("attack type " + std::to_string(static_cast<int>(type)) + " out of range");
}

}  // namespace

void EnemyAttack::VisitFields(engine::FieldReader& fields) {
    fields("_attackType", _attackType)("_attackRange", _attackRange)("_attackDelay", _attackDelay);
    const int type = static_cast<int>(_attackType);
    if (type < static_cast<int>(AttackType::Simple) || type > static_cast<int>(AttackType::DistanceOnMove))
        fields.Fail("_attackType", "expected 0 (simple), 1 (distance) or 2 (distance on move)");
}

void EnemyAttack::OnCreate() {
    // On the body's root or on a child of it.
    _entityHolder = engine::Handle<EntityHolder>(object().GetComponentInParent<EntityHolder>());
    _enemyAnimations = engine::Handle<EnemyAnimations>(object().GetComponentInParent<EnemyAnimations>());
}

void EnemyAttack::SetAttack(float attackStrength) {
    _attackStrength = attackStrength;
    auto& attack = Ecs::EcsStartup::World().Get<Ecs::Attack::AttackComponent>(Entity());
    attack.EnemyAttack = engine::Handle<EnemyAttack>(this);
    attack.AttackRange = _attackRange;
    attack.AttackStrength = attackStrength;
}

void EnemyAttack::StartAttack() {
    ecs::World& world = Ecs::EcsStartup::World();
    const ecs::Entity entity = Entity();
    world.Get<Ecs::Attack::InAttackState>(entity);
    switch (_attackType) {
        case AttackType::Simple:
        case AttackType::Distance:
            if (EnemyAnimations* animations = _enemyAnimations.get()) animations->AttackAnimation();
            world.Del<Ecs::Flags::Movable>(entity);
            return;
        case AttackType::DistanceOnMove:
            // Thrown without stopping.
            TryDealDamage();
            StartRoutine(DelayedAttackEnd());
            return;
    }
    ThrowType(_attackType);
}

engine::Routine EnemyAttack::DelayedAttackEnd() {
    co_await engine::WaitSeconds(_attackDelay);
    Ecs::EcsStartup::World().Del<Ecs::Attack::InAttackState>(Entity());
}

void EnemyAttack::TryDealDamage() {
    switch (_attackType) {
        case AttackType::Simple:
            Ecs::EcsStartup::World().Get<Ecs::Attack::Flags::AttackEndState>(Entity());
            return;
        case AttackType::Distance:
        case AttackType::DistanceOnMove:
            // Ranged launches (the effect projectile, the grenade) are not part of the body.
            return;
    }
    ThrowType(_attackType);
}

ecs::Entity EnemyAttack::Entity() const {
    const EntityHolder* holder = _entityHolder.get();
    return holder != nullptr ? holder->EcsEntity : ecs::Entity{};
}

}  // namespace Enemy::Attack
