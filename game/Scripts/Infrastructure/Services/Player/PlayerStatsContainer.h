// The statistics table of one hero: for each kind the variant lists, an upgradable value that
// skills and bonuses raise and the current value derived from it and the base hero.
#pragma once

#include <map>
#include <variant>

#include "Scripts/Infrastructure/StaticData/PlayerVariants/BasePlayer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace Infrastructure::Services {

class PlayerStatsContainer {
public:
    // Fractional kinds: upgradable = the variant's percentage, current = (upgradable / 100) x base.
    // Whole-number kinds: upgradable = the variant's addition, current = base + upgradable.
    // std::out_of_range when a listed kind has no single base entry or is listed twice.
    PlayerStatsContainer(const StaticData::BasePlayer& basePlayerStats, const StaticData::PlayerVariant& playerVariant);
    PlayerStatsContainer(const PlayerStatsContainer&) = delete;
    PlayerStatsContainer& operator=(const PlayerStatsContainer&) = delete;
    ~PlayerStatsContainer() { Disposables.Dispose(); }

    // std::out_of_range for a kind the variant does not list or one of the other value kind.
    rx::ReactiveProperty<float>& GetCurrentFloat(StaticData::UpgradeType upgradeType);
    rx::ReactiveProperty<int>& GetCurrentInt(StaticData::UpgradeType upgradeType);
    rx::ReactiveProperty<float>& GetUpgradableFloat(StaticData::UpgradeType upgradeType);
    rx::ReactiveProperty<int>& GetUpgradableInt(StaticData::UpgradeType upgradeType);

    // Keep each current value following its upgradable value.
    rx::CompositeDisposable Disposables;

private:
    using Value = std::variant<rx::ReactiveProperty<float>, rx::ReactiveProperty<int>>;
    template <class T>
    rx::ReactiveProperty<T>& Get(std::map<StaticData::UpgradeType, Value>& table, StaticData::UpgradeType type,
                                 const char* which);

    std::map<StaticData::UpgradeType, Value> _upgradableStats;
    std::map<StaticData::UpgradeType, Value> _currentStats;
};

}  // namespace Infrastructure::Services
