/*
 * Adds burning to the generic throwing skill. UpdateStats puts the level-scaled burn damage,
 * duration and delay into the same _values as the base's throw values, and MolotovSphere reads
 * them back through values() when it lands and when a body touches it.
 */
#include "Scripts/Skills/Active/MolotovCoctail/MolotovCoctail.h"

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(MolotovCoctail, "MolotovCoctail");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<MolotovCoctail>();

void MolotovCoctail::UpdateStats() {
    ThrowingSkill::UpdateStats();
    _values.dotDamage = CurrentBaseDotDamage();
    _values.dotDuration = CurrentBaseDotDuration();
    _values.dotDelay = CurrentBaseDotCooldown();
}

void MolotovCoctail::VisitFields(engine::FieldReader& fields) {
    ThrowingSkill::VisitFields(fields);
    // The bottle template goes into the inherited _spherePrefab, so the base throws it like any
    // other sphere.
    fields("_molotovSpherePrefab", _spherePrefab);
}

}  // namespace Skills::Active
