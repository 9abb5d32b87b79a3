// What ends every timed task of a projectile: the projectile is torn down at the end of this
// run, the task leaves its list and goes at once.
#pragma once

#include "ecs/Ecs.h"

#include "Scripts/Ecs/Destroy/DestroyComponents.h"
#include "Scripts/Ecs/Helper/ProjectileExtension.h"

namespace Ecs::Projectiles {

inline void FinishTimedTask(ecs::World& world, ecs::Entity projectile, ecs::Entity task) {
    world.Get<::Ecs::Destroy::PreDestroyFlag>(projectile);
    Helper::ProjectileExtension::RemoveFromDestroyable(projectile, task);
    world.DestroyEntity(task);
}

}  // namespace Ecs::Projectiles
