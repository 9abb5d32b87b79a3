// Flies flyers straight at their pass-through point by moving the transform itself.
// Flyers keep their height: the point lies at it.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems::Movement {

class MoveThroughPlayerSystem final : public ecs::System {
public:
    explicit MoveThroughPlayerSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _flyers;
};

}  // namespace Ecs::Systems::Movement
