/*
 * Runs a boss body from set-up to halt by driving its neighbouring components and its ECS entity.
 * SetParametres writes health, damage and speed and subscribes to the health, StartBoss launches
 * the pattern routine and adds the Active flag, and StopMoving takes both away again, called
 * directly or by that subscription. The public methods that use the cached handles go through
 * Cache first, so they do not depend on OnCreate having run.
 */
#include "Scripts/Boss/BossBehaviour.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "rx/Disposable.h"

#include "Scripts/Boss/BossAbilities.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Enemy/Attack/EnemyAttack.h"
#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"

namespace Boss {

ENGINE_REGISTER_COMPONENT(BossBehaviour, "BossBehaviour");

void BossBehaviour::OnCreate() { Cache(); }

void BossBehaviour::Cache() {
    // The lookups run once per body, so a component added afterwards is not picked up.
    if (_cached) return;
    _cached = true;
    _bossAbilities = engine::Handle<BossAbilities>(GetComponent<BossAbilities>());
    _enemyHealth = engine::Handle<Enemy::EnemyHealth>(GetComponent<Enemy::EnemyHealth>());
    _effectsHolder = engine::Handle<Enemy::EffectsHolder>(GetComponent<Enemy::EffectsHolder>());
    _entityHolder = engine::Handle<Enemy::EntityHolder>(GetComponent<Enemy::EntityHolder>());
    _enemyAttack = engine::Handle<Enemy::Attack::EnemyAttack>(
        object().GetComponentInChildren<Enemy::Attack::EnemyAttack>(true));
}

ecs::Entity BossBehaviour::Entity() const {
    const Enemy::EntityHolder* holder = _entityHolder.get();
    // An empty holder handle gives a default-constructed entity instead of a null dereference.
    return holder != nullptr ? holder->EcsEntity : ecs::Entity{};
}

void BossBehaviour::SetParametres(int hp, float speed, float attack) {
    Cache();
    Enemy::EnemyHealth& health = *_enemyHealth;
    health.Health = static_cast<float>(hp);
    BossAbilities& abilities = *_bossAbilities;
    abilities.AttackDamage = attack;
    if (Enemy::Attack::EnemyAttack* enemyAttack = _enemyAttack.get()) enemyAttack->SetAttack(attack);
    // The damage is already in place here, so Initialize can read the scaled value.
    abilities.Initialize();
    Ecs::EcsStartup::World().Get<Ecs::Movement::SpeedComponent>(Entity()).Speed = speed;
    // The health publishes changes only, so a dead boss is halted once.
    health.Health
        .Subscribe([this](float value) {
            // The test takes in values below zero as well: a health of -10 halts the boss just as
            // 0 does.
            if (value <= 0.f) StopMoving();
        })
        .AddTo(*this, engine::Lifetime::UntilDestroyed);
}

void BossBehaviour::StartBoss() {
    Cache();
    // The routine is started on the abilities component, not on this one, because StopMoving ends
    // it through that component's StopAllRoutines.
    _bossAbilities->StartRoutine(_bossAbilities->SkillRotator());
    if (Enemy::EffectsHolder* effects = _effectsHolder.get()) effects->ShouldCollectEffects = true;
    if (Enemy::Attack::EnemyAttack* enemyAttack = _enemyAttack.get()) enemyAttack->SetEnabled(true);
    // Get is called for its side effect of adding the flag; StopMoving removes it with Del.
    Ecs::EcsStartup::World().Get<Ecs::Flags::Active>(Entity());
}

void BossBehaviour::StopMoving() {
    Cache();
    if (BossAbilities* abilities = _bossAbilities.get()) {
        // The routines stop before Clear further down, so no running pattern can add to what is
        // being cleared.
        abilities->StopAllRoutines();
    }
    if (Enemy::EffectsHolder* effects = _effectsHolder.get()) {
        effects->ShouldCollectEffects = false;
        effects->Clean();
    }
    if (BossAbilities* abilities = _bossAbilities.get()) abilities->Clear();
    if (Enemy::Attack::EnemyAttack* enemyAttack = _enemyAttack.get()) {
        enemyAttack->SetEnabled(false);
        enemyAttack->StopAllRoutines();
    }
    // The world may already be gone when a halt arrives, so it is asked for only if it exists.
    if (Ecs::EcsStartup::HasWorld()) Ecs::EcsStartup::World().Del<Ecs::Flags::Active>(Entity());
}

void BossBehaviour::GetBombed() {
    Cache();
    // Runs on this component, so the StopAllRoutines calls in StopMoving, which target the
    // abilities and the attack, do not cut the kill short.
    StartRoutine(_enemyHealth->BombKill());
}

engine::Transform& BossBehaviour::Transform() { return transform(); }

Enemy::EnemyHealth& BossBehaviour::GetEnemyHealth() {
    Cache();
    return *_enemyHealth;
}

}  // namespace Boss
