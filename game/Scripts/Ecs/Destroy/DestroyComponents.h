// Teardown marks: destroy at the end of this run, being destroyed now, and the entities that
// die together with this one.
#pragma once

#include <vector>

#include "ecs/Entity.h"

namespace Ecs::Destroy {

// May be put at any time, any number of times.
struct PreDestroyFlag {};
struct DestroyFlag {};

// Projectile timers and movers of a projectile entity, so none outlives it.
struct DestroyableHolder {
    std::vector<ecs::Entity> Entities;
};

}  // namespace Ecs::Destroy
