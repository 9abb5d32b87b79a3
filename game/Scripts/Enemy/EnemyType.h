// What kind of enemy a body is: the boss, a mini-boss or an ordinary creep.
// Stored as numbers in templates, so the values never change.
#pragma once

namespace Enemy {

enum class EnemyType : int {
    Boss = 0,
    MiniBoss = 1,
    Creep = 2,
};

}  // namespace Enemy
