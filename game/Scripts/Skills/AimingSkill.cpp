/*
 * Supplies aiming skills with their target and launch place, both measured from the skill's own
 * position at the moment of the call.
 */
#include "Scripts/Skills/AimingSkill.h"

#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Skills/SkillPlaces.h"

namespace Skills {

// Must run before the first attempt, which hands _enemyFactory to the nearest-enemy search.
void AimingSkill::Construct(Infrastructure::Services::ParentService& parentService,
                            Infrastructure::Factories::EnemyFactory& enemyFactory) {
    _parentService = &parentService;
    _enemyFactory = &enemyFactory;
}

Units::IPlayerTarget* AimingSkill::NearestTarget() const { return _nearestEnemy.Get(transform().position()); }

engine::InstantiateArgs AimingSkill::AboveSkill() const {
    return InProjectilesContainer(transform().position() + engine::kUp, _parentService);
}

}  // namespace Skills
