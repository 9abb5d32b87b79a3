#include "Scripts/Enemy/Attack/EnemyAttack.h"

#include <stdexcept>
#include <string>

#include "engine/Fields.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"

#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Enemy/Attack/EnemyDroneBullet.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Player/AttackCollector.h"
#include "Scripts/Projectilles/EffectProjectile.h"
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

// The point of the hero enemy attacks aim at; null while there is no hero.
engine::Transform* HeroAttackCollector() {
    ecs::World& world = Ecs::EcsStartup::World();
    ecs::Filter& heroes = world.Filter<ecs::Inc<Ecs::Movement::TransformComponent, Ecs::Flags::PlayerFlag>>();
    if (heroes.IsEmpty()) return nullptr;
    engine::Transform* hero = world.Get<Ecs::Movement::TransformComponent>(heroes.First()).Transform.get();
    if (hero == nullptr) return nullptr;
    if (auto* collector = hero->object().GetComponentInChildren<Player::AttackCollector>(true))
        return &collector->transform();
    return hero;
}

constexpr int DroneBulletPoolSize = 2;

}  // namespace

EnemyAttack::EnemyAttack() = default;
EnemyAttack::~EnemyAttack() = default;

void EnemyAttack::VisitFields(engine::FieldReader& fields) {
    fields("_attackType", _attackType)("_attackRange", _attackRange)("_effectSettings", _effectSettings)(
        "_effectParent", _effectParent)("_droneBullet", _droneBullet)("_attackDelay", _attackDelay);
    const int type = static_cast<int>(_attackType);
    if (type < static_cast<int>(AttackType::Simple) || type > static_cast<int>(AttackType::DistanceOnMove))
        fields.Fail("_attackType", "expected 0 (simple), 1 (distance) or 2 (distance on move)");
    if (_attackType == AttackType::Distance && !_effectSettings)
        fields.Fail("_effectSettings", "a distance attack needs the shot it fires");
    if (_attackType == AttackType::DistanceOnMove && !_droneBullet)
        fields.Fail("_droneBullet", "an attack on the move needs the grenade it throws");
}

void EnemyAttack::OnCreate() {
    // On the body's root or on a child of it.
    _entityHolder = engine::Handle<EntityHolder>(object().GetComponentInParent<EntityHolder>());
    _enemyAnimations = engine::Handle<EnemyAnimations>(object().GetComponentInParent<EnemyAnimations>());
    switch (_attackType) {
        case AttackType::Simple:
            return;
        case AttackType::Distance:
            if (Projectilles::EffectProjectile* effect = _effectSettings.get()) {
                // Flies in world space from now on, whatever the body does.
                effect->transform().SetParent(nullptr, true);
                effect->OnCollision = [self = engine::Handle<EnemyAttack>(this)](engine::Transform& hit) {
                    if (const EnemyAttack* attack = self.get()) attack->OnEffectHit(hit);
                };
            }
            return;
        case AttackType::DistanceOnMove:
            _droneBulletPool = std::make_unique<Ecs::Helper::SimplePool<EnemyDroneBullet>>(*_droneBullet.value, nullptr,
                                                                                          DroneBulletPoolSize);
            return;
    }
    ThrowType(_attackType);
}

void EnemyAttack::OnEffectHit(engine::Transform& hit) const {
    if (auto* damageable = hit.object().GetComponent<Interfaces::IDamageable>()) damageable->TakeDamage(_attackStrength);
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
        case AttackType::Distance: {
            engine::Transform* target = HeroAttackCollector();
            Projectilles::EffectProjectile* effect = _effectSettings.get();
            if (target == nullptr || effect == nullptr) return;
            const engine::Transform& from = _effectParent ? *_effectParent.get() : transform();
            effect->transform().SetPosition(from.position());
            effect->transform().SetRotation(from.rotation());
            effect->Target = engine::Handle<engine::SceneObject>(&target->object());
            // A shot still in flight starts over from the muzzle.
            effect->object().SetActive(false);
            effect->object().SetActive(true);
            return;
        }
        case AttackType::DistanceOnMove: {
            engine::Transform* target = HeroAttackCollector();
            if (target == nullptr || _droneBulletPool == nullptr) return;
            EnemyDroneBullet& grenade = _droneBulletPool->Get(transform().position());
            grenade.SetMissileParameters(_attackStrength, target->position(), *_droneBulletPool);
            return;
        }
    }
    ThrowType(_attackType);
}

ecs::Entity EnemyAttack::Entity() const {
    const EntityHolder* holder = _entityHolder.get();
    return holder != nullptr ? holder->EcsEntity : ecs::Entity{};
}

}  // namespace Enemy::Attack
