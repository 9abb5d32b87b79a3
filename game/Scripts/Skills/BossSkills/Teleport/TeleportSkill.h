// The boss sets itself down within 2 units of the hero at once and stands for half a second.
#pragma once

#include "engine/Fields.h"
#include "engine/Handle.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace Enemy {
class EnemyAnimations;
class EntityHolder;
}  // namespace Enemy

namespace Skills::BossSkills::Teleport {

class TeleportSkill : public BossSkillBehaviour {
public:
    static constexpr float NearerThan = 0.5f;
    static constexpr float Spread = 2.f;
    static constexpr float HoldSeconds = 0.5f;

    void Teleporting();
    engine::Routine StopAbilities();
    engine::Routine Activate() override;

    void OnCreate() override;
    void OnFrame() override;

    bool inAction() const { return _inAction; }

private:
    engine::Handle<engine::Transform> _boss;
    engine::Handle<Enemy::EntityHolder> _entityHolder;
    engine::Handle<Enemy::EnemyAnimations> _enemyAnimations;
    float _distanceToTarget = 0.f;
    bool _inAction = false;
};

}  // namespace Skills::BossSkills::Teleport
