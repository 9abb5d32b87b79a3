/*
 * Spawns a pepper cloud on each activation from values cached in the skill. UpdateStats recomputes
 * those values from the level and upgrades, and ActivateSkill hands the cached copies to the new
 * PepperSphere. A cloud keeps what it was given, so an upgrade affects later clouds and not those
 * already out.
 */
#include "Scripts/Skills/Active/PepperSpray/PepperSpray.h"

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"
#include "engine/Transform.h"

#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Skills/Active/PepperSpray/PepperSphere.h"
#include "Scripts/Skills/SkillPlaces.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(PepperSpray, "PepperSpray");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<PepperSpray>();

// The service is kept by pointer and not owned, so it must outlive the skill.
void PepperSpray::Construct(Infrastructure::Services::ParentService& parentService) { _parentService = &parentService; }

void PepperSpray::UpdateStats() {
    _dotDamage = CurrentBaseDotDamage();
    _radius = CurrentBaseRadius();
    _dotDuration = CurrentBaseDotDuration();
    _dotCooldown = CurrentBaseDotCooldown();
    _stunDuration = CurrentBaseStunDuration();
}

bool PepperSpray::ActivateSkill() {
    PepperSphere& sphere =
        FromTemplate<PepperSphere>(_pepperSpherePrefab, InProjectilesContainer(transform().position(), _parentService));
    // The handle follows the newest cloud; earlier ones live on until their own time runs out.
    _sphere = &sphere;
    sphere.SprayPepper(_dotDamage, _radius, _dotDuration, _dotCooldown, _stunDuration);
    // Reports success on every attempt, as a cloud needs no target.
    return true;
}

void PepperSpray::VisitFields(engine::FieldReader& fields) {
    Periodical::VisitFields(fields);
    fields("_pepperSpherePrefab", _pepperSpherePrefab);
}

}  // namespace Skills::Active
