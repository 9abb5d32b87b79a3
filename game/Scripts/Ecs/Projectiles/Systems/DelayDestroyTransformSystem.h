// Scene objects whose destruction time is up are destroyed, and their projectile entity torn down.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Projectiles {

class DelayDestroyTransformSystem final : public ecs::System {
public:
    explicit DelayDestroyTransformSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _filter;
};

}  // namespace Ecs::Projectiles
