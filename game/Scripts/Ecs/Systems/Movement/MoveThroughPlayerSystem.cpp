/*
 * Flies each movable flyer in a straight line towards its stored pass-through point by setting the
 * transform directly, without MoveComponent. The point itself is chosen by
 * ChangeMoveThroughPlayerDirection.
 */
#include "Scripts/Ecs/Systems/Movement/MoveThroughPlayerSystem.h"

#include "engine/Time.h"

#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Movement/MovementThroughPlayer/MoveThroughPlayerComponent.h"
#include "Scripts/Ecs/Systems/Movement/Steering.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::SpeedComponent;
using ::Ecs::Movement::TransformComponent;
using ::Ecs::Movement::MovementThroughPlayer::MoveThroughPlayerComponent;

MoveThroughPlayerSystem::MoveThroughPlayerSystem(ecs::World& world)
    : _world(world),
      _flyers(world.Filter<ecs::Inc<SpeedComponent, TransformComponent, MoveThroughPlayerComponent, Flags::Active,
                                    Flags::Movable>>()) {}

void MoveThroughPlayerSystem::Run() {
    const float dt = engine::Time::Delta();
    for (ecs::Entity entity : _flyers) {
        engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        if (transform == nullptr) continue;
        const engine::Vec3 position = transform->position();
        const engine::Vec3 target = _world.Get<MoveThroughPlayerComponent>(entity).TargetPosition;
        // Speed 5 and a frame of 0.02 seconds give a step of 0.1. The step is not shortened near
        // the point, so arrival is judged by ReachedDistance and not by an exact match. The
        // direction includes height, which brings a displaced flyer back to its altitude on the
        // way.
        transform->SetPosition(position + UnitVector(position, target) * (_world.Get<SpeedComponent>(entity).Speed * dt));
    }
}

}  // namespace Ecs::Systems::Movement
