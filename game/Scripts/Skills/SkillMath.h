// Small vector rules the skills share: unit vectors that are zero for (near) zero lengths, and
// turns about the vertical axis.
#pragma once

#include "engine/Math.h"

namespace Skills {

// The skills' threshold for "no direction": a length of at most 0.00001.
inline constexpr float kMinDirectionLength = 0.00001f;

inline engine::Vec3 UnitOrZero(engine::Vec3 v) {
    const float length = glm::length(v);
    return length > kMinDirectionLength ? v / length : engine::Vec3(0.f);
}

// Turned by `degrees` about the world's up axis.
inline engine::Vec3 TurnedAboutUp(engine::Vec3 v, float degrees) {
    return glm::angleAxis(glm::radians(degrees), engine::kUp) * v;
}

}  // namespace Skills
