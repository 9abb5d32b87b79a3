/*
 * Supplies the poison mark for ScatteredZonesSkill: PlaceZone turns a point into a zone carrying
 * damage, radius and parent. A static initializer also registers the requirement of at least one
 * projectile.
 */
#include "Scripts/Skills/BossSkills/PoisonPuddle/Poison.h"

#include "engine/Transform.h"

#include "Scripts/Infrastructure/StaticData/Boss/BossSkillRules.h"
#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/PoisonPuddle/PoisonPuddleZoneDestroyer.h"

namespace Skills::BossSkills::PoisonPuddle {

ENGINE_REGISTER_COMPONENT(Poison, "Poison");
// The spread of the marks divides by their count.
[[maybe_unused]] static const bool kNeedsPuddles =
    Infrastructure::StaticData::BossSkillRules::RequireProjectiles("Poison", 1);

void Poison::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_poisonPuddleZone", _poisonPuddleZone)("_radius", _radius);
}

void Poison::PlaceZone(engine::Vec3 point) {
    // The mark is made without a parent argument; Parent is only passed on below.
    const engine::InstantiateArgs args = BossSkillObject::Unrotated(point);
    auto& zone = BossSkillObject::Create<PoisonPuddleZoneDestroyer>(_poisonPuddleZone, args, life(), "Poison",
                                                                    "_poisonPuddleZone");
    // Damage is worked out as each mark is placed, not once for the whole skill.
    zone.SetParameters(ResultDamage(), _radius, Parent.get());
}

}  // namespace Skills::BossSkills::PoisonPuddle
