// Steers chasers straight at the hero: the direction and speed the physics step applies.
// A chaser on top of the hero gets no direction.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Movement {

class MoveToPlayerSystem final : public ecs::System {
public:
    explicit MoveToPlayerSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _players;
    ecs::Filter& _chasers;
};

}  // namespace Ecs::Systems::Movement
