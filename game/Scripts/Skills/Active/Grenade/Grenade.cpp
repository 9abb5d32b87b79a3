/*
 * Registers the grenade skill for templates and for injection, and reads its sphere template. The
 * throwing itself is inherited from ThrowingSkill.
 */
#include "Scripts/Skills/Active/Grenade/Grenade.h"

#include "di/InjectorRegistry.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"

namespace Skills::Active {

ENGINE_REGISTER_COMPONENT(Grenade, "Grenade");
[[maybe_unused]] static const bool kInjectable = di::RegisterInjectable<Grenade>();

void Grenade::VisitFields(engine::FieldReader& fields) {
    ThrowingSkill::VisitFields(fields);
    // The data key differs from the member: the template lands in the inherited _spherePrefab,
    // which MolotovCoctail fills from a key of its own.
    fields("_grenadePrefab", _spherePrefab);
}

}  // namespace Skills::Active
