/*
 * Raises one upgradable statistic through a single method, Raise, which Activate calls for the
 * whole modifier and InternalUpgrade for the step.
 */
#include "Scripts/Skills/Passive/Boosts/StatBoost.h"

#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"

namespace Skills::Passive {

void StatBoost::Activate() { Raise(true); }

void StatBoost::InternalUpgrade() { Raise(false); }

void StatBoost::Raise(bool wholeLevel) {
    const Infrastructure::StaticData::SkillData& data = Data();
    const int level = Level.Value();
    // The data type selects both the property and the table lookup, so it must fit the statistic
    // the subclass names. For example, an integer of 100 with additions of 10 and 15 for levels 1
    // and 2 becomes 110, then 115.
    if (_dataType == DataType::Int) {
        rx::ReactiveProperty<int>& value = Stats().GetUpgradableInt(_upgradeType);
        value.SetValue(value.Value() + (wholeLevel ? data.GetIntValueForLevel(_upgradeType, level)
                                                   : data.GetIntDelta(_upgradeType, level)));
    } else {
        rx::ReactiveProperty<float>& value = Stats().GetUpgradableFloat(_upgradeType);
        value.SetValue(value.Value() + (wholeLevel ? data.GetFloatModificator(_upgradeType, level)
                                                   : data.GetFloatDeltaFor(_upgradeType, level)));
    }
}

}  // namespace Skills::Passive
