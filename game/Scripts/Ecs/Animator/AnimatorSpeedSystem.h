// Every fifth frame, the animator's "Speed" follows how fast the body moves; halted bodies'
// animators wind down to 0.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::Animator {

class AnimatorSpeedSystem final : public ecs::System {
public:
    static constexpr const char* Speed = "Speed";
    static constexpr float DampTime = 0.1f;
    static constexpr int RunsBetweenUpdates = 4;

    explicit AnimatorSpeedSystem(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _moving;
    ecs::Filter& _halted;
    int _counter = 0;
};

}  // namespace Ecs::Animator
