// Melee swings that landed this frame become damage on the hero, if it is still within reach.
// A stunned enemy keeps its landed swing until the stun ends.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Attack {

class AttackEndDamageCreator final : public ecs::System {
public:
    explicit AttackEndDamageCreator(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _players;
    ecs::Filter& _landed;
};

}  // namespace Ecs::Attack
