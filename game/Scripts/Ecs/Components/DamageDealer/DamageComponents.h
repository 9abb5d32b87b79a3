// Damage on its way to a body: the requests of this frame, summed, and the hit to deal after
// the critical roll.
#pragma once

#include "Scripts/Infrastructure/Services/VFXText/VFXTextType.h"

namespace Ecs::Components::DamageDealer {

// One frame only. The last request of the frame decides whether the hero's critical
// statistics apply to the whole sum.
struct DamageComponent {
    float Damage = 0;
    bool ConsiderPlayerModifiers = false;
};

// Lives from the damage processing to the dealing of the same frame run.
struct DamageDealer {
    float Damage = 0;
    Infrastructure::Services::VFXText::VFXTextType DamageType =
        Infrastructure::Services::VFXText::VFXTextType::Damage;
};

}  // namespace Ecs::Components::DamageDealer
