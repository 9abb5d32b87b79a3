#include "Scripts/Ecs/Destroy/DestroyableHoldersKiller.h"

#include "Scripts/Ecs/Destroy/DestroyComponents.h"

namespace Ecs::Destroy {

DestroyableHoldersKiller::DestroyableHoldersKiller(ecs::World& world)
    : _world(world), _holders(world.Filter<ecs::Inc<DestroyableHolder, DestroyFlag>>()) {}

void DestroyableHoldersKiller::Run() {
    for (ecs::Entity entity : _holders) {
        const std::vector<ecs::Entity>& dependents = _world.Get<DestroyableHolder>(entity).Entities;
        for (const ecs::Entity dependent : dependents) {
            // The holder itself goes in the last step; destroying it here would free the list
            // being read. Stale entries are no-ops.
            if (dependent != entity) {
                _world.DestroyEntity(dependent);
            }
        }
    }
}

}  // namespace Ecs::Destroy
