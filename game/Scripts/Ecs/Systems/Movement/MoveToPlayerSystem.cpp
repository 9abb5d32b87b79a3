#include "Scripts/Ecs/Systems/Movement/MoveToPlayerSystem.h"

#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Systems/Movement/Steering.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::MoveComponent;
using ::Ecs::Movement::MoveToPlayer;
using ::Ecs::Movement::SpeedComponent;
using ::Ecs::Movement::TransformComponent;

MoveToPlayerSystem::MoveToPlayerSystem(ecs::World& world)
    : _world(world),
      _players(world.Filter<ecs::Inc<TransformComponent, Flags::PlayerFlag>>()),
      _chasers(world.Filter<ecs::Inc<SpeedComponent, TransformComponent, Flags::Active, MoveToPlayer, Flags::Movable>>()) {}

void MoveToPlayerSystem::Run() {
    const engine::Transform* player = FirstTransform(_world, _players);
    if (player == nullptr) return;
    const engine::Vec3 playerPosition = player->position();
    for (ecs::Entity entity : _chasers) {
        const engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        if (transform == nullptr) continue;
        _world.Get<MoveComponent>(entity) = {UnitVector(transform->position(), playerPosition),
                                             _world.Get<SpeedComponent>(entity).Speed};
    }
}

}  // namespace Ecs::Systems::Movement
