// Requests that skills put on bodies besides plain damage: damage over time, an explosion
// force and a push.
#pragma once

#include "engine/Math.h"

namespace Ecs::Components::Skills::Common {

// Damage per tick, time left, tick period and time to the next tick, in seconds.
struct DotComponent {
    float Damage = 0;
    float Duration = 0;
    float Cooldown = 0;
    float CooldownTime = 0;
};

// One frame only; a later request of the same frame replaces it.
struct ExplosionComponent {
    engine::Vec3 ExplosionPoint{0};
    float Strength = 0;
    float Radius = 0;
    float UpwardModifier = 0;
};

// One frame only; the pushes of a frame are summed.
struct PushComponent {
    engine::Vec3 Direction{0};
};

}  // namespace Ecs::Components::Skills::Common
