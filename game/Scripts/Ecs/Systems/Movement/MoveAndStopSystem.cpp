/*
 * Writes the steering of enemies that halt near the hero: a direction and speed in MoveComponent
 * while they are too far away, and no MoveComponent once they are close enough. It does not change
 * positions itself.
 */
#include "Scripts/Ecs/Systems/Movement/MoveAndStopSystem.h"

#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Movement/MovementWithStopping/MoveAndStopNearPlayer.h"
#include "Scripts/Ecs/Systems/Movement/Steering.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::MoveComponent;
using ::Ecs::Movement::SpeedComponent;
using ::Ecs::Movement::TransformComponent;
using ::Ecs::Movement::MovementWithStopping::MoveAndStopNearPlayer;

MoveAndStopSystem::MoveAndStopSystem(ecs::World& world)
    : _world(world),
      _players(world.Filter<ecs::Inc<TransformComponent, Flags::PlayerFlag>>()),
      _stoppers(world.Filter<ecs::Inc<SpeedComponent, TransformComponent, Flags::Active, MoveAndStopNearPlayer,
                                      Flags::Movable>>()) {}

void MoveAndStopSystem::Run() {
    const engine::Transform* player = FirstTransform(_world, _players);
    // Without a hero nothing is rewritten, so steering set earlier stays as it was.
    if (player == nullptr) return;
    const engine::Vec3 playerPosition = player->position();
    for (ecs::Entity entity : _stoppers) {
        const engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        if (transform == nullptr) continue;
        const engine::Vec3 position = transform->position();
        // The limit itself counts as near: with a stop distance of 2, an enemy at 2 stops and one
        // at 2.1 walks on. An enemy exactly on the hero also ends here when the distance is zero
        // or more, so no direction is taken between equal points.
        if (_world.Get<MoveAndStopNearPlayer>(entity).DistanceToStop >= glm::distance(position, playerPosition)) {
            _world.Del<MoveComponent>(entity);
            continue;
        }
        // Get adds the component again if an earlier stop removed it.
        _world.Get<MoveComponent>(entity) = {UnitVector(position, playerPosition), _world.Get<SpeedComponent>(entity).Speed};
    }
}

}  // namespace Ecs::Systems::Movement
