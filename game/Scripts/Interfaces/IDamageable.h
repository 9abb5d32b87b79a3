// What receives dealt damage: an enemy's or the boss's health, the hero's health.
// The combat world reaches it through the entity's health component.
#pragma once

namespace Interfaces {

class IDamageable {
public:
    virtual ~IDamageable() = default;
    virtual void TakeDamage(float damage) = 0;
};

}  // namespace Interfaces
