/*
 * Zeroes the direction and speed of each active entity in the attack state.
 */
#include "Scripts/Ecs/Attack/RemoveMovementWhenAttack.h"

#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"

namespace Ecs::Attack {

using ::Ecs::Movement::MoveComponent;

RemoveMovementWhenAttack::RemoveMovementWhenAttack(ecs::World& world)
    : _world(world), _attacking(world.Filter<ecs::Inc<MoveComponent, InAttackState, ::Ecs::Flags::Active>>()) {}

void RemoveMovementWhenAttack::Run() {
    for (ecs::Entity entity : _attacking) {
        MoveComponent& move = _world.Get<MoveComponent>(entity);
        // The stop is written again on every run while InAttackState lasts; a one-time write would
        // not hold against steering that sets MoveComponent afterwards.
        move.Direction = engine::Vec3(0.f);
        move.Speed = 0;
    }
}

}  // namespace Ecs::Attack
