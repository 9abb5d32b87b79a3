/*
 * Checks how a hero's stats are worked out from a base and a variant, and how they follow later
 * upgrades. LoadStats builds a table from the variant; the getters then hand out references to its
 * reactive properties, so a write to an upgradable value shows up in the matching current one.
 * Fractional kinds scale the base by a percentage, whole-number kinds add to it. A second load
 * puts a new table in place, while references into the old one can still be read.
 */
#include <gtest/gtest.h>

#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariantsOrder.h"
#include "engine/Engine.h"

namespace {

using namespace Infrastructure::Services;
using namespace Infrastructure::StaticData;
using Infrastructure::AssetData::AssetPath;
using T = UpgradeType;

// A hero of the shipped base (attack 10, health 100, projectiles 0) with a few kinds changed.
PlayerVariant Hero(float attackPercent, int extraProjectiles, float healthPercent = 100.f) {
    // Only these four kinds are listed. Armor is left out, and the test for unlisted kinds relies
    // on that.
    PlayerVariant variant;
    variant.UpgradeFloatContainers = {{T::AttackStrength, attackPercent}, {T::Health, healthPercent}, {T::Speed, 100.f}};
    variant.UpgradeIntContainers = {{T::ProjectilesCount, extraProjectiles}};
    return variant;
}

class PlayerStatsServiceTest : public ::testing::Test {
protected:
    // Must stay ahead of base: members are initialised in declaration order, and base loads its
    // asset through this runtime.
    engine::Runtime runtime;
    PlayerStatsService stats;
    const BasePlayer& base = runtime.resources().Load<BasePlayer>(AssetPath::BasePlayerStats);
};

TEST_F(PlayerStatsServiceTest, FractionalKindsArePercentagesOfTheBaseAndFollowTheirUpgradableValue) {
    ASSERT_EQ(base.GetFloat(T::AttackStrength), 10.f);
    stats.LoadStats(Hero(120.f, 0));
    auto& current = stats.GetCurrentFloat(T::AttackStrength);
    std::vector<float> seen;
    auto subscription = current.Subscribe([&](float v) { seen.push_back(v); });
    EXPECT_FLOAT_EQ(current.Value(), 12.f);
    auto& upgradable = stats.GetUpgradableFloat(T::AttackStrength);
    EXPECT_EQ(upgradable.Value(), 120.f);
    // The name is a reference, so this writes 120 + 5 = 125 into the table's own property.
    upgradable = upgradable.Value() + 5.f;
    EXPECT_FLOAT_EQ(current.Value(), 12.5f);
    // One change gives two entries because Subscribe reports the present value, 12, at once. The
    // second is 10 * 125 / 100 = 12.5.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[1], 12.5f);
}

TEST_F(PlayerStatsServiceTest, WholeNumberKindsAreAdditionsToTheBase) {
    ASSERT_EQ(base.GetInt(T::ProjectilesCount), 0);
    stats.LoadStats(Hero(100.f, 2));
    EXPECT_EQ(stats.GetCurrentInt(T::ProjectilesCount).Value(), 2);
    stats.GetUpgradableInt(T::ProjectilesCount) = 3;
    EXPECT_EQ(stats.GetCurrentInt(T::ProjectilesCount).Value(), 3);

    // The shipped base has 0 projectiles, which cannot tell adding from replacing. With a base of
    // 2 the sums show: 2 + 1 = 3, then 2 + 2 = 4.
    BasePlayer two;
    two.UpgradeIntContainers = {{T::ProjectilesCount, 2}};
    PlayerVariant one;
    one.UpgradeIntContainers = {{T::ProjectilesCount, 1}};
    PlayerStatsContainer table(two, one);
    EXPECT_EQ(table.GetCurrentInt(T::ProjectilesCount).Value(), 3);
    table.GetUpgradableInt(T::ProjectilesCount) = 2;
    EXPECT_EQ(table.GetCurrentInt(T::ProjectilesCount).Value(), 4);
}

TEST_F(PlayerStatsServiceTest, ANewHeroResetsEveryValueAndGetsANewHealth) {
    stats.LoadStats(Hero(100.f, 0, 150.f));
    rx::ReactiveProperty<float>* firstHealth = &stats.Health();
    EXPECT_FLOAT_EQ(firstHealth->Value(), 150.f);
    auto& firstAttack = stats.GetUpgradableFloat(T::AttackStrength);
    auto& firstCurrent = stats.GetCurrentFloat(T::AttackStrength);
    firstAttack = 200.f;
    *firstHealth = 3.f;

    stats.LoadStats(Hero(100.f, 0));
    // The first property is still alive, as it is read again below, so a different address does
    // mean a new object.
    EXPECT_NE(&stats.Health(), firstHealth);
    EXPECT_FLOAT_EQ(stats.Health().Value(), 100.f);
    EXPECT_FLOAT_EQ(stats.GetCurrentFloat(T::AttackStrength).Value(), 10.f);
    EXPECT_FLOAT_EQ(stats.GetUpgradableFloat(T::AttackStrength).Value(), 100.f);
    // The old table no longer follows its upgradable values, and stays safe to touch.
    firstAttack = 300.f;
    // 20 is 10 * 200 / 100 from before the reload. A table still following its upgradable value
    // would show 30.
    EXPECT_FLOAT_EQ(firstCurrent.Value(), 20.f);
    EXPECT_FLOAT_EQ(firstHealth->Value(), 3.f);
}

TEST_F(PlayerStatsServiceTest, AskingForAnUnlistedKindOrWithTheWrongValueKindIsAnError) {
    EXPECT_THROW(stats.GetCurrentFloat(T::AttackStrength), std::logic_error);
    // Health is the exception before the first load: it reads 0 where the other getter throws.
    EXPECT_EQ(stats.Health().Value(), 0.f);
    stats.LoadStats(Hero(100.f, 0));
    EXPECT_THROW(stats.GetCurrentFloat(T::Armor), std::out_of_range);
    EXPECT_THROW(stats.GetCurrentInt(T::AttackStrength), std::out_of_range);
    EXPECT_THROW(stats.GetUpgradableFloat(T::ProjectilesCount), std::out_of_range);
    // Health is now listed both as a percentage and as a whole-number addition, and the load has
    // to refuse that.
    PlayerVariant twice = Hero(100.f, 0);
    twice.UpgradeIntContainers.push_back({T::Health, 1});
    EXPECT_THROW(stats.LoadStats(twice), std::out_of_range);
    EXPECT_FLOAT_EQ(stats.GetCurrentFloat(T::AttackStrength).Value(), 10.f);  // the table in place is kept
}

TEST_F(PlayerStatsServiceTest, ANeutralVariantPlaysExactlyLikeTheBaseHero) {
    PlayerVariant neutral;
    neutral.Refresh(runtime.resources().Load<UpgradeTypeComparator>(AssetPath::UpgradeTypeComparator), base);
    // Just the percentages are set. The whole-number entries stay as Refresh left them and must
    // add 0 for the second loop below to hold.
    for (auto& entry : neutral.UpgradeFloatContainers) entry.Value = 100.f;
    stats.LoadStats(neutral);
    for (auto& entry : base.UpgradeFloatContainers)
        EXPECT_EQ(stats.GetCurrentFloat(entry.UpgradeType).Value(), entry.Value) << static_cast<int>(entry.UpgradeType);
    for (auto& entry : base.UpgradeIntContainers)
        EXPECT_EQ(stats.GetCurrentInt(entry.UpgradeType).Value(), entry.Value) << static_cast<int>(entry.UpgradeType);
}

TEST_F(PlayerStatsServiceTest, EveryShippedVariantGivesAPlayableHero) {
    const auto& order = runtime.resources().Load<PlayerVariantsOrder>(AssetPath::PlayerVariantsOrder);
    for (auto& variant : order.PlayerVariants) {
        stats.LoadStats(*variant);
        EXPECT_GT(stats.Health().Value(), 0.f) << variant.path;
        EXPECT_GT(stats.GetCurrentFloat(T::Speed).Value(), 0.f) << variant.path;
        EXPECT_GT(stats.GetCurrentFloat(T::Armor).Value(), 0.f) << variant.path;
        EXPECT_GT(stats.GetCurrentFloat(T::Cooldown).Value(), 0.f) << variant.path;
        // Zero is fine here, unlike the kinds above, since the shipped base itself has 0
        // projectiles.
        EXPECT_GE(stats.GetCurrentInt(T::ProjectilesCount).Value(), 0) << variant.path;
    }
}

}  // namespace
