// The bonus-statistics row of the hero's attack strength: each level adds to it at every run start.
#pragma once

#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStat.h"

namespace Infrastructure::Services::BonusStats {

class BonusAttack : public BonusStat {
 public:
  rx::ReactiveProperty<int>& UpgradeLevel() const override;
};

}  // namespace Infrastructure::Services::BonusStats
