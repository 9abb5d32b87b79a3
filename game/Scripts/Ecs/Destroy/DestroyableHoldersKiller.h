// Second step of the teardown: the dependent entities of every entity being destroyed go
// first, so no pending timer or mover outlives what it works on.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Destroy {

class DestroyableHoldersKiller final : public ecs::System {
public:
    explicit DestroyableHoldersKiller(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _holders;
};

}  // namespace Ecs::Destroy
