// Steers stoppers at the hero until they are within their stop distance; there they drop their
// steering, and the body coasts to rest under its drag.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Movement {

class MoveAndStopSystem final : public ecs::System {
public:
    explicit MoveAndStopSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _players;
    ecs::Filter& _stoppers;
};

}  // namespace Ecs::Systems::Movement
