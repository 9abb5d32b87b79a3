/*
 * Ends return tasks whose timer has run out: the projectile's view goes back to its pool, or is
 * destroyed when the pool is gone, and FinishTimedTask then removes the task.
 */
#include "Scripts/Ecs/Projectiles/Systems/ReturnProjectileToPool.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Ecs/Helper/SimplePool.h"
#include "Scripts/Ecs/Projectiles/Pool/ReturnECSCollisionToPool.h"
#include "Scripts/Ecs/Projectiles/ProjectileComponents.h"
#include "Scripts/Ecs/Projectiles/Systems/FinishTimedTask.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"

namespace Ecs::Projectiles {

using Pool::ReturnECSCollisionToPool;
using TimerBehaviour::Timer;

ReturnProjectileToPool::ReturnProjectileToPool(ecs::World& world)
    : _world(world), _filter(world.Filter<ecs::Inc<ReturnECSCollisionToPool, Timer>>()) {}

void ReturnProjectileToPool::Run() {
    for (ecs::Entity entity : _filter) {
        if (!_world.Get<Timer>(entity).IsTimeUp()) continue;
        const ReturnECSCollisionToPool task = _world.Get<ReturnECSCollisionToPool>(entity);
        // Has is asked first, since Get would add an empty Projectile to a target that lacks one.
        if (_world.Has<Projectile>(task.Target))
            if (EcsOnCollisionView* view = _world.Get<Projectile>(task.Target).ProjectileEntity.get()) {
                if (Helper::SimplePool<EcsOnCollisionView>* pool = task.Pool.get()) pool->Return(*view);
                else engine::Destroy(view->object());
            }
        // Reached even when no view was found. Ending the task here keeps the next run from
        // returning the same view again, which SimplePool::Return rejects when its checks are on.
        FinishTimedTask(_world, task.Target, entity);
    }
}

}  // namespace Ecs::Projectiles
