// The physics step of steering: movers gain their direction as a velocity change, capped at their
// speed; held bodies (stunned, attacking, jumping) stand still and are made harder to shove.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Movement {

class RigidMoveSystem final : public ecs::System {
public:
    static constexpr float MovingMass = 1.f;
    static constexpr float HeldMass = 2.f;

    explicit RigidMoveSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _movers;
    ecs::Filter& _held;
};

}  // namespace Ecs::Systems::Movement
