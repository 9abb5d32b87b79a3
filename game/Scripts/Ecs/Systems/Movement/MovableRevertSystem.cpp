/*
 * Turns a waiting RevertMovable request into the Movable flag once the filter lets the entity
 * through.
 */
#include "Scripts/Ecs/Systems/Movement/MovableRevertSystem.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/Flags/MovementFlags.h"

namespace Ecs::Systems::Movement {

using ::Ecs::Movement::Flags::RevertMovable;

MovableRevertSystem::MovableRevertSystem(ecs::World& world)
    : _world(world),
      _reverting(world.Filter<ecs::Inc<Flags::Active, RevertMovable>,
                              ecs::Exc<Abilities::Stun::StunComponent, Attack::InAttackState>>()) {}

void MovableRevertSystem::Run() {
    for (ecs::Entity entity : _reverting) {
        // Get is called for its side effect: it adds the flag when the entity lacks it.
        _world.Get<Flags::Movable>(entity);
        // The request is used up, or it would give Movable back again after a later removal.
        _world.Del<RevertMovable>(entity);
    }
}

}  // namespace Ecs::Systems::Movement
