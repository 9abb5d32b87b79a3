// A stun: the request that starts or prolongs one, and the running stun, whose end is the
// timer on an entity of its own.
#pragma once

#include "ecs/Entity.h"

namespace Ecs::Abilities::Stun {

// Seconds; a later request of the same frame replaces it.
struct AddStun {
    float Duration = 0;
};

struct StunComponent {
    ecs::Entity TimerEntity;
};

}  // namespace Ecs::Abilities::Stun
