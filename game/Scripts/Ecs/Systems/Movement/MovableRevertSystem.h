// Gives movement back to entities that asked for it, once nothing holds them any more.
// A request made while stunned or attacking waits until both have ended.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Movement {

class MovableRevertSystem final : public ecs::System {
public:
    explicit MovableRevertSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _reverting;
};

}  // namespace Ecs::Systems::Movement
