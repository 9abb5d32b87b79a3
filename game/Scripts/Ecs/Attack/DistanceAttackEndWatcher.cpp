/*
 * Takes active entities that carry both the attack state and the end signal, and no stun, out of
 * the attack and flags them for movement.
 */
#include "Scripts/Ecs/Attack/DistanceAttackEndWatcher.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Attack/Flags/AttackFlags.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"

namespace Ecs::Attack {

DistanceAttackEndWatcher::DistanceAttackEndWatcher(ecs::World& world)
    : _world(world),
      _ended(world.Filter<ecs::Inc<Flags::DistanceAttackEnd, InAttackState, ::Ecs::Flags::Active>,
                          ecs::Exc<Abilities::Stun::StunComponent>>()) {}

void DistanceAttackEndWatcher::Run() {
    for (ecs::Entity entity : _ended) {
        // Dropping both components takes the entity out of the filter, so one signal ends one
        // attack.
        _world.Del<InAttackState>(entity);
        _world.Del<Flags::DistanceAttackEnd>(entity);
        _world.Get<Movement::Flags::RevertMovable>(entity);
    }
}

}  // namespace Ecs::Attack
