// What receives the damage dealt to an entity: the enemy's, the boss's or the hero's health.
// Weak, because the body can be destroyed before its entity.
#pragma once

#include "engine/Handle.h"

#include "Scripts/Interfaces/IDamageable.h"

namespace Ecs::Components {

struct HealthComponent {
    engine::Handle<Interfaces::IDamageable> Damageable;
};

}  // namespace Ecs::Components
