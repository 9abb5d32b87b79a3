// One place for an axe on a ring: its angle, its offset in the carrier and the axe there, if
// any (a destroyed axe frees it).
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace Skills::Active {

class Axe;

struct AxePosition {
    // Axes ride this high above their ring.
    static constexpr float Height = 1.f;

    engine::Handle<Active::Axe> Axe;
    float Angle = 0.f;  // radians
    engine::Vec3 Position{0.f};

    // Puts the axe here at the place's offset.
    void RestartAxePosition() const;
};

}  // namespace Skills::Active
