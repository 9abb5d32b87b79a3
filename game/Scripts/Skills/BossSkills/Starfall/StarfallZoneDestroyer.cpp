/*
 * Creates a star when the mark's delay is over and starts its fall at once with the damage and
 * radius the mark was given.
 */
#include "Scripts/Skills/BossSkills/Starfall/StarfallZoneDestroyer.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/Starfall/Starfall.h"

namespace Skills::BossSkills::Starfall {

ENGINE_REGISTER_COMPONENT(StarfallZoneDestroyer, "StarfallZoneDestroyer");

void StarfallZoneDestroyer::VisitFields(engine::FieldReader& fields) {
    DropZone::VisitFields(fields);
    fields("_delayedEmitTime", _delayedEmitTime)("_starfallPrefab", _starfallPrefab);
}

void StarfallZoneDestroyer::Drop(engine::Vec3 at, engine::Transform* parent) {
    const engine::InstantiateArgs args = BossSkillObject::Unrotated(at, parent);
    // The star receives the mark itself as well, because it is the star's landing, not this drop,
    // that ends the mark.
    BossSkillObject::Create<Starfall>(_starfallPrefab, args, BossSkillObject::OwnerOf(*this), "StarfallZoneDestroyer",
                                      "_starfallPrefab")
        .DropStarfall(damage(), radius(), *this);
}

}  // namespace Skills::BossSkills::Starfall
