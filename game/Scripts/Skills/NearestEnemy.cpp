/*
 * Picks between two sources for the nearest enemy; until Find has run, Get has neither and returns
 * null.
 */
#include "Scripts/Skills/NearestEnemy.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Units/AttackTarget.h"

namespace Skills {

void NearestEnemy::Find(engine::Component& skill, Infrastructure::Factories::EnemyFactory* enemyFactory) {
    _enemyFactory = enemyFactory;
    // Only the skill's direct parent is taken as the hero, and the tracker is searched for from
    // there.
    if (engine::Transform* hero = skill.transform().parent())
        _attackTarget = engine::Handle<Units::AttackTarget>(hero->object().GetComponentInChildren<Units::AttackTarget>());
}

Units::IPlayerTarget* NearestEnemy::Get(engine::Vec3 from) const {
    // A living tracker's answer is final, even when it is null: `from` matters only to the
    // factory.
    if (const Units::AttackTarget* tracker = _attackTarget.get()) return tracker->NearestTarget;
    return _enemyFactory != nullptr ? _enemyFactory->CheckNearestUnit(from) : nullptr;
}

}  // namespace Skills
