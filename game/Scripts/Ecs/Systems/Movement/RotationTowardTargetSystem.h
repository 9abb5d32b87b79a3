// Turns flyers to face their pass-through point; a stunned flyer keeps its facing.
// The point may lie below or above, so the flyer may tilt.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Movement {

class RotationTowardTargetSystem final : public ecs::System {
public:
    explicit RotationTowardTargetSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _flyers;
};

}  // namespace Ecs::Systems::Movement
