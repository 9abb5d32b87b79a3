// The pool of enemy bodies by template: 200 bodies of every enemy kind made through the
// container at start-up, handed out with a new entity and taken back when they die.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "di/Di.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
struct Template;
}
namespace Enemy {
class Unit;
}

namespace Infrastructure::ObjectPools {

class EnemyPool : public di::IInitializable {
public:
    using Interfaces = di::Interfaces<>;
    using Inject = di::Ctor<di::Container&>;

    static constexpr int PoolSize = 200;
    // Bodies added to a template's stack found empty.
    static constexpr int RefillSize = 20;

    explicit EnemyPool(di::Container& diContainer) : _diContainer(diContainer) {}

    // Once, by the container: a stack for every kind of "Enemy Prefabs", then Spawn.
    void Initialize() override;
    // Fills every stack with PoolSize bodies.
    void Spawn();
    // A body of the template at `position`, switched on, initialised and with a new entity.
    Enemy::Unit& GetUnit(const engine::Template& prefab, engine::Vec3 position);
    // Makes `amount` more bodies of the template into its stack.
    void Add(const engine::Template& prefab, int amount);
    // Takes a body back: switched off, its entity flagged for teardown.
    void ReturnToPool(Enemy::Unit& unit, const engine::Template* enemyPrefab);

    void EnableEcs(Enemy::Unit& unit);
    void DisableEcs(Enemy::Unit& unit);

    // Bodies waiting in the template's stack; 0 for a template the pool was not given.
    int Count(const engine::Template& prefab) const;
    // The templates of the pool, in the order of the enemy list.
    std::vector<const engine::Template*> Prefabs() const;

private:
    using Stack = std::vector<engine::Handle<Enemy::Unit>>;

    Stack& StackOf(const engine::Template& prefab);
    void Fill(const engine::Template& prefab, Stack& stack, int amount);

    di::Container& _diContainer;
    // In the order of the enemy list; few kinds, so a search beats hashing.
    std::vector<std::pair<const engine::Template*, Stack>> _enemyPoolDictionary;
};

}  // namespace Infrastructure::ObjectPools
