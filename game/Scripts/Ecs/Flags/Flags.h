// The flags that say what an entity is and what it may do this frame.
// Flags carry no fields: having one is the whole message.
#pragma once

namespace Ecs::Flags {

// Takes part in steering, attacks, damage processing, rotation and animation speed.
struct Active {};
// May be moved by steering forces.
struct Movable {};
// An enemy or the boss.
struct EnemyFlag {};
// The hero.
struct PlayerFlag {};

}  // namespace Ecs::Flags
