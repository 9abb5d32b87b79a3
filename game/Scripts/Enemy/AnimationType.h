// Whether an enemy body drives an animator or has none to drive.
// Stored as numbers in templates, so the values never change.
#pragma once

namespace Enemy {

enum class AnimationType : int {
    Standart = 0,
    None = 1,
};

}  // namespace Enemy
