/*
 * Gives the boss's homing missile its damage, its target and two services, and leaves its flight
 * to SteeringMissile.
 */
#include "Scripts/Skills/BossSkills/HomingMissile/HomingMissileSkill.h"

#include "engine/Fields.h"
#include "engine/Resources.h"

namespace Skills::BossSkills::HomingMissile {

ENGINE_REGISTER_COMPONENT(HomingMissileSkill, "HomingMissileSkill");

void HomingMissileSkill::VisitFields(engine::FieldReader& fields) {
    SteeringMissile::VisitFields(fields);
    fields("IsCircle", IsCircle);
}

void HomingMissileSkill::Construct(Infrastructure::Factories::PlayerFactory& playerFactory,
                                   Infrastructure::Services::ParentService& parentService) {
    // Kept as plain pointers and not owned here, so both objects must outlive the missile's use of
    // them.
    _playerFactory = &playerFactory;
    _parentService = &parentService;
}

void HomingMissileSkill::SetMissleParameters(float damage, engine::Handle<engine::Transform> target) {
    _damage = damage;
    _target = std::move(target);
}

}  // namespace Skills::BossSkills::HomingMissile
