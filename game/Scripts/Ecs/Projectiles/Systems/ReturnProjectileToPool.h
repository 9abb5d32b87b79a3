// Projectiles whose return time is up go back to their pool, once, and their entity is torn down at
// the end of the run; one whose pool has gone is destroyed instead.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Projectiles {

class ReturnProjectileToPool final : public ecs::System {
public:
    explicit ReturnProjectileToPool(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _filter;
};

}  // namespace Ecs::Projectiles
