// First step of the teardown at the end of each frame run: every entity asked to be destroyed
// is marked as being destroyed now.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Destroy {

class DestroyFlagger final : public ecs::System {
public:
    explicit DestroyFlagger(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _requested;
};

}  // namespace Ecs::Destroy
