// Animators of bodies whose stun ended run again.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Animator {

class AnimatorResumer final : public ecs::System {
public:
    explicit AnimatorResumer(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _resuming;
};

}  // namespace Ecs::Animator
