#include "Scripts/Ecs/TimerBehaviour/TimeReducer.h"

#include "engine/Time.h"

#include "Scripts/Ecs/TimerBehaviour/Timer.h"

namespace Ecs::TimerBehaviour {

TimeReducer::TimeReducer(ecs::World& world)
    : _world(world), _timers(world.Filter<ecs::Inc<Timer>>()) {}

void TimeReducer::Run() {
    const float dt = engine::Time::Delta();
    for (ecs::Entity entity : _timers) {
        _world.Get<Timer>(entity).EstimateTime -= dt;
    }
}

}  // namespace Ecs::TimerBehaviour
