// A projectile timer's task: give the projectile object back to its pool when the time is up.
#pragma once

#include "ecs/Entity.h"
#include "engine/Handle.h"

namespace Ecs::Projectiles {
class EcsOnCollisionView;
}
namespace Ecs::Helper {
template <class T>
class SimplePool;
}

namespace Ecs::Projectiles::Pool {

struct ReturnECSCollisionToPool {
    ecs::Entity Target;
    // Weak: the skill that owns the pool can go first.
    engine::Handle<Helper::SimplePool<EcsOnCollisionView>> Pool;
};

}  // namespace Ecs::Projectiles::Pool
