/*
 * Destroys each entity marked with DestroyFlag, once DestroyableHoldersKiller no longer needs the
 * dependents' list stored on it.
 */
#include "Scripts/Ecs/Destroy/DestroySystem.h"

#include "Scripts/Ecs/Destroy/DestroyComponents.h"

namespace Ecs::Destroy {

DestroySystem::DestroySystem(ecs::World& world)
    : _world(world), _flagged(world.Filter<ecs::Inc<DestroyFlag>>()) {}

void DestroySystem::Run() {
    for (ecs::Entity entity : _flagged) {
        _world.DestroyEntity(entity);
    }
}

}  // namespace Ecs::Destroy
