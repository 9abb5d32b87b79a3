/*
 * Resolves where skill parts are attached: the lookup for things that follow the hero goes through
 * the skill's parent, the one for things left in the world through the service passed in. The
 * container lookup throws instead of giving null, so InProjectilesContainer can take its address
 * unchecked.
 */
#include "Scripts/Skills/SkillPlaces.h"

#include <stdexcept>

#include "engine/Component.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Player/FixedRotationPoint.h"
#include "Scripts/Projectilles/ProjectilesParent.h"

namespace Skills {

// Falls back in steps, so the caller gets a usable reference in every case: the point under the
// parent, then the parent, then the skill's own transform when it has no parent.
engine::Transform& RotationFreePoint(engine::Component& skill) {
    engine::Transform* hero = skill.transform().parent();
    if (hero == nullptr) return skill.transform();
    if (auto* point = hero->object().GetComponentInChildren<Player::FixedRotationPoint>()) return point->transform();
    return *hero;
}

engine::Transform& ProjectilesContainer(const Infrastructure::Services::ParentService* parentService) {
    if (parentService == nullptr) throw std::logic_error("a skill was used before injection");
    Projectilles::ProjectilesParent* container = parentService->ProjectilesParent.get();
    if (container == nullptr) throw std::logic_error("the projectiles container is gone");
    return container->transform();
}

engine::InstantiateArgs InProjectilesContainer(engine::Vec3 position,
                                               const Infrastructure::Services::ParentService* parentService) {
    engine::InstantiateArgs args;
    args.parent = &ProjectilesContainer(parentService);
    args.position = position;
    args.rotation = engine::Identity();
    return args;
}

}  // namespace Skills
