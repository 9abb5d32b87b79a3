// The passives that raise one statistic of the hero for the rest of the run: each adds its
// level's modifier to the statistic's upgradable value, and the difference at every level-up.
#pragma once

#include "Scripts/Infrastructure/StaticData/PlayerVariants/UpgradeType.h"
#include "Scripts/Skills/Skill.h"

namespace Skills::Passive {

class StatBoost : public Skill {
public:
    using InjectBase = Skill;
    using DataType = Infrastructure::StaticData::DataType;

    // The upgradable percentage gains the level-1 modifier (a whole-number kind: its addition).
    void Activate() override;
    // ...and at each level the step from the level before, so after level L the boost has added
    // exactly the modifier of L.
    void InternalUpgrade() override;
    // Never taken back within a run: the next hero's statistics start afresh.
    void Deactivate() override {}

    UpgradeType upgradeType() const { return _upgradeType; }

protected:
    StatBoost(UpgradeType upgradeType, DataType dataType) : _upgradeType(upgradeType), _dataType(dataType) {}

private:
    // The whole level's modifier, or the step to the present level from the one before.
    void Raise(bool wholeLevel);

    UpgradeType _upgradeType;
    DataType _dataType;
};

}  // namespace Skills::Passive
