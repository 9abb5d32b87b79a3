/*
 * Builds the star marks for the scattered pattern: the base class chooses the points and the
 * timing, and PlaceZone creates a mark at each point. The base gets a raise of 0, so marks keep
 * the height of the hero's position.
 */
#include "Scripts/Skills/BossSkills/Starfall/StarfallSkill.h"

#include "engine/Transform.h"

#include "Scripts/Infrastructure/StaticData/Boss/BossSkillRules.h"
#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/Starfall/StarfallZoneDestroyer.h"

namespace Skills::BossSkills::Starfall {

ENGINE_REGISTER_COMPONENT(StarfallSkill, "StarfallSkill");
// The spread of the marks divides by their count.
[[maybe_unused]] static const bool kNeedsStars =
    Infrastructure::StaticData::BossSkillRules::RequireProjectiles("StarfallSkill", 1);

void StarfallSkill::VisitFields(engine::FieldReader& fields) {
    BossSkillBehaviour::VisitFields(fields);
    fields("_starfallZone", _starfallZone)("_radius", _radius);
}

void StarfallSkill::PlaceZone(engine::Vec3 point) {
    const engine::InstantiateArgs args = BossSkillObject::Unrotated(point, Parent.get());
    auto& zone = BossSkillObject::Create<StarfallZoneDestroyer>(_starfallZone, args, life(), "StarfallSkill",
                                                                "_starfallZone");
    // The mark passes this damage and radius on when it drops its star, so they must be set before
    // its delay runs out.
    zone.SetParameters(ResultDamage(), _radius, Parent.get());
}

}  // namespace Skills::BossSkills::Starfall
