/*
 * Adds the clover's two chances to the hero's current statistics, in full on activation and by the
 * difference on each upgrade. Nothing is taken back, so a second Activate would add the whole
 * amount again.
 */
#include "Scripts/Skills/Passive/Boosts/FourLeafClover.h"

#include "di/Di.h"
#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Skills::Passive {

ENGINE_REGISTER_COMPONENT(FourLeafClover, "FourLeafClover");
[[maybe_unused]] static const bool kFourLeafCloverInjectable = di::RegisterInjectable<FourLeafClover>();

void FourLeafClover::Activate() {
    AddToCurrent(UpgradeType::Chance, Data().GetFloatModificator(UpgradeType::Chance, Level.Value()));
    AddToCurrent(UpgradeType::CriticalChance, Data().GetFloatModificator(UpgradeType::CriticalChance, Level.Value()));
}

void FourLeafClover::InternalUpgrade() {
    // Level must already hold the new level here. If the modifiers were 5 at level 1 and 8 at
    // level 2, Activate adds 5 and this adds 3, making 8 in total.
    AddToCurrent(UpgradeType::CriticalChance, Data().GetFloatDeltaFor(UpgradeType::CriticalChance, Level.Value()));
    AddToCurrent(UpgradeType::Chance, Data().GetFloatDeltaFor(UpgradeType::Chance, Level.Value()));
}

void FourLeafClover::AddToCurrent(UpgradeType type, float amount) {
    rx::ReactiveProperty<float>& value = Stats().GetCurrentFloat(type);
    // Adds to what is there, so contributions from elsewhere are kept.
    value.SetValue(value.Value() + amount);
}

}  // namespace Skills::Passive
