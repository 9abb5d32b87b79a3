/*
 * Prices the offline reward from the same cost curve that sells the row's levels, so buying a
 * level raises both the next price and the payout.
 */
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusIncome.h"

#include <cstdio>

#include "engine/Resources.h"
#include "engine/ui/Ui.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace Infrastructure::Services::BonusStats {

ENGINE_REGISTER_COMPONENT(BonusIncome, "BonusIncome");
[[maybe_unused]] static const bool kBonusIncomeInjectable = di::RegisterInjectable<BonusIncome>();

rx::ReactiveProperty<int>& BonusIncome::UpgradeLevel() const { return Stats().OfflineBonusLevel; }

// With the default prices, level 0 gives 25 + 35 + 45 + 55 = 160 coins and level 1 gives 200.
int BonusIncome::FullRewardAmount() const {
  const int level = Level();
  return GetCost(level) + GetCost(level + 1) + GetCost(level + 2) + GetCost(level + 3);
}

// The cast drops the fraction: 0.33 of 160 is 52.8 and pays 52.
int BonusIncome::GetOfflineBonusAmount(float percent) const {
  return static_cast<int>(percent * static_cast<float>(FullRewardAmount()));
}

// Coins per minute at the full offline reward.
void BonusIncome::BonusTextRefresh() {
  engine::ui::Label* text = _currentBonusText.get();
  if (text == nullptr) return;
  char perMinute[32];
  // 160 coins over 180 minutes show as "0.9/m".
  std::snprintf(perMinute, sizeof perMinute, "%.1f/m", static_cast<float>(FullRewardAmount()) / FullRewardMinutes);
  text->SetText(perMinute);
}

}  // namespace Infrastructure::Services::BonusStats
