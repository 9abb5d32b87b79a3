// The shared countdown of the combat world: stuns, shown effects and projectile behaviours
// end when their timer is up.
#pragma once

namespace Ecs::TimerBehaviour {

struct Timer {
    // Seconds left; nothing clamps it below 0.
    float EstimateTime = 0;

    bool IsTimeUp() const { return EstimateTime <= 0; }
};

}  // namespace Ecs::TimerBehaviour
