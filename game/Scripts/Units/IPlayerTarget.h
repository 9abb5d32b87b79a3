// What the hero's skills aim at: an enemy unit or the boss.
// The live ones are the enemy factory's list of units.
#pragma once

namespace engine {
class Transform;
}
namespace Enemy {
class EnemyHealth;
}

namespace Units {

class IPlayerTarget {
public:
    virtual ~IPlayerTarget() = default;
    virtual engine::Transform& Transform() = 0;
    virtual Enemy::EnemyHealth& GetEnemyHealth() = 0;
    virtual void StopMoving() = 0;
};

}  // namespace Units
