// An enemy's attack: its reach and strength, and the state of an attack under way.
// The attack scene component starts attacks; systems watch reach and land the hits.
#pragma once

#include "engine/Handle.h"

namespace Enemy::Attack {
class EnemyAttack;
}

namespace Ecs::Attack {

struct AttackComponent {
    engine::Handle<Enemy::Attack::EnemyAttack> EnemyAttack;
    float AttackRange = 0;
    float AttackStrength = 0;
};

// Attacking: no new attack starts, steering is zeroed and Movable is not given back.
struct InAttackState {};

}  // namespace Ecs::Attack
