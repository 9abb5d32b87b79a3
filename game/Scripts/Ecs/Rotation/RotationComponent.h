// The spin of pick-ups and crystals, in degrees per second about each axis.
#pragma once

#include "engine/Math.h"

namespace Ecs::Rotation {

struct RotationComponent {
    engine::Vec3 RotationSpeed{0};
};

// The spin's renderers were handed the turn they share with every spin of the same speed.
struct SharesTurn {};

}  // namespace Ecs::Rotation
