/*
 * Checks the records behind enemies, spawning, death crystals and bosses: the defaults they start
 * with, the values they refuse at load, and the arithmetic done on them in play. The loading tests
 * write small JSON assets into a fixture, open a runtime on it, and then load a record or search
 * the text of its load error. Methods that need no asset are called on records built in code. The
 * last test opens a runtime without options and checks that the shipped records fit one another.
 */
#include <gtest/gtest.h>

#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/Boss/BossOrder.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyDeathEffects.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"
#include "engine/Engine.h"

namespace {

using namespace Infrastructure::StaticData;
using Infrastructure::AssetData::AssetPath;

TEST(SpawnDataTest, NewRecordsHoldTheDefaults) {
    TestSupport::AssetFixture assets;
    assets.Write("Spawn", "{}");
    // An enemy kind without a prefab is refused at load, so this is the barest entry that still
    // lets the other defaults be read.
    assets.Write("Enemies", R"({"EnemyPrefabsList":[{"Prefab":"Enemies/A"}]})");
    engine::Runtime runtime(assets.Options());
    const auto& spawn = runtime.resources().Load<SpawnProperties>("Spawn");
    EXPECT_EQ(spawn.LevelUpTime, 10.f);
    EXPECT_EQ(spawn.StartEnemiesAmount, 10);
    EXPECT_EQ(spawn.MaxEnemiesAmount, 200);
    EXPECT_EQ(spawn.SecondsToRaiseEnemyAmount, 2.f);
    EXPECT_EQ(spawn.AttackMultiplier, 0.1f);
    EXPECT_EQ(spawn.HealthMultiplier, 0.1f);
    EXPECT_EQ(spawn.ExperienceMultiplier, 0.1f);
    EXPECT_EQ(spawn.SpawnDelay, 5.f);
    EXPECT_EQ(spawn.SpawnCollectableDelay, 1.2f);
    EXPECT_EQ(spawn.MinimalEnemyPercentToSpawnNewEnemy, 0.3f);
    EXPECT_EQ(spawn.LevelModificator, 1.2f);
    const EnemyStats& enemy = runtime.resources().Load<EnemyPrefabs>("Enemies").EnemyPrefabsList.at(0);
    EXPECT_EQ(enemy.Health, 0.f);
    EXPECT_EQ(enemy.AttachStrength, 0.f);
    EXPECT_EQ(enemy.Experience, 0);
    EXPECT_EQ(enemy.Speed, 4.f);
    EXPECT_FALSE(enemy.UseEnemyGroup);
    EXPECT_EQ(enemy.AmountInGroup, 1);
    EXPECT_EQ(enemy.SpawnInRange, 1.f);
    EXPECT_TRUE(enemy.OccurrenceFrequency.empty());
    // Built in code instead of loaded, because a boss order whose list is empty is refused at
    // load.
    BossSkill skill;
    EXPECT_EQ(skill.AttackPercentage, 100.f);
    EXPECT_EQ(BossOrder().BossLevelModificator, 1.2f);
}

// Both waits must be above zero; one is tried at 0 and the other at -1. The searches include the
// quotes around the field, so a longer name that merely contains it would not match.
TEST(SpawnDataTest, WaitsThatWouldSpinAndKindsWithoutTheirOwnTemplateAreRejected) {
    TestSupport::AssetFixture assets;
    assets.Write("ZeroLevelUp", R"({"LevelUpTime":0})");
    assets.Write("ZeroRaise", R"({"SecondsToRaiseEnemyAmount":-1})");
    // Two kinds share one prefab, and the error points at the second of them, index 1.
    assets.Write("SameTemplate", R"({"EnemyPrefabsList":[{"Prefab":"Enemies/A"},{"Prefab":"Enemies/A"}]})");
    assets.Write("NoTemplate", R"({"EnemyPrefabsList":[{}]})");
    engine::Runtime runtime(assets.Options());
    EXPECT_NE(TestSupport::LoadErrorOf<SpawnProperties>(runtime, "ZeroLevelUp").find("'LevelUpTime'"), std::string::npos);
    EXPECT_NE(TestSupport::LoadErrorOf<SpawnProperties>(runtime, "ZeroRaise").find("'SecondsToRaiseEnemyAmount'"),
              std::string::npos);
    EXPECT_NE(TestSupport::LoadErrorOf<EnemyPrefabs>(runtime, "SameTemplate").find("'EnemyPrefabsList[1].Prefab'"),
              std::string::npos);
    EXPECT_NE(TestSupport::LoadErrorOf<EnemyPrefabs>(runtime, "NoTemplate").find("'EnemyPrefabsList[0].Prefab'"),
              std::string::npos);
}

// Health and attack are multiplied by the modifier raised to the level, and health is then cut to
// a whole number. At level 0 the factor is 1, so 250.9 becomes 250 rather than 251. At level 3 it
// is 1.2 * 1.2 * 1.2 = 1.728, which turns 1000 health into 1728 and 10 attack into 17.28.
TEST(BossVariantTest, ParametresGrowWithTheLevelExceptSpeed) {
    BossVariant boss;
    boss.Health = 250.9f;
    boss.AttackStrength = 10.f;
    boss.Speed = 3.5f;
    auto level0 = boss.GetParametres(0, 1.2f);
    EXPECT_EQ(level0.Health, 250);
    EXPECT_FLOAT_EQ(level0.Attack, 10.f);
    EXPECT_EQ(level0.Speed, 3.5f);
    boss.Health = 1000.f;
    auto level3 = boss.GetParametres(3, 1.2f);
    EXPECT_EQ(level3.Health, 1728);
    EXPECT_FLOAT_EQ(level3.Attack, 17.28f);
    EXPECT_EQ(level3.Speed, 3.5f);
    // Far levels overflow the int range: the health is clamped, not wrapped into a negative.
    EXPECT_EQ(boss.GetParametres(200, 1.2f).Health, 2147483647);
}

// The comparison is strict: an amount of exactly 10 still gives the small crystal, and 10.01 gives
// the medium one. For the same reason an amount of 0 passes no threshold, not even 0, and throws.
TEST(EnemyDeathEffectsTest, TheLastThresholdBelowTheAmountInAuthoredOrderWins) {
    EnemyDeathEffects crystals;
    crystals.DeathCrystals = {{0.f, "Small"}, {10.f, "Medium"}, {50.f, "Large"}};
    struct Case {
        float amount;
        const char* crystal;
    };
    for (Case c : {Case{0.5f, "Small"}, Case{10.f, "Small"}, Case{10.01f, "Medium"}, Case{50.f, "Medium"},
                   Case{51.f, "Large"}})
        EXPECT_EQ(crystals.GetCrystalPrefab(c.amount), c.crystal) << c.amount;
    EXPECT_THROW(crystals.GetCrystalPrefab(0.f), std::out_of_range);
    // 60 is above both thresholds, so the later entry wins although its threshold is lower.
    // Reordering the authored list therefore changes which crystal drops.
    crystals.DeathCrystals = {{50.f, "Large"}, {0.f, "Small"}};  // not sorted
    EXPECT_EQ(crystals.GetCrystalPrefab(60.f), "Small");
}

TEST(EnemyDeathEffectsTest, ACrystalSetThatSomeEnemyCannotReachIsRejected) {
    TestSupport::AssetFixture assets;
    // The crystal check depends on the spawn properties and the enemy list as well, so the fixture
    // supplies both under their usual paths.
    assets.Write(AssetPath::SpawnProperties, R"({"LevelModificator":1.25})");
    // 10 experience leaves 8 on the first game level (x 1/1.25).
    assets.Write(AssetPath::EnemyPrefabs, R"({"EnemyPrefabsList":[{"Prefab":"A","Experience":40},
                                                                   {"Prefab":"B","Experience":10}]})");
    // The smallest amount is 10 / 1.25 = 8, which is just above 7.9, so both kinds reach a
    // crystal.
    assets.Write("Reachable", R"({"DeathCrystals":[[7.9,"Small"],[20,"Large"]]})");
    // Here 8 is not strictly above 8, so kind 1 gets nothing, while kind 0 with 40 / 1.25 = 32
    // passes both thresholds. That is why the error must name kind 1.
    assets.Write("Unreachable", R"({"DeathCrystals":[[20,"Large"],[8,"Small"]]})");
    assets.Write("Empty", R"({"DeathCrystals":[]})");
    engine::Runtime runtime(assets.Options());
    EXPECT_EQ(TestSupport::LoadErrorOf<EnemyDeathEffects>(runtime, "Reachable"), "");
    const std::string error = TestSupport::LoadErrorOf<EnemyDeathEffects>(runtime, "Unreachable");
    EXPECT_NE(error.find("Unreachable.json: field 'DeathCrystals'"), std::string::npos) << error;
    EXPECT_NE(error.find("enemy kind 1"), std::string::npos) << error;
    EXPECT_NE(TestSupport::LoadErrorOf<EnemyDeathEffects>(runtime, "Empty"), "");
}

TEST(BossOrderTest, AnEmptyBossListOrAZeroHealthBossIsRejected) {
    TestSupport::AssetFixture assets;
    assets.Write("NoBoss", R"({"BossVariants":[]})");
    // 0.5 is above zero, but cut to a whole number it would leave the boss with 0 health.
    assets.Write("Weak", R"({"Health":0.5})");
    engine::Runtime runtime(assets.Options());
    EXPECT_NE(TestSupport::LoadErrorOf<BossOrder>(runtime, "NoBoss").find("'BossVariants'"), std::string::npos);
    EXPECT_NE(TestSupport::LoadErrorOf<BossVariant>(runtime, "Weak").find("'Health'"), std::string::npos);
}

TEST(ShippedEnemyDataTest, EveryEnemyLeavesACrystalAndEveryBossSkillHasItsTemplate) {
    engine::Runtime runtime;
    auto& resources = runtime.resources();
    const auto& spawn = resources.Load<SpawnProperties>(AssetPath::SpawnProperties);
    const auto& enemies = resources.Load<EnemyPrefabs>(AssetPath::EnemyPrefabs);
    const auto& crystals = resources.Load<EnemyDeathEffects>(AssetPath::EnemyDeathEffects);
    // Stops the test here when the list is empty, since its first element is read further down.
    ASSERT_FALSE(enemies.EnemyPrefabsList.empty());
    for (auto& enemy : enemies.EnemyPrefabsList) {
        EXPECT_GT(enemy.Health, 0.f);
        EXPECT_FALSE(enemy.OccurrenceFrequency.empty());
        // This is the same quotient as in the load check above: the experience left on the first
        // game level.
        EXPECT_NO_THROW(crystals.GetCrystalPrefab(static_cast<float>(enemy.Experience) / spawn.LevelModificator));
    }
    EXPECT_GT(enemies.EnemyPrefabsList[0].OccurrenceFrequency.Evaluate(0.f), 0.f);  // something spawns at once
    EXPECT_LE(spawn.StartEnemiesAmount, spawn.MaxEnemiesAmount);
    const auto& bosses = resources.Load<BossOrder>(AssetPath::BossOrder);
    ASSERT_GE(bosses.BossVariants.size(), 1u);
    for (auto& boss : bosses.BossVariants) {
        EXPECT_GT(boss->Speed, 0.f);
        // The boss makes its patterns only when it enters, ten minutes into a run.
        for (auto& skill : boss->Skills) EXPECT_TRUE(resources.Exists(skill->SkillPrefab)) << skill.path;
    }
}

}  // namespace
