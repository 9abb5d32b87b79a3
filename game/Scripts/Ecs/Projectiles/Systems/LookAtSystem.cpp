/*
 * Turns the transform of each entity that has a point to face. The point is read anew on each run,
 * so a changed one counts from the next run. Entities whose transform is gone are passed over.
 */
#include "Scripts/Ecs/Projectiles/Systems/LookAtSystem.h"

#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Projectiles/ProjectileComponents.h"

namespace Ecs::Projectiles {

using ::Ecs::Movement::TransformComponent;

LookAtSystem::LookAtSystem(ecs::World& world)
    : _world(world), _filter(world.Filter<ecs::Inc<LookAt, TransformComponent>>()) {}

void LookAtSystem::Run() {
    for (ecs::Entity entity : _filter)
        if (engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get())
            transform->LookAt(_world.Get<LookAt>(entity).Target);
}

}  // namespace Ecs::Projectiles
