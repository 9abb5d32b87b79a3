// What an enemy faces while it moves: the hero, or the point it is flying to.
// Stored as numbers in templates, so the values never change.
#pragma once

namespace Enemy::Movement {

enum class RotationType : int {
    ToPlayer = 0,
    ToTarget = 1,
};

}  // namespace Enemy::Movement
