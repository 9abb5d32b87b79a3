/*
 * Points enemies flagged RotateTowardPlayer at the hero's current position by setting their
 * transform directly, with no gradual turn.
 */
#include "Scripts/Ecs/Systems/Movement/EnemyRotationSystem.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Systems/Movement/Steering.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::TransformComponent;
using ::Ecs::Movement::Flags::RotateTowardPlayer;

// Here the hero must be Active too; while it is not, enemies keep their last facing. Movable is
// not asked for, so an enemy that has stopped walking still turns. The stun exclusion only pauses
// the turning, as RotateTowardPlayer stays on the entity.
EnemyRotationSystem::EnemyRotationSystem(ecs::World& world)
    : _world(world),
      _players(world.Filter<ecs::Inc<TransformComponent, Flags::PlayerFlag, Flags::Active>>()),
      _enemies(world.Filter<ecs::Inc<TransformComponent, Flags::EnemyFlag, Flags::Active, RotateTowardPlayer>,
                            ecs::Exc<Abilities::Stun::StunComponent>>()) {}

void EnemyRotationSystem::Run() {
    const engine::Transform* player = FirstTransform(_world, _players);
    if (player == nullptr) return;
    const engine::Vec3 playerPosition = player->position();
    for (ecs::Entity entity : _enemies) {
        engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        if (transform == nullptr) continue;
        transform->LookAt(playerPosition);
    }
}

}  // namespace Ecs::Systems::Movement
