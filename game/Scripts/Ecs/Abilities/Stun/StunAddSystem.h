// Stun requests start a stun (the body is held, its timer made) or lengthen a running one to
// the longer of what is left and what is asked. The timer dies with the stunned entity.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Abilities::Stun {

class StunAddSystem final : public ecs::System {
public:
    explicit StunAddSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _requests;
};

}  // namespace Ecs::Abilities::Stun
