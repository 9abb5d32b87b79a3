/*
 * Registers the nine stat boosts twice each, once as a component under the name that templates
 * carry and once as a type the injection container can fill. Both steps stand at namespace scope,
 * outside any function. The boosts have no code of their own beyond this: their constructors only
 * pass a statistic and a number type to StatBoost.
 */
#include "Scripts/Skills/Passive/Boosts/StatBoosts.h"

#include "di/Di.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(DamageBoost, "DamageBoost");
// Nothing reads the flag. It exists so that its initialiser makes the registration call, and
// maybe_unused silences the warning about it.
[[maybe_unused]] static const bool kDamageBoostInjectable = di::RegisterInjectable<DamageBoost>();
ENGINE_REGISTER_COMPONENT(ArmorBoost, "ArmorBoost");
[[maybe_unused]] static const bool kArmorBoostInjectable = di::RegisterInjectable<ArmorBoost>();
ENGINE_REGISTER_COMPONENT(CriticalDamageBoost, "CriticalDamageBoost");
[[maybe_unused]] static const bool kCriticalDamageBoostInjectable = di::RegisterInjectable<CriticalDamageBoost>();
ENGINE_REGISTER_COMPONENT(HealthBoost, "HealthBoost");
[[maybe_unused]] static const bool kHealthBoostInjectable = di::RegisterInjectable<HealthBoost>();
ENGINE_REGISTER_COMPONENT(LootMagnetBoost, "LootMagnetBoost");
[[maybe_unused]] static const bool kLootMagnetBoostInjectable = di::RegisterInjectable<LootMagnetBoost>();
ENGINE_REGISTER_COMPONENT(ReductionBoost, "ReductionBoost");
[[maybe_unused]] static const bool kReductionBoostInjectable = di::RegisterInjectable<ReductionBoost>();
ENGINE_REGISTER_COMPONENT(SkillsRadiusBoost, "SkillsRadiusBoost");
[[maybe_unused]] static const bool kSkillsRadiusBoostInjectable = di::RegisterInjectable<SkillsRadiusBoost>();
ENGINE_REGISTER_COMPONENT(SpeedBoost, "SpeedBoost");
[[maybe_unused]] static const bool kSpeedBoostInjectable = di::RegisterInjectable<SpeedBoost>();
// The one boost built with DataType::Int; the other eight pass DataType::Float.
ENGINE_REGISTER_COMPONENT(ProjectilesCountBoost, "ProjectilesCountBoost");
[[maybe_unused]] static const bool kProjectilesCountBoostInjectable = di::RegisterInjectable<ProjectilesCountBoost>();

}  // namespace Skills::Passive
