/*
 * Takes one enemy body through repeated lives on component pointers that are looked up once and
 * then reused. Initialize arms a watch on the health, SetParametres then writes the values for
 * this life, and a health value at or below zero leads from the watch to Die, which hands the body
 * back to the pool. SetParametres and StopMoving reach the ECS world through EntityHolder, so the
 * entity has to be made before either is called.
 */
#include "Scripts/Enemy/Unit.h"

#include "di/Di.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "rx/Disposable.h"

#include "Scripts/Ecs/Common/IComponentAdder.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Enemy/Attack/EnemyAttack.h"
#include "Scripts/Enemy/EffectsHolder.h"
#include "Scripts/Enemy/EnemyAnimations.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnEnemyParametres.h"

namespace Enemy {

ENGINE_REGISTER_COMPONENT(Unit, "Unit");
[[maybe_unused]] static const bool kUnitInjectable = di::RegisterInjectable<Unit>();

void Unit::Construct(Infrastructure::Factories::EnemyFactory& enemyFactory,
                     Infrastructure::Services::EnemyDeath::EnemyDeathService& enemyDeathService,
                     Infrastructure::ObjectPools::EnemyPool& enemyPool) {
    _enemyFactory = &enemyFactory;
    _enemyDeathService = &enemyDeathService;
    _enemyPool = &enemyPool;
}

void Unit::OnCreate() { Cache(); }

void Unit::Cache() {
    // OnCreate, Initialize and GetEnemyHealth all come through here, so whichever runs first does
    // the lookups and the later calls return at once.
    if (_cached) return;
    _cached = true;
    EntityHolder = GetComponent<Enemy::EntityHolder>();
    _enemyAnimations = GetComponent<Enemy::EnemyAnimations>();
    _enemyHealth = GetComponent<Enemy::EnemyHealth>();
    _effectsHolder = GetComponent<Enemy::EffectsHolder>();
    // The attack may be on a child and may be absent, which is why SetParametres tests this
    // pointer before using it.
    _enemyAttack = object().GetComponentInChildren<Enemy::Attack::EnemyAttack>(true);
    ComponentAdders.clear();
    object().GetComponentsInChildren(ComponentAdders, true);
}

void Unit::Initialize() {
    Cache();
    _effectsHolder->Clean();
    // The watch ends when the body is switched off, which the return to the pool does.
    _enemyHealth->Health.Pairwise()
        .Subscribe([this](const rx::Pair<float>& health) {
            // Pairwise joins each value to the one before it, and only the newer one counts: a
            // change from 5 to -2 arrives with current -2 and kills.
            if (health.current <= 0.f) Die();
        })
        .AddTo(*this, engine::Lifetime::UntilDisabled);
}

void Unit::Die() {
    _enemyFactory->RemoveEnemy(*this);
    // Position, experience and template are read here, before ReturnToPool gives the body up for
    // another life.
    _enemyDeathService->CreateDeathEffect(transform().position(), _experience, EnemyPrefab);
    _effectsHolder->Clean();
    _enemyPool->ReturnToPool(*this, EnemyPrefab);
}

void Unit::SetParametres(const Infrastructure::Services::Spawn::SpawnEnemyParametres& parametres) {
    _enemyHealth->Health = parametres.Health;
    if (_enemyAttack != nullptr) _enemyAttack->SetAttack(parametres.Damage);
    _experience = parametres.Experience;
    Ecs::EcsStartup::World().Get<Ecs::Movement::SpeedComponent>(EntityHolder->EcsEntity).Speed = parametres.Speed;
}

void Unit::GetBombed() { StartRoutine(_enemyHealth->BombKill()); }

engine::Transform& Unit::Transform() { return transform(); }

Enemy::EnemyHealth& Unit::GetEnemyHealth() {
    Cache();
    return *_enemyHealth;
}

void Unit::StopMoving() { Ecs::EcsStartup::World().Del<Ecs::Flags::Active>(EntityHolder->EcsEntity); }

}  // namespace Enemy
