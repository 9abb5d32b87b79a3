// Requests and facing modes of steering: give movement back, face the hero, face the
// pass-through point.
#pragma once

namespace Ecs::Movement::Flags {

// Asks for Movable back once nothing holds the body any more.
struct RevertMovable {};
struct RotateTowardPlayer {};
struct RotateTowardTarget {};

}  // namespace Ecs::Movement::Flags
