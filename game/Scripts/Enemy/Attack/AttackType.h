// The three ways an enemy attacks: a melee swing, a projectile at the hero, a grenade on the move.
// Stored as numbers in templates, so the values never change.
#pragma once

namespace Enemy::Attack {

enum class AttackType : int {
    Simple = 0,
    Distance = 1,
    DistanceOnMove = 2,
};

}  // namespace Enemy::Attack
