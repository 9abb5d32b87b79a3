// Stuns whose time is up end: the timer goes, the animator is to run again and movement is
// asked back (given once nothing else holds the body).
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Abilities::Stun {

class StunRemover final : public ecs::System {
public:
    explicit StunRemover(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _stunned;
};

}  // namespace Ecs::Abilities::Stun
