// Whom the aiming skills aim at: the hero's tracker of the nearest enemy, found beside the skill
// under the hero, or the enemy factory's answer for a skill carried by anything else.
#include "Scripts/Skills/SkillTargets.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Units/AttackTarget.h"

namespace Skills {

engine::Handle<Units::AttackTarget> FindAttackTarget(engine::Component& skill) {
    engine::Transform* owner = skill.transform().parent();
    if (owner == nullptr) return {};
    return engine::Handle<Units::AttackTarget>(owner->object().GetComponentInChildren<Units::AttackTarget>());
}

Units::IPlayerTarget* NearestTarget(const engine::Handle<Units::AttackTarget>& tracker,
                                    Infrastructure::Factories::EnemyFactory* enemyFactory, engine::Vec3 position) {
    if (const Units::AttackTarget* attackTarget = tracker.get()) return attackTarget->NearestTarget;
    return enemyFactory != nullptr ? enemyFactory->CheckNearestUnit(position) : nullptr;
}

}  // namespace Skills
