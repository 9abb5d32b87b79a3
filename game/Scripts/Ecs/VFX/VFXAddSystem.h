// Effect requests become effects shown on their target's body for their time, each request an
// effect of its own; requests on entities that cannot show effects (the hero) show nothing.
#pragma once

#include "ecs/Ecs.h"

namespace Infrastructure::ObjectPools {
class FXPool;
}

namespace Ecs::VFX {

class VFXAddSystem final : public ecs::System {
public:
    VFXAddSystem(ecs::World& world, Infrastructure::ObjectPools::FXPool& fxPool);
    void Run() override;

private:
    ecs::World& _world;
    Infrastructure::ObjectPools::FXPool& _fxPool;
    ecs::Filter& _requests;
};

}  // namespace Ecs::VFX
