/*
 * Compares each active enemy with the hero's position and facing, and moves those that are both
 * far away and not ahead to a point supplied by the enemy factory. Movable is not required, so
 * enemies that cannot walk at the moment are moved as well.
 */
#include "Scripts/Ecs/Systems/Movement/EnemyOutOfViewWatcher.h"

#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Systems/Movement/Steering.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::TransformComponent;

EnemyOutOfViewWatcher::EnemyOutOfViewWatcher(ecs::World& world,
                                             Infrastructure::Factories::EnemyFactory& enemyFactory)
    : _world(world),
      _enemyFactory(enemyFactory),
      _players(world.Filter<ecs::Inc<TransformComponent, Flags::PlayerFlag>>()),
      _enemies(world.Filter<ecs::Inc<TransformComponent, Flags::EnemyFlag, Flags::Active>>()) {}

void EnemyOutOfViewWatcher::Run() {
    const engine::Transform* player = FirstTransform(_world, _players);
    if (player == nullptr) return;
    const engine::Vec3 playerPosition = player->position();
    const engine::Vec3 playerForward = player->forward();
    for (ecs::Entity entity : _enemies) {
        engine::Transform* enemy = _world.Get<TransformComponent>(entity).Transform.get();
        if (enemy == nullptr) continue;
        // Points from the hero to the enemy, so a negative dot product means behind. With the hero
        // facing +z, an offset of (0, 0, -40) gets the enemy moved, while (0, 0, 40) is ahead and
        // (0, 0, -30) is too near.
        const engine::Vec3 offset = enemy->position() - playerPosition;
        // Level with the hero counts as behind it: only what is ahead may stay far away.
        if (glm::length(offset) >= MaximalDistanceToPlayer && glm::dot(offset, playerForward) <= 0.f)
            enemy->SetPosition(_enemyFactory.GetRandomPointInFrontOfPlayer());
    }
}

}  // namespace Ecs::Systems::Movement
