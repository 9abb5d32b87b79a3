// Projectiles with a point to face turn to it every frame, world up kept up.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Projectiles {

class LookAtSystem final : public ecs::System {
public:
    explicit LookAtSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _filter;
};

}  // namespace Ecs::Projectiles
