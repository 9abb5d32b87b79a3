// Damage over time: each running one counts down and, every cooldown, adds its damage to the
// entity's damage of this frame, without changing whether that damage may be critical.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems {

class DotSystem final : public ecs::System {
public:
    explicit DotSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _dots;
};

}  // namespace Ecs::Systems
