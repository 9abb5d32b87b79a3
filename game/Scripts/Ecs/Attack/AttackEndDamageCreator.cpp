/*
 * Settles landed swings by measuring the distance to the hero at the time of the run, not when the
 * attack began, so a hero who has stepped out of reach is not hit.
 */
#include "Scripts/Ecs/Attack/AttackEndDamageCreator.h"

#include "Scripts/Ecs/Abilities/Stun/StunComponents.h"
#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Attack/Flags/AttackFlags.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Systems/Movement/Steering.h"

namespace Ecs::Attack {

using ::Ecs::Movement::TransformComponent;

AttackEndDamageCreator::AttackEndDamageCreator(ecs::World& world)
    : _world(world),
      _players(world.Filter<ecs::Inc<TransformComponent, ::Ecs::Flags::PlayerFlag, ::Ecs::Flags::Active>>()),
      _landed(world.Filter<ecs::Inc<AttackComponent, TransformComponent, Flags::AttackEndState, ::Ecs::Flags::Active>,
                           ecs::Exc<Abilities::Stun::StunComponent>>()) {}

void AttackEndDamageCreator::Run() {
    const engine::Transform* player = Systems::Movement::FirstTransform(_world, _players);
    // With no active hero the run ends before the loop, so landed swings keep their flag and are
    // settled in a later run.
    if (player == nullptr) return;
    const ecs::Entity hero = _players.First();
    const engine::Vec3 heroPosition = player->position();
    for (ecs::Entity entity : _landed) {
        // With a range of 2, a hero at 1.9 is hit and one at exactly 2 is not.
        const AttackComponent& attack = _world.Get<AttackComponent>(entity);
        if (const engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get()) {
            // Strictly inside: the start of an attack allows the very edge, the hit does not.
            if (attack.AttackRange > glm::distance(transform->position(), heroPosition))
                Helper::Extension::AddDamage(hero, attack.AttackStrength, false);
        }
        // Cleared on a hit, a miss or a lost transform alike, so each swing is judged once.
        _world.Del<Flags::AttackEndState>(entity);
    }
}

}  // namespace Ecs::Attack
