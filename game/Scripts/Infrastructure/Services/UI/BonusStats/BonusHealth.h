// The bonus-statistics row of the hero's maximal health: each level adds to it at every run start.
#pragma once

#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStat.h"

namespace Infrastructure::Services::BonusStats {

class BonusHealth : public BonusStat {
 public:
  rx::ReactiveProperty<int>& UpgradeLevel() const override;
};

}  // namespace Infrastructure::Services::BonusStats
