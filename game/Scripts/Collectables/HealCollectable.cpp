/*
 * Raises the hero's health by a fixed amount scaled by the bonus, then shows what was really
 * gained.
 */
#include "Scripts/Collectables/HealCollectable.h"

#include <algorithm>

#include "engine/Resources.h"

#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"

namespace Collectables {

ENGINE_REGISTER_COMPONENT(HealCollectable, "HealCollectable");

void HealCollectable::CollectableUse() {
    if (PlayerStatsService == nullptr) return;
    const float bonus = BonusStatsService != nullptr ? BonusStatsService->GetHealthBonusPercent() : 0.f;
    // The bonus is a percentage: 20 turns 100 into 120.
    const float amount = HealAmount * (1.f + bonus / 100.f);
    auto& health = PlayerStatsService->Health();
    const float maximum = PlayerStatsService->GetCurrentFloat(Infrastructure::StaticData::UpgradeType::Health).Value();
    const float before = health.Value();
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. At 950
    // of 1000, a heal of 100 stops at 1000 and the text shows 50.
    health = std::clamp(before + amount, 0.f, std::max(maximum, 0.f));
    if (_healTextService != nullptr) _healTextService->ShowHealText(health.Value() - before);
}

}  // namespace Collectables
