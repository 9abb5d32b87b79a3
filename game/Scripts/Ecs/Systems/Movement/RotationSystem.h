// Spins pick-ups and crystals about their own axes on game time.
// Stands still while the game is paused.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Movement {

class RotationSystem final : public ecs::System {
public:
    explicit RotationSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _rotating;
};

}  // namespace Ecs::Systems::Movement
