// Signals from the attack animation: a melee swing landed, the attack animation ended.
// Each is consumed by its watcher in the next frame run.
#pragma once

namespace Ecs::Attack::Flags {

struct AttackEndState {};
struct DistanceAttackEnd {};

}  // namespace Ecs::Attack::Flags
