// An enemy body as the hero's target and as a pooled object: it is taken from the enemy pool,
// given its spawn parameters, and on death leaves its crystal and goes back to the pool.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

#include "Scripts/Units/IPlayerTarget.h"

namespace engine {
struct Template;
}
namespace Ecs::Common {
class IComponentAdder;
}
namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Infrastructure::ObjectPools {
class EnemyPool;
}
namespace Infrastructure::Services::EnemyDeath {
class EnemyDeathService;
}
namespace Infrastructure::Services::Spawn {
struct SpawnEnemyParametres;
}
namespace Enemy::Attack {
class EnemyAttack;
}

namespace Enemy {

class EntityHolder;
class EnemyHealth;
class EnemyAnimations;
class EffectsHolder;

class Unit : public engine::Component, public Units::IPlayerTarget {
public:
    void Construct(Infrastructure::Factories::EnemyFactory& enemyFactory,
                   Infrastructure::Services::EnemyDeath::EnemyDeathService& enemyDeathService,
                   Infrastructure::ObjectPools::EnemyPool& enemyPool);

    // Each time the body is taken from the pool, after it is placed and switched on and before
    // its entity is made: clears old effects and starts watching for its death.
    void Initialize();
    // Health, attack, experience and speed, once the entity exists.
    void SetParametres(const Infrastructure::Services::Spawn::SpawnEnemyParametres& parametres);
    // The bomb pick-up: the health's bomb kill, run on this body.
    void GetBombed();
    void SetPrefab(const engine::Template* prefab) { EnemyPrefab = prefab; }

    engine::Transform& Transform() override;
    Enemy::EnemyHealth& GetEnemyHealth() override;
    // Halts the body where it stands (end of a run): its entity loses Active.
    void StopMoving() override;

    float experience() const { return _experience; }

    void OnCreate() override;

    Enemy::EntityHolder* EntityHolder = nullptr;
    // The template this body was made from: the key of its pool and of its death effect.
    const engine::Template* EnemyPrefab = nullptr;
    // Every part of the object and its children that adds components to the entity, in order.
    std::vector<Ecs::Common::IComponentAdder*> ComponentAdders;

private:
    void Cache();
    void Die();

    Enemy::EnemyAnimations* _enemyAnimations = nullptr;
    Enemy::EnemyHealth* _enemyHealth = nullptr;
    Enemy::Attack::EnemyAttack* _enemyAttack = nullptr;
    Enemy::EffectsHolder* _effectsHolder = nullptr;
    float _experience = 0.f;
    Infrastructure::Factories::EnemyFactory* _enemyFactory = nullptr;
    Infrastructure::Services::EnemyDeath::EnemyDeathService* _enemyDeathService = nullptr;
    Infrastructure::ObjectPools::EnemyPool* _enemyPool = nullptr;
    bool _cached = false;
};

}  // namespace Enemy
