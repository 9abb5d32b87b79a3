// The nine boosts, each naming the statistic it raises (the whole-number projectile count
// included); templates carry them by these names.
#pragma once

#include "Scripts/Skills/Passive/Boosts/StatBoost.h"

namespace Skills::Passive {

class DamageBoost final : public StatBoost {
public:
    using InjectBase = StatBoost;
    DamageBoost() : StatBoost(UpgradeType::AttackStrength, DataType::Float) {}
};

class ArmorBoost final : public StatBoost {
public:
    using InjectBase = StatBoost;
    ArmorBoost() : StatBoost(UpgradeType::Armor, DataType::Float) {}
};

class CriticalDamageBoost final : public StatBoost {
public:
    using InjectBase = StatBoost;
    CriticalDamageBoost() : StatBoost(UpgradeType::CriticalMultiplier, DataType::Float) {}
};

class HealthBoost final : public StatBoost {
public:
    using InjectBase = StatBoost;
    HealthBoost() : StatBoost(UpgradeType::Health, DataType::Float) {}
};

class LootMagnetBoost final : public StatBoost {
public:
    using InjectBase = StatBoost;
    LootMagnetBoost() : StatBoost(UpgradeType::CollectableRadius, DataType::Float) {}
};

// Negative modifiers shorten cooldowns; a periodic skill already held sees the change only at
// its own next level.
class ReductionBoost final : public StatBoost {
public:
    using InjectBase = StatBoost;
    ReductionBoost() : StatBoost(UpgradeType::Cooldown, DataType::Float) {}
};

class SkillsRadiusBoost final : public StatBoost {
public:
    using InjectBase = StatBoost;
    SkillsRadiusBoost() : StatBoost(UpgradeType::SkillRadius, DataType::Float) {}
};

class SpeedBoost final : public StatBoost {
public:
    using InjectBase = StatBoost;
    SpeedBoost() : StatBoost(UpgradeType::Speed, DataType::Float) {}
};

// The hero's whole-number count: the base count plus this addition.
class ProjectilesCountBoost final : public StatBoost {
public:
    using InjectBase = StatBoost;
    ProjectilesCountBoost() : StatBoost(UpgradeType::ProjectilesCount, DataType::Int) {}
};

}  // namespace Skills::Passive
