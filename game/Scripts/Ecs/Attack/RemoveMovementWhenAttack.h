// Attacking enemies stop steering. One that throws on the move is steered again later in the
// same frame, so it keeps chasing while it attacks.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Attack {

class RemoveMovementWhenAttack final : public ecs::System {
public:
    explicit RemoveMovementWhenAttack(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _attacking;
};

}  // namespace Ecs::Attack
