// Animators of bodies receiving a stun stop, so their clips (and the hits those clips land) wait.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Animator {

class AnimatorStopper final : public ecs::System {
public:
    explicit AnimatorStopper(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _stunning;
};

}  // namespace Ecs::Animator
