// The boss's body once it exists: takes the scaled parameters, starts its patterns and attack,
// and halts it for good when its health runs out or the run ends.
#pragma once

#include "ecs/Entity.h"
#include "engine/Component.h"
#include "engine/Handle.h"

#include "Scripts/Units/IPlayerTarget.h"

namespace Enemy {
class EffectsHolder;
class EntityHolder;
class EnemyHealth;
}  // namespace Enemy
namespace Enemy::Attack {
class EnemyAttack;
}

namespace Boss {

class BossAbilities;

class BossBehaviour : public engine::Component, public Units::IPlayerTarget {
public:
    // Health, attack, the patterns and speed; from then on the boss halts when its health
    // reaches 0. Called once the boss's entity is in its entity holder.
    void SetParametres(int hp, float speed, float attack);
    // Starts the pattern rotation and the attack, lets effects take hold, and switches the
    // entity on.
    void StartBoss();
    // For good: patterns stopped and destroyed, effects cleared, attack off, entity switched
    // off. Harmless to repeat.
    void StopMoving() override;
    // The bomb pick-up's kill, run on this body.
    void GetBombed();

    engine::Transform& Transform() override;
    Enemy::EnemyHealth& GetEnemyHealth() override;

    BossAbilities* abilities() const { return _bossAbilities.get(); }

    void OnCreate() override;

private:
    void Cache();
    ecs::Entity Entity() const;

    engine::Handle<BossAbilities> _bossAbilities;
    engine::Handle<Enemy::EnemyHealth> _enemyHealth;
    engine::Handle<Enemy::EffectsHolder> _effectsHolder;
    engine::Handle<Enemy::EntityHolder> _entityHolder;
    engine::Handle<Enemy::Attack::EnemyAttack> _enemyAttack;
    bool _cached = false;
};

}  // namespace Boss
