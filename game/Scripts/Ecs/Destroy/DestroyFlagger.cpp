/*
 * Turns each PreDestroyFlag into a DestroyFlag, the mark that DestroyableHoldersKiller and
 * DestroySystem select on later in the run.
 */
#include "Scripts/Ecs/Destroy/DestroyFlagger.h"

#include "Scripts/Ecs/Destroy/DestroyComponents.h"

namespace Ecs::Destroy {

DestroyFlagger::DestroyFlagger(ecs::World& world)
    : _world(world), _requested(world.Filter<ecs::Inc<PreDestroyFlag>>()) {}

void DestroyFlagger::Run() {
    for (ecs::Entity entity : _requested) {
        _world.Get<DestroyFlag>(entity);
        _world.Del<PreDestroyFlag>(entity);
    }
}

}  // namespace Ecs::Destroy
