// How an enemy is steered: straight at the hero, up to a distance from it, or through it.
// Stored as numbers in templates, so the values never change.
#pragma once

namespace Enemy::Movement {

enum class MovementType : int {
    SimpleMovement = 0,
    DistanceMovement = 1,
    ThroughPassMovement = 2,
};

}  // namespace Enemy::Movement
