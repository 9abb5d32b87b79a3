// Last step of the teardown: every entity being destroyed goes, with all its components.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Destroy {

class DestroySystem final : public ecs::System {
public:
    explicit DestroySystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _flagged;
};

}  // namespace Ecs::Destroy
