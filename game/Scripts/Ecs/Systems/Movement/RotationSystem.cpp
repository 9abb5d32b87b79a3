// Spins pick-ups and crystals about their own axes on game time.
// Stands still while the game is paused.
#include "Scripts/Ecs/Systems/Movement/RotationSystem.h"

#include "engine/Time.h"
#include "engine/Transform.h"

#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Rotation/RotationComponent.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::TransformComponent;
using ::Ecs::Rotation::RotationComponent;

RotationSystem::RotationSystem(ecs::World& world)
    : _world(world), _rotating(world.Filter<ecs::Inc<RotationComponent, TransformComponent, Flags::Active>>()) {}

void RotationSystem::Run() {
    const float dt = engine::Time::Delta();
    for (ecs::Entity entity : _rotating) {
        engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        if (transform == nullptr) continue;
        transform->Rotate(_world.Get<RotationComponent>(entity).RotationSpeed * dt);
    }
}

}  // namespace Ecs::Systems::Movement
