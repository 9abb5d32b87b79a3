// Counts every timer down by the frame's game time, so timers stand still while the game is
// paused.
#pragma once

#include "ecs/Ecs.h"

namespace Ecs::TimerBehaviour {

class TimeReducer final : public ecs::System {
public:
    explicit TimeReducer(ecs::World& world);
    void Run() override;

private:
    ecs::World& _world;
    ecs::Filter& _timers;
};

}  // namespace Ecs::TimerBehaviour
