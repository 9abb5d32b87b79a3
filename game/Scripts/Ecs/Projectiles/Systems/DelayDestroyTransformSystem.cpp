/*
 * Walks the entities that hold both a timer and a destroy task, and ends each task whose timer has
 * run out: scene object first, then the projectile entity and the task itself.
 */
#include "Scripts/Ecs/Projectiles/Systems/DelayDestroyTransformSystem.h"

#include "engine/SceneManager.h"
#include "engine/SceneObject.h"

#include "Scripts/Ecs/Projectiles/Destroy/DelayDestroy.h"
#include "Scripts/Ecs/Projectiles/Systems/FinishTimedTask.h"
#include "Scripts/Ecs/TimerBehaviour/Timer.h"

namespace Ecs::Projectiles {

using Destroy::DelayDestroy;
using TimerBehaviour::Timer;

DelayDestroyTransformSystem::DelayDestroyTransformSystem(ecs::World& world)
    : _world(world), _filter(world.Filter<ecs::Inc<DelayDestroy, Timer>>()) {}

void DelayDestroyTransformSystem::Run() {
    for (ecs::Entity entity : _filter) {
        if (!_world.Get<Timer>(entity).IsTimeUp()) continue;
        // A copy, because FinishTimedTask destroys the entity that holds the task.
        const DelayDestroy task = _world.Get<DelayDestroy>(entity);
        // An object that is already gone does not stop the clean-up below.
        if (engine::SceneObject* object = task.ObjectToDestroy.get()) engine::Destroy(*object);
        FinishTimedTask(_world, task.Entity, entity);
    }
}

}  // namespace Ecs::Projectiles
