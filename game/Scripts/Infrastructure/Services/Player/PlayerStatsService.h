// The live statistics of the current run's hero and its hit points; the table is rebuilt from
// the chosen hero variant at every hero choice.
#pragma once

#include <memory>
#include <vector>

#include "Scripts/Infrastructure/Services/Player/PlayerStatsContainer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/BasePlayer.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "rx/ReactiveProperty.h"

namespace Infrastructure::Services {

class PlayerStatsService {
public:
    // Loads the base hero by path; needs a live engine runtime.
    PlayerStatsService();
    PlayerStatsService(const PlayerStatsService&) = delete;
    PlayerStatsService& operator=(const PlayerStatsService&) = delete;

    // Ends the old table's subscriptions, builds a new table for the variant and a new Health
    // holding its maximal hit points. Subscribers must take the values again afterwards.
    void LoadStats(const StaticData::PlayerVariant& playerStats);

    // The current hero's values; std::logic_error before the first LoadStats, std::out_of_range
    // for a kind the hero lacks or one of the other value kind.
    rx::ReactiveProperty<float>& GetCurrentFloat(StaticData::UpgradeType upgradeType);
    rx::ReactiveProperty<int>& GetCurrentInt(StaticData::UpgradeType upgradeType);
    rx::ReactiveProperty<float>& GetUpgradableFloat(StaticData::UpgradeType upgradeType);
    rx::ReactiveProperty<int>& GetUpgradableInt(StaticData::UpgradeType upgradeType);

    // The hit points; a new object at every hero choice (0 before the first).
    rx::ReactiveProperty<float>& Health() { return *_health; }

private:
    PlayerStatsContainer& Table();

    const StaticData::BasePlayer& _basePlayerStats;
    std::unique_ptr<PlayerStatsContainer> _playerStatsContainer;
    std::unique_ptr<rx::ReactiveProperty<float>> _health;
    // Earlier heroes' tables and hit points stay alive, stale, so that a reference taken before
    // a hero choice never dangles.
    std::vector<std::unique_ptr<PlayerStatsContainer>> _retiredTables;
    std::vector<std::unique_ptr<rx::ReactiveProperty<float>>> _retiredHealth;
};

}  // namespace Infrastructure::Services
