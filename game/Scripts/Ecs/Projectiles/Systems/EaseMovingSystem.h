// Eased straight moves of projectiles advance on game time; once the time is up the mover keeps
// its projectile at the end point until the projectile is torn down.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Projectiles {

class EaseMovingSystem final : public ecs::System {
public:
    explicit EaseMovingSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _filter;
};

}  // namespace Ecs::Projectiles
