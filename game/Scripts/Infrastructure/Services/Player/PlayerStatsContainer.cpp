/*
 * Builds two tables with the same keys, one of upgradable values and one of current values, and
 * links them pair by pair. Writing to an upgradable value runs its subscription, which recomputes
 * the current value from the base number captured at construction. The four getters share one
 * lookup that checks both the kind and its value type.
 */
#include "Scripts/Infrastructure/Services/Player/PlayerStatsContainer.h"

#include <stdexcept>
#include <string>

#include "Scripts/Infrastructure/StaticData/SafeMath.h"

namespace Infrastructure::Services {

using StaticData::UpgradeType;

namespace {
std::string KindText(UpgradeType type) { return std::to_string(static_cast<int>(type)); }
}  // namespace

PlayerStatsContainer::PlayerStatsContainer(const StaticData::BasePlayer& basePlayerStats,
                                           const StaticData::PlayerVariant& playerVariant) {
    // Looking in one table is enough, as each kind is entered in both. The check spans the two
    // lists, so a kind given as both a fraction and a whole number is refused too.
    auto claim = [&](UpgradeType type) {
        if (_upgradableStats.count(type))
            throw std::out_of_range("hero variant lists statistic kind " + KindText(type) + " twice");
    };
    for (auto& entry : playerVariant.UpgradeFloatContainers) {
        claim(entry.UpgradeType);
        const float base = basePlayerStats.GetFloat(entry.UpgradeType);
        // References into a std::map stay valid as more entries are added, which lets the
        // subscription below keep one to its current value.
        auto& upgradable = std::get<0>(
            _upgradableStats.emplace(entry.UpgradeType, Value(std::in_place_index<0>, entry.Value)).first->second);
        // A variant value of 120 on a base of 50 gives 120 / 100 x 50 = 60.
        auto& current = std::get<0>(
            _currentStats.emplace(entry.UpgradeType, Value(std::in_place_index<0>, entry.Value / 100.f * base))
                .first->second);
        // Captures the current value by reference, so the subscription must end before the tables
        // are destroyed; the destructor disposes first for that reason.
        upgradable.Subscribe([&current, base](float v) { current.SetValue(v / 100.f * base); }).AddTo(Disposables);
    }
    for (auto& entry : playerVariant.UpgradeIntContainers) {
        claim(entry.UpgradeType);
        const int base = basePlayerStats.GetInt(entry.UpgradeType);
        auto& upgradable = std::get<1>(
            _upgradableStats.emplace(entry.UpgradeType, Value(std::in_place_index<1>, entry.Value)).first->second);
        // The sum is made in long long and then clamped, so a large base plus a large addition
        // cannot overflow int. Base 2 with addition 1 gives 3.
        auto& current = std::get<1>(
            _currentStats
                .emplace(entry.UpgradeType,
                         Value(std::in_place_index<1>, StaticData::ClampToInt(static_cast<long long>(base) + entry.Value)))
                .first->second);
        upgradable
            .Subscribe([&current, base](int v) { current.SetValue(StaticData::ClampToInt(static_cast<long long>(v) + base)); })
            .AddTo(Disposables);
    }
}

template <class T>
rx::ReactiveProperty<T>& PlayerStatsContainer::Get(std::map<UpgradeType, Value>& table, UpgradeType type,
                                                   const char* which) {
    auto it = table.find(type);
    if (it == table.end())
        throw std::out_of_range(std::string("the hero has no ") + which + " statistic of kind " + KindText(type));
    // Null when the entry holds the other value type, which is reported apart from a missing kind.
    auto* value = std::get_if<rx::ReactiveProperty<T>>(&it->second);
    if (!value)
        throw std::out_of_range("statistic kind " + KindText(type) + " is " +
                                (std::is_same_v<T, float> ? "a whole number" : "a fraction") + ", not read that way");
    return *value;
}

rx::ReactiveProperty<float>& PlayerStatsContainer::GetCurrentFloat(UpgradeType upgradeType) {
    return Get<float>(_currentStats, upgradeType, "current");
}
rx::ReactiveProperty<int>& PlayerStatsContainer::GetCurrentInt(UpgradeType upgradeType) {
    return Get<int>(_currentStats, upgradeType, "current");
}
rx::ReactiveProperty<float>& PlayerStatsContainer::GetUpgradableFloat(UpgradeType upgradeType) {
    return Get<float>(_upgradableStats, upgradeType, "upgradable");
}
rx::ReactiveProperty<int>& PlayerStatsContainer::GetUpgradableInt(UpgradeType upgradeType) {
    return Get<int>(_upgradableStats, upgradeType, "upgradable");
}

}  // namespace Infrastructure::Services
