#include "Scripts/Ecs/Systems/Movement/RotationTowardTargetSystem.h"

#include "engine/Transform.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Movement/MovementThroughPlayer/MoveThroughPlayerComponent.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::TransformComponent;
using ::Ecs::Movement::Flags::RotateTowardTarget;
using ::Ecs::Movement::MovementThroughPlayer::MoveThroughPlayerComponent;

RotationTowardTargetSystem::RotationTowardTargetSystem(ecs::World& world)
    : _world(world),
      _flyers(world.Filter<ecs::Inc<TransformComponent, MoveThroughPlayerComponent, Flags::Active, RotateTowardTarget>,
                           ecs::Exc<Abilities::Stun::StunComponent>>()) {}

void RotationTowardTargetSystem::Run() {
    for (ecs::Entity entity : _flyers) {
        engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        if (transform == nullptr) continue;
        transform->LookAt(_world.Get<MoveThroughPlayerComponent>(entity).TargetPosition);
    }
}

}  // namespace Ecs::Systems::Movement
