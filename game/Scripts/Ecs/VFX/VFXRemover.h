// Shown effects whose time is up, or whose body's entity is gone, go back to the effect pool.
#pragma once

#include "ecs/Ecs.h"

namespace Infrastructure::ObjectPools {
class FXPool;
}

namespace Ecs::VFX {

class VFXRemover final : public ecs::System {
public:
    VFXRemover(ecs::World& world, Infrastructure::ObjectPools::FXPool& fxPool);
    void Run() override;

private:
    ecs::World& _world;
    Infrastructure::ObjectPools::FXPool& _fxPool;
    ecs::Filter& _shown;
};

}  // namespace Ecs::VFX
