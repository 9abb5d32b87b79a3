// Attacks whose animation ended leave the attack state and ask for their movement back.
// A stunned enemy's attack ends only once the stun is over.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Attack {

class DistanceAttackEndWatcher final : public ecs::System {
public:
    explicit DistanceAttackEndWatcher(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _ended;
};

}  // namespace Ecs::Attack
