/*
 * Turns the mark's drop into a falling puddle: the prefab is created at the given spot without
 * rotation and started at once with the mark's damage and radius and its own _duration.
 */
#include "Scripts/Skills/BossSkills/PoisonPuddle/PoisonPuddleZoneDestroyer.h"

#include "Scripts/Skills/BossSkills/BossSkillObject.h"
#include "Scripts/Skills/BossSkills/PoisonPuddle/PoisonPuddle.h"

namespace Skills::BossSkills::PoisonPuddle {

ENGINE_REGISTER_COMPONENT(PoisonPuddleZoneDestroyer, "PoisonPuddleZoneDestroyer");

void PoisonPuddleZoneDestroyer::VisitFields(engine::FieldReader& fields) {
    DropZone::VisitFields(fields);
    fields("_duration", _duration)("_poisonPuddlePrefab", _poisonPuddlePrefab);
}

void PoisonPuddleZoneDestroyer::Drop(engine::Vec3 at, engine::Transform* parent) {
    const engine::InstantiateArgs args = BossSkillObject::Unrotated(at, parent);
    // Passing *this lets the puddle keep a handle to its mark, which it needs to remove the mark
    // on landing.
    BossSkillObject::Create<PoisonPuddle>(_poisonPuddlePrefab, args, BossSkillObject::OwnerOf(*this),
                                          "PoisonPuddleZoneDestroyer", "_poisonPuddlePrefab")
        .DropPoisonPuddle(damage(), radius(), _duration, *this);
}

}  // namespace Skills::BossSkills::PoisonPuddle
