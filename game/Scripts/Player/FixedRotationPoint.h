// A point that follows the hero's position but not its turning: spheres and auras of skills
// sit under it.
#pragma once

#include "engine/Component.h"

namespace Player {

class FixedRotationPoint : public engine::Component {
public:
    // After the frame's movement.
    void OnLateFrame() override;
};

}  // namespace Player
