// The hero's damage aura: an enemy that comes within its radius is hit at once, then every
// aura cooldown while it stays; leaving and coming back hits at once again.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Skills {

class DamageAuraSystem final : public ecs::System {
public:
    explicit DamageAuraSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _hero;
    ecs::Filter& _outside;
    ecs::Filter& _inside;
};

}  // namespace Ecs::Systems::Skills
