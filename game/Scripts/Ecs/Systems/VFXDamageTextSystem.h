// Every hit about to be dealt shows its floating number a unit above the body, the hero's
// included.
#pragma once

#include "ecs/Ecs.h"

namespace Infrastructure::Services::VFXText {
class VFXTextService;
}

namespace Ecs::Systems {

class VFXDamageTextSystem final : public ecs::System {
public:
    VFXDamageTextSystem(ecs::World& world, Infrastructure::Services::VFXText::VFXTextService& vfxTextService);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _hits;
    Infrastructure::Services::VFXText::VFXTextService& _vfxTextService;
};

}  // namespace Ecs::Systems
