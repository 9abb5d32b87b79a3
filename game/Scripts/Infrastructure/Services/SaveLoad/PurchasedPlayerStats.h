// The purchased levels of the three bonus statistics, as saved progress keeps them.
#pragma once

#include "rx/ReactiveProperty.h"

namespace Infrastructure::Services {

struct PurchasedPlayerStats {
    rx::ReactiveProperty<int> BonusAttackLevel{0};
    rx::ReactiveProperty<int> BonusHealthLevel{0};
    rx::ReactiveProperty<int> OfflineBonusLevel{0};
};

}  // namespace Infrastructure::Services
