// The bonus-statistics row of the offline income: its level sets what the offline reward pays.
#pragma once

#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStat.h"

namespace Infrastructure::Services::BonusStats {

class BonusIncome : public BonusStat {
 public:
  // The full offline reward (three hours away) is worth the next four levels' prices.
  static constexpr float FullRewardMinutes = 180.f;

  rx::ReactiveProperty<int>& UpgradeLevel() const override;
  // `percent`: the share of the full offline time, 0 to 1.
  int GetOfflineBonusAmount(float percent) const;

 protected:
  void BonusTextRefresh() override;

 private:
  int FullRewardAmount() const;
};

}  // namespace Infrastructure::Services::BonusStats
