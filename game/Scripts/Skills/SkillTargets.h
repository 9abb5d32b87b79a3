// Whom the aiming skills aim at: the hero's tracker of the nearest enemy, found beside the skill
// under the hero, or the enemy factory's answer for a skill carried by anything else.
#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Component;
}
namespace Infrastructure::Factories {
class EnemyFactory;
}
namespace Units {
class AttackTarget;
class IPlayerTarget;
}  // namespace Units

namespace Skills {

// None when the skill's parent carries no tracker.
engine::Handle<Units::AttackTarget> FindAttackTarget(engine::Component& skill);
// None when nothing is listed.
Units::IPlayerTarget* NearestTarget(const engine::Handle<Units::AttackTarget>& tracker,
                                    Infrastructure::Factories::EnemyFactory* enemyFactory, engine::Vec3 position);

}  // namespace Skills
