// A whole level of 600 s with the shipped wave tuning, four enemy kinds and a hero that stands
// still and cannot be hurt: the live count within its band of the cap, every enemy within reach
// of the hero, every spawn scaled by the level of its moment, a stop that ends the waves, and the
// same run from the same seed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "game/Scripts/Infrastructure/Services/Spawn/SpawnWorld.h"

namespace SpawnTests {
namespace {

struct Sample {
    double time;
    int cap;
    int live;
    int level;
    bool operator==(const Sample&) const = default;
};

struct Level {
    std::vector<Sample> samples;
    // Sum of every enemy's ground position at the end, to compare runs.
    engine::Vec3 positions{0.f};
    float farthest = 0.f;
};

// Farther than this an enemy has left what relocation allows: spawn points lie within 35 of the
// view centre (the hero's place here), group members 1.5 beyond their first.
constexpr float kReach = 35.f + 1.5f + 0.5f;

Level PlayLevel(double seconds, double sampleEvery) {
    SpawnWorld run;
    run.assets.CopyShipped(AssetPath::SpawnProperties);
    run.WriteKinds(kFourKinds);
    run.Build();
    const auto& tuning = run.Get<Infrastructure::StaticData::SpawnProperties>();
    const auto& kinds = run.runtime.resources().Load<Infrastructure::StaticData::EnemyPrefabs>(AssetPath::EnemyPrefabs);
    const int overshoot = 5 - 2;  // the biggest group's members beyond its first
    run.progress->Progress = 0.4f;
    run.spawner().Enable();

    Level level;
    int seen = 0;
    double nextSample = 0;
    while (engine::Time::Now() < seconds - 1e-9) {
        run.Frame();
        const double now = engine::Time::Now();
        const int cap = run.spawner().MaximalEnemyCount();
        const int live = run.Live();
        // The cap: the start amount plus one a step, up to the maximum.
        const int steps = static_cast<int>(std::floor(now / tuning.SecondsToRaiseEnemyAmount));
        EXPECT_EQ(cap, std::min(tuning.StartEnemiesAmount + steps, tuning.MaxEnemiesAmount)) << "at " << now;
        EXPECT_LE(live, cap + overshoot) << "at " << now;
        EXPECT_EQ(run.spawner().GetEnemiesLevel(), 1 + static_cast<int>(std::floor(now / tuning.LevelUpTime)))
            << "at " << now;
        // Nobody dies, so once the first wave has come the count never falls a step below the
        // share that holds the next wave back.
        if (now > 3) {
            EXPECT_GE(live + 1, tuning.MinimalEnemyPercentToSpawnNewEnemy * cap) << "at " << now;
        }

        for (; seen < live; ++seen) {
            Enemy::Unit& unit = run.UnitAt(seen);
            const Infrastructure::StaticData::EnemyStats* stats = nullptr;
            for (const auto& kind : kinds.EnemyPrefabsList)
                if (&run.Prefab(kind.Prefab) == unit.EnemyPrefab) stats = &kind;
            EXPECT_NE(stats, nullptr);
            if (stats == nullptr) continue;
            const int l = run.spawner().GetEnemiesLevel();
            const double chapter = std::pow(tuning.LevelModificator, -1.0);  // the first level
            EXPECT_NEAR(run.Health(unit), stats->Health * std::pow(1.0 + tuning.HealthMultiplier, l) * chapter,
                        1e-3 * run.Health(unit));
            EXPECT_NEAR(run.Attack(unit), stats->AttachStrength * std::pow(1.0 + tuning.AttackMultiplier, l) * chapter,
                        1e-3 * run.Attack(unit));
        }
        for (Units::IPlayerTarget* target : run.factory().Units) {
            const engine::Vec3 p = target->Transform().position();
            level.farthest = std::max(level.farthest, glm::length(engine::Vec2(p.x, p.z)));
        }
        if (now >= nextSample - 1e-9) {
            level.samples.push_back({std::round(now * 10) / 10, cap, live, run.spawner().GetEnemiesLevel()});
            nextSample += sampleEvery;
        }
    }

    for (Units::IPlayerTarget* target : run.factory().Units) level.positions += target->Transform().position();

    // The level timer runs out: no more waves, whatever room there is.
    run.spawner().Disable();
    const int left = run.Live();
    run.Kill(left);
    run.RunTo(seconds + 30);
    EXPECT_EQ(run.Live(), 0);
    EXPECT_GT(left, 0);
    return level;
}

TEST(SpawnerLevel, ALevelOfTenMinutesKeepsTheLiveCountInTheBandOfTheCap) {
    const Level level = PlayLevel(600, 30);
    EXPECT_LE(level.farthest, kReach);
    std::printf("farthest from the hero %.2f\n%8s %5s %5s %6s\n", level.farthest, "time", "cap", "live", "level");
    for (const Sample& s : level.samples) std::printf("%8.1f %5d %5d %6d\n", s.time, s.cap, s.live, s.level);
    // The shipped tuning reaches its cap of 150 at 3 s a step from 12. With nobody dying, a wave
    // ends with the count at the cap it has grown to, and the next needs the cap past twice that:
    // once the count is half the maximum or more, it holds to the end.
    ASSERT_FALSE(level.samples.empty());
    const Sample& last = level.samples.back();
    EXPECT_EQ(last.cap, 150);
    EXPECT_GE(last.live, 75);
    for (const Sample& s : level.samples) {
        if (s.time >= 450) {
            EXPECT_EQ(s.live, last.live) << "at " << s.time;
        }
    }
}

TEST(SpawnerLevel, TheSameSeedPlaysTheSameLevel) {
    const Level first = PlayLevel(90, 1);
    const Level second = PlayLevel(90, 1);
    EXPECT_EQ(first.samples, second.samples);
    EXPECT_EQ(first.positions, second.positions);
    EXPECT_EQ(first.farthest, second.farthest);
}

}  // namespace
}  // namespace SpawnTests
