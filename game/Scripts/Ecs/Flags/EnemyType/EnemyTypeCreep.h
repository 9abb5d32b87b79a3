// Marks a body that the hero's stuns, pushes and pulls may reach.
// Put only on bodies whose enemy type is a creep, never on bosses and mini-bosses.
#pragma once

namespace Ecs::Flags::EnemyType {

struct EnemyTypeCreep {};

}  // namespace Ecs::Flags::EnemyType
