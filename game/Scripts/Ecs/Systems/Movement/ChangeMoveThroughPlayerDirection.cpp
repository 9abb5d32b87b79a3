/*
 * Decides when a flyer needs a new pass-through point and places it on the line from the flyer
 * through the hero. The point is stored in MoveThroughPlayerComponent, where
 * MoveThroughPlayerSystem reads it. Between choices it stays fixed, so a flyer does not follow a
 * hero that steps aside.
 */
#include "Scripts/Ecs/Systems/Movement/ChangeMoveThroughPlayerDirection.h"

#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Movement/MovementThroughPlayer/MoveThroughPlayerComponent.h"
#include "Scripts/Ecs/Systems/Movement/Steering.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::TransformComponent;
using ::Ecs::Movement::MovementThroughPlayer::MoveThroughPlayerComponent;

ChangeMoveThroughPlayerDirection::ChangeMoveThroughPlayerDirection(ecs::World& world)
    : _world(world),
      _players(world.Filter<ecs::Inc<TransformComponent, Flags::PlayerFlag>>()),
      _flyers(world.Filter<ecs::Inc<TransformComponent, MoveThroughPlayerComponent, Flags::Active, Flags::Movable>>()) {}

void ChangeMoveThroughPlayerDirection::Run() {
    const engine::Transform* player = FirstTransform(_world, _players);
    if (player == nullptr) return;
    const engine::Vec3 playerPosition = player->position();
    for (ecs::Entity entity : _flyers) {
        const engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        if (transform == nullptr) continue;
        MoveThroughPlayerComponent& through = _world.Get<MoveThroughPlayerComponent>(entity);
        const engine::Vec3 position = transform->position();
        const float beyond = through.MaxDistanceFromTarget;
        // The old point is kept only while the flyer is near enough to the hero and has not
        // arrived. A flyer that is too far away gets a fresh point on each run until it is back in
        // range.
        if (glm::distance(position, playerPosition) <= beyond &&
            glm::distance(position, through.TargetPosition) > ReachedDistance)
            continue;
        // In three dimensions, of which only the ground-plane part places the point.
        const engine::Vec3 toPlayer = UnitVector(position, playerPosition);
        // With the hero at the origin, a flyer at (-3, 4, 0), Height 4 and a distance of 10, the
        // direction is (0.6, -0.8, 0) and the point is (6, 4, 0).
        through.TargetPosition = {playerPosition.x + toPlayer.x * beyond, through.Height,
                                  playerPosition.z + toPlayer.z * beyond};
    }
}

}  // namespace Ecs::Systems::Movement
