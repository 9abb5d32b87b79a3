// The statistic kinds shared by hero statistics, skills and upgrades, and the two small
// vocabularies that say how a kind's values are stored and shown.
#pragma once

#include <array>

namespace Infrastructure::StaticData {

// Stored as numbers in data and in saved progress: the values never change.
enum class UpgradeType : int {
    AttackStrength = 0,
    AttackSpeed = 1,
    AttackRange = 2,
    Cooldown = 3,
    CollectableRadius = 4,
    SkillRadius = 5,
    DotAttackStrength = 6,
    DotCooldown = 7,
    DotDuration = 8,
    StunDuration = 9,
    Health = 10,
    ProjectilesCount = 11,
    MoneyMultiplier = 12,
    ExperienceMultiplier = 13,
    Speed = 14,
    Armor = 15,
    CriticalMultiplier = 16,
    CriticalChance = 17,
    Regeneration = 18,
    PenetrationPower = 19,
    AttackDelay = 20,
    PushPower = 21,
    Vampirism = 22,
    Chance = 23,
};

inline constexpr int kUpgradeTypeCount = 24;

// Every member, in value order.
inline constexpr std::array<UpgradeType, kUpgradeTypeCount> AllUpgradeTypes() {
    std::array<UpgradeType, kUpgradeTypeCount> all{};
    for (int i = 0; i < kUpgradeTypeCount; ++i) all[i] = static_cast<UpgradeType>(i);
    return all;
}

inline constexpr bool IsKnown(UpgradeType type) {
    return static_cast<int>(type) >= 0 && static_cast<int>(type) < kUpgradeTypeCount;
}

// Which list holds a kind's values: whole numbers or fractions.
enum class DataType : int { Int = 0, Float = 1 };

// How the upgrade lines of a skill show a fractional value.
enum class ShowType : int { FromBaseValue = 0, FromPercent = 1 };

}  // namespace Infrastructure::StaticData
