// A projectile timer's task: destroy a scene object when the time is up.
#pragma once

#include "ecs/Entity.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace Ecs::Projectiles::Destroy {

struct DelayDestroy {
    engine::Handle<engine::SceneObject> ObjectToDestroy;
    ecs::Entity Entity;
};

}  // namespace Ecs::Projectiles::Destroy
