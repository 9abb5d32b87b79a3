/*
 * Holds the chosen hero's statistics table and a separate hit point value, and swaps both in
 * LoadStats. The getters pass through Table, which throws until a hero has been loaded. Replaced
 * objects are moved to the retired lists, so old references stay readable but no longer follow the
 * current hero.
 */
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"

#include <stdexcept>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "engine/Resources.h"

namespace Infrastructure::Services {

using StaticData::UpgradeType;

PlayerStatsService::PlayerStatsService()
    : _basePlayerStats(
          engine::Resources::Shared().Load<StaticData::BasePlayer>(AssetData::AssetPath::BasePlayerStats)),
      _health(std::make_unique<rx::ReactiveProperty<float>>(0.f)) {}

void PlayerStatsService::LoadStats(const StaticData::PlayerVariant& playerStats) {
    // Built before anything is replaced: if the variant is rejected with an exception, the
    // previous hero's table stays in place.
    auto table = std::make_unique<PlayerStatsContainer>(_basePlayerStats, playerStats);
    if (_playerStatsContainer) {
        _playerStatsContainer->Disposables.Dispose();
        _retiredTables.push_back(std::move(_playerStatsContainer));
    }
    _playerStatsContainer = std::move(table);
    _retiredHealth.push_back(std::move(_health));
    // Copies the number out of the new table, so the table must be swapped first. Later damage to
    // the hit points leaves the maximum in the table untouched.
    _health = std::make_unique<rx::ReactiveProperty<float>>(
        _playerStatsContainer->GetCurrentFloat(UpgradeType::Health).Value());
}

PlayerStatsContainer& PlayerStatsService::Table() {
    if (!_playerStatsContainer) throw std::logic_error("no hero statistics before a hero is chosen");
    return *_playerStatsContainer;
}

rx::ReactiveProperty<float>& PlayerStatsService::GetCurrentFloat(UpgradeType upgradeType) {
    return Table().GetCurrentFloat(upgradeType);
}
rx::ReactiveProperty<int>& PlayerStatsService::GetCurrentInt(UpgradeType upgradeType) {
    return Table().GetCurrentInt(upgradeType);
}
rx::ReactiveProperty<float>& PlayerStatsService::GetUpgradableFloat(UpgradeType upgradeType) {
    return Table().GetUpgradableFloat(upgradeType);
}
rx::ReactiveProperty<int>& PlayerStatsService::GetUpgradableInt(UpgradeType upgradeType) {
    return Table().GetUpgradableInt(upgradeType);
}

}  // namespace Infrastructure::Services
