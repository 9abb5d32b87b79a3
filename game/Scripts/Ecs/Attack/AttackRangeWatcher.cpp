/*
 * Compares each idle enemy's distance to the hero with its range and calls StartAttack on those
 * close enough. The hero is found without asking for the Active flag, so a halted hero still draws
 * attacks.
 */
#include "Scripts/Ecs/Attack/AttackRangeWatcher.h"

#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Ecs/Systems/Movement/Steering.h"
#include "Scripts/Enemy/Attack/EnemyAttack.h"

namespace Ecs::Attack {

using ::Ecs::Movement::TransformComponent;

AttackRangeWatcher::AttackRangeWatcher(ecs::World& world)
    : _world(world),
      _players(world.Filter<ecs::Inc<TransformComponent, ::Ecs::Flags::PlayerFlag>>()),
      _idle(world.Filter<ecs::Inc<TransformComponent, AttackComponent, ::Ecs::Flags::Active>, ecs::Exc<InAttackState>>()) {}

void AttackRangeWatcher::Run() {
    const engine::Transform* player = Systems::Movement::FirstTransform(_world, _players);
    if (player == nullptr) return;
    const engine::Vec3 heroPosition = player->position();
    for (ecs::Entity entity : _idle) {
        const engine::Transform* transform = _world.Get<TransformComponent>(entity).Transform.get();
        if (transform == nullptr) continue;
        const AttackComponent& attack = _world.Get<AttackComponent>(entity);
        // The edge counts as within reach: with a range of 2, a distance of 2 starts the attack
        // and 2.1 does not.
        if (attack.AttackRange < glm::distance(transform->position(), heroPosition)) continue;
        // This system sets no state itself; the enemy is tried again on each run until it carries
        // InAttackState.
        if (Enemy::Attack::EnemyAttack* enemyAttack = attack.EnemyAttack.get()) enemyAttack->StartAttack();
    }
}

}  // namespace Ecs::Attack
