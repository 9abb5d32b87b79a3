// The enemy spawner: wave sizes from the densities, the cap and enemy-level clocks, the waits
// between waves, groups, scaling, the pick-up pause, start and stop, and waves spread over frames.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Resources.h"

#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "game/Scripts/Infrastructure/Services/Spawn/SpawnWorld.h"

namespace SpawnTests {
namespace {

TEST(SpawnServiceWaveSize, EachKindGetsItsShareOfTheCapWithHalvesToEven) {
    struct Case {
        float density;
        float sum;
        int cap;
        int expected;
    };
    const Case cases[] = {
        {0.3f, 1.f, 10, 3},     {0.7f, 1.f, 10, 7},     // 0.3 and 0.7 of a cap of 10
        {0.25f, 0.5f, 5, 2},                             // 2.5 goes down to 2
        {0.875f, 1.f, 4, 4},    {0.625f, 1.f, 4, 2},    // 3.5 up to 4, 2.5 down to 2
        {0.6f, 1.f, 4, 2},      {0.4f, 0.4f, 7, 7},     // 2.4 to 2; a lone kind takes the whole cap
        {0.f, 0.f, 10, 0},      {0.f, 1.f, 10, 0},      // densities that sum to nothing spawn nothing
        {0.5f, 0.f, 10, 0},     {0.5f, -1.f, 10, 0},
        {0.5f, 1.f, 0, 0},      {-0.2f, 1.f, 10, 0},    // no cap; a negative density
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpawnService::EnemiesOfKind(c.density, c.sum, c.cap), c.expected)
            << c.density << " of " << c.sum << ", cap " << c.cap;
}

class Spawner : public ::testing::Test, protected SpawnWorld {};

// One chaser kind, nobody dies: cap 10 + 1 every 4 s up to 30; waves need live / cap < 0.5.
// t = 2: the first wave of 10; the tenth waits while 10 >= cap until t = 4, then 5 s, then until
// the cap passes 20 (t = 44). That wave of 21 fills the cap at once and follows it one by one;
// at the maximum (t = 80) it waits for room for good, its 21st never spawned.
TEST_F(Spawner, TheLiveCountFollowsTheCapThroughTheWaves) {
    Build();
    spawner().Enable();
    struct Sample {
        double time;
        int cap;
        int live;
    };
    const Sample samples[] = {
        {1.0, 10, 0},   {2.5, 10, 10},  {5.0, 11, 10},  {30.0, 17, 10}, {43.5, 20, 10}, {44.5, 21, 21},
        {46.0, 21, 21}, {50.0, 22, 22}, {61.0, 25, 25}, {79.5, 29, 29}, {81.0, 30, 30}, {200.0, 30, 30},
    };
    for (const Sample& s : samples) {
        RunTo(s.time);
        EXPECT_EQ(spawner().MaximalEnemyCount(), s.cap) << "at " << s.time;
        EXPECT_EQ(Live(), s.live) << "at " << s.time;
    }
}

// With a cap of 20 held there and a share of 0.5, a new wave needs fewer than 10 live targets
// and the spawn delay (5 s) passed since the wave ended; the wave ends once there is room.
TEST_F(Spawner, ANewWaveWaitsForTheDelayAndForFewerThanTheShareOfTheCap) {
    WriteTuning(20, 20, 4, 5, 0.5f);
    Build();
    spawner().Enable();
    RunTo(2.5);
    ASSERT_EQ(Live(), 20);
    RunTo(3.0);
    Kill(10);  // 10 of 20: not below the share; the wave ends now, its delay runs to 8
    RunTo(11.0);
    EXPECT_EQ(Live(), 10);
    EXPECT_FALSE(spawner().CanSpawnNewEnemies());
    Kill(1);   // 9 of 20, long after the delay: the next wave comes in the next frame
    EXPECT_TRUE(spawner().CanSpawnNewEnemies());
    Frame();
    EXPECT_EQ(Live(), 20);

    // That wave of 20 has 9 to go: room lets it go on, counted as it was at its start.
    RunTo(12.0);
    Kill(12);
    Frame();
    EXPECT_EQ(Live(), 17);
    Kill(8);  // below the share, but the wave just ended: the next one waits to 17
    RunTo(16.9);
    EXPECT_EQ(Live(), 9);
    RunTo(17.1);
    EXPECT_EQ(Live(), 20);
}

TEST_F(Spawner, APickUpPauseHoldsBackTheNextWaveButNotOneUnderWay) {
    WriteTuning(20, 20, 4, 5, 0.5f);
    Build();
    spawner().Enable();
    RunTo(3.0);
    Kill(11);  // the next wave is due at 8
    RunTo(7.5);
    pickUps->StartRoutine(spawner().CollectableSpawnDelay());  // 1.2 s: to 8.7
    EXPECT_FALSE(spawner().CanSpawnNewEnemies());
    RunTo(8.6);
    EXPECT_EQ(Live(), 9);
    RunTo(8.8);
    EXPECT_EQ(Live(), 20);
    EXPECT_FALSE(spawner().CanSpawnNewEnemies());

    // A pause that starts while a wave waits for room does not stop that wave.
    RunTo(9.0);
    Kill(5);
    pickUps->StartRoutine(spawner().CollectableSpawnDelay());
    Frame();
    EXPECT_EQ(Live(), 20);
}

TEST_F(Spawner, EachSpawnCarriesTheScaledValuesOfItsMoment) {
    Build();
    struct Case {
        int currentLevel;
        double time;  // enemy level 1 + time / 10
        int enemyLevel;
    };
    // Health 10, attack 2, experience 5; growth 0.1 per enemy level, 1.2 per level number from 0.
    for (const Case& c : {Case{0, 0.5, 1}, Case{3, 20.5, 3}, Case{1, 30.5, 4}, Case{10, 30.5, 4}}) {
        SetCurrentLevel(c.currentLevel);
        if (engine::Time::Now() < 0.1) spawner().Enable();
        RunTo(c.time);
        ASSERT_EQ(spawner().GetEnemiesLevel(), c.enemyLevel);
        const auto& kind = runtime.resources().Load<Infrastructure::StaticData::EnemyPrefabs>(AssetPath::EnemyPrefabs)
                               .EnemyPrefabsList[0];
        const auto parametres = spawner().GetSpawnParametres(kind);
        const double scale = std::pow(1.1, c.enemyLevel) * std::pow(1.2, c.currentLevel - 1);
        EXPECT_NEAR(parametres.Health, 10 * scale, 1e-4 * scale) << c.currentLevel << " " << c.enemyLevel;
        EXPECT_NEAR(parametres.Damage, 2 * scale, 1e-4 * scale);
        EXPECT_NEAR(parametres.Experience, 5 * scale, 1e-4 * scale);
        EXPECT_EQ(parametres.Speed, 3.f);
        EXPECT_EQ(parametres.Prefab, &Prefab("Enemies/Walker"));
    }
}

TEST_F(Spawner, TheFirstLevelsEnemiesCarryOneLevelNumberStepLessThanNone) {
    Build();
    spawner().Enable();
    RunToFirstSpawn();
    ASSERT_EQ(Live(), 10);
    const float scale = 1.1f / 1.2f;  // enemy level 1, level number 0
    for (int i = 0; i < Live(); ++i) {
        Enemy::Unit& unit = UnitAt(i);
        EXPECT_NEAR(Health(unit), 10 * scale, 1e-5f);
        EXPECT_NEAR(Attack(unit), 2 * scale, 1e-5f);
        EXPECT_NEAR(unit.experience(), 5 * scale, 1e-5f);
        EXPECT_EQ(world().Get<Ecs::Movement::SpeedComponent>(unit.EntityHolder->EcsEntity).Speed, 3.f);
    }
}

TEST(SpawnerGroups, AGroupIsTheFirstAndAmountInGroupLessTwoAroundIt) {
    struct Case {
        int amountInGroup;
        int perUnit;
    };
    for (const Case& c : {Case{5, 4}, Case{3, 2}, Case{2, 1}, Case{1, 1}}) {
        SpawnWorld run;
        run.WriteKinds(R"({"DeathEffect": "FX/Death", "EnemyPrefabsList": [
            {"Health": 6, "AttachStrength": 1, "Experience": 4, "Prefab": "Enemies/Runner", "UseEnemyGroup": true,
             "AmountInGroup": )" + std::to_string(c.amountInGroup) +
                             R"(, "SpawnInRange": 1.5, "OccurrenceFrequency": [[0, 1], [1, 1]]}]})");
        run.Build();
        run.spawner().Enable();
        run.RunTo(2.0);
        while (run.Live() == 0) run.Frame();
        // Whole groups come until the live count reaches the cap of 10.
        ASSERT_EQ(run.Live(), c.perUnit * ((10 + c.perUnit - 1) / c.perUnit)) << c.amountInGroup;
        for (int first = 0; first < run.Live(); first += c.perUnit) {
            const engine::Vec3 centre = run.factory().Units[first]->Transform().position();
            for (int member = first + 1; member < first + c.perUnit; ++member) {
                const engine::Vec3 p = run.factory().Units[member]->Transform().position();
                EXPECT_NEAR(glm::distance(p, centre), 1.5f, 1e-4f);
                EXPECT_EQ(p.y, centre.y);
            }
        }
    }
}

TEST_F(Spawner, AWaveComesAtMostMaxSpawnsPerFrameAFrame) {
    WriteTuning(50, 50, 4, 5, 0.5f);
    Build();
    spawner().Enable();
    RunToFirstSpawn();
    std::vector<int> perFrame{Live()};
    while (perFrame.size() < 4) {
        const int before = Live();
        Frame();
        perFrame.push_back(Live() - before);
    }
    EXPECT_EQ(perFrame, (std::vector<int>{SpawnService::MaxSpawnsPerFrame, SpawnService::MaxSpawnsPerFrame, 10, 0}));
}

TEST(SpawnerGuards, NothingSpawnsFromDensitiesThatSumToNothingOrWithNoCap) {
    struct Case {
        const char* curve;
        int start;
        int max;
    };
    for (const Case& c : {Case{"[[0, 0], [1, 0]]", 10, 30}, Case{"[[0, 1], [1, 1]]", 0, 0}}) {
        SpawnWorld run;
        run.assets.Write(AssetPath::EnemyPrefabs, std::string(R"({"DeathEffect": "FX/Death", "EnemyPrefabsList": [
            {"Health": 10, "AttachStrength": 2, "Experience": 5, "Prefab": "Enemies/Walker",
             "OccurrenceFrequency": )") + c.curve + "}]}");
        run.assets.Write(AssetPath::SpawnProperties, "{\"StartEnemiesAmount\": " + std::to_string(c.start) +
                                                         ", \"MaxEnemiesAmount\": " + std::to_string(c.max) +
                                                         ", \"SpawnDelay\": 1}");
        run.Build();
        run.spawner().Enable();
        run.RunTo(30.0);
        EXPECT_EQ(run.Live(), 0) << c.curve << " cap " << c.start;
        EXPECT_EQ(run.spawner().CanSpawnNewEnemies(), c.max > 0);
    }
}

TEST_F(Spawner, StoppingEndsWavesAndClocksAndStartingAgainBeginsAnew) {
    Build();
    spawner().Enable();
    RunTo(50.5);
    ASSERT_EQ(Live(), 22);
    ASSERT_EQ(spawner().GetEnemiesLevel(), 6);
    spawner().Disable();
    Kill(22);
    RunTo(120.0);
    EXPECT_EQ(Live(), 0);
    EXPECT_EQ(spawner().MaximalEnemyCount(), 22);
    EXPECT_EQ(spawner().GetEnemiesLevel(), 6);

    spawner().Enable();
    EXPECT_EQ(spawner().MaximalEnemyCount(), 10);
    EXPECT_EQ(spawner().GetEnemiesLevel(), 1);
    RunTo(121.9);
    EXPECT_EQ(Live(), 0);
    RunTo(122.1);
    EXPECT_EQ(Live(), 10);
    RunTo(134.1);  // the clocks count from the new start
    EXPECT_EQ(spawner().MaximalEnemyCount(), 13);
    EXPECT_EQ(spawner().GetEnemiesLevel(), 2);
}

TEST_F(Spawner, TheBossMinionsAreScaledEnemiesOfTheirKind) {
    WriteKinds(kFourKinds);
    Build();
    spawner().Enable();
    RunTo(10.5);  // enemy level 2
    const int before = Live();
    Enemy::Unit& minion = spawner().Create(Prefab("Enemies/Stopper"), {4, 0, 6});
    EXPECT_EQ(Live(), before + 1);
    EXPECT_EQ(minion.EnemyPrefab, &Prefab("Enemies/Stopper"));
    EXPECT_NEAR(Health(minion), 20 * 1.21f / 1.2f, 1e-4f);
    EXPECT_NEAR(Attack(minion), 4 * 1.21f / 1.2f, 1e-4f);
    EXPECT_EQ(minion.transform().position(), engine::Vec3(4, 0, 6));
    EXPECT_THROW(spawner().Create(Prefab("Crystals/Small"), {0, 0, 0}), std::invalid_argument);
}

TEST_F(Spawner, TheMixFollowsEachKindsCurveAtTheLevelProgressOfTheWavesStart) {
    WriteTuning(20, 20, 4, 1, 0.5f);
    WriteKinds(R"({"DeathEffect": "FX/Death", "EnemyPrefabsList": [
        {"Health": 10, "AttachStrength": 2, "Experience": 5, "Prefab": "Enemies/Walker",
         "OccurrenceFrequency": [[0, 1, -1, -1], [1, 0, -1, -1]]},
        {"Health": 20, "AttachStrength": 4, "Experience": 9, "Prefab": "Enemies/Stopper",
         "OccurrenceFrequency": [[0, 0, 1, 1], [1, 1, 1, 1]]}]})");  // straight lines
    Build();
    const auto count = [&](const char* path) {
        int n = 0;
        for (int i = 0; i < Live(); ++i) n += UnitAt(i).EnemyPrefab == &Prefab(path) ? 1 : 0;
        return n;
    };
    progress->Progress = 0.25f;
    spawner().Enable();
    RunTo(2.5);
    EXPECT_EQ(count("Enemies/Walker"), 15);
    EXPECT_EQ(count("Enemies/Stopper"), 5);

    progress->Progress = 0.75f;
    Kill(20);
    RunTo(5.0);
    EXPECT_EQ(count("Enemies/Walker"), 5);
    EXPECT_EQ(count("Enemies/Stopper"), 15);
}

}  // namespace
}  // namespace SpawnTests
