// The hero's damage aura and the enemies standing in it.
// The aura skill writes the hero's values; the aura system marks the enemies inside.
#pragma once

namespace Ecs::Components::Skills::DamageAura {

struct DamageAuraComponent {
    float Damage = 0;
    float Radius = 0;
    float DotCooldown = 0;
};

struct AuraDamage {
    float TimeToNextDamage = 0;
};

}  // namespace Ecs::Components::Skills::DamageAura
