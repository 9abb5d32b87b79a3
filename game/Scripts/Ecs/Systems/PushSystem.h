// Push requests become velocity changes of the bodies they were put on.
// Entities without a rigid body (the hero) are not moved.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Systems {

class PushSystem final : public ecs::System {
public:
    explicit PushSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _pushes;
};

}  // namespace Ecs::Systems
