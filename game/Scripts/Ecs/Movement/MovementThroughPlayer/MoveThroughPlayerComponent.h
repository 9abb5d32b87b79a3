// Steering of flyers that pass through the hero to a point beyond it, then turn back.
// The height is the flyer's fixed altitude.
#pragma once

#include "engine/Math.h"

namespace Ecs::Movement::MovementThroughPlayer {

struct MoveThroughPlayerComponent {
    float Height = 0;
    engine::Vec3 TargetPosition{0};
    // How far beyond the hero the pass-through point lies.
    float MaxDistanceFromTarget = 0;
};

}  // namespace Ecs::Movement::MovementThroughPlayer
