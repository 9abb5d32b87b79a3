// A running engine on a small asset set with the spawner and the enemy side built by a container
// as the game scene builds them, a camera looking down on the origin, a hero standing there that
// nothing can hurt, and the combat world ticked by the frame loop.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Enemy/Unit.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "support/GameWorld.h"

namespace SpawnTests {

using Infrastructure::AssetData::AssetPath;
using Infrastructure::Services::Spawn::SpawnService;

// One chaser kind, always present; tests that need other kinds write their own list.
inline constexpr const char* kOneWalker = R"({"DeathEffect": "FX/Death", "EnemyPrefabsList": [
    {"Health": 10, "AttachStrength": 2, "Experience": 5, "Speed": 3, "Prefab": "Enemies/Walker",
     "OccurrenceFrequency": [[0, 1], [1, 1]]}]})";

// A chaser, a group of five runners, a stopper and a flyer, coming in over the level.
inline constexpr const char* kFourKinds = R"({"DeathEffect": "FX/Death", "EnemyPrefabsList": [
    {"Health": 10, "AttachStrength": 2, "Experience": 5, "Speed": 3, "Prefab": "Enemies/Walker",
     "OccurrenceFrequency": [[0, 1], [1, 0.5]]},
    {"Health": 6, "AttachStrength": 1, "Experience": 4, "Speed": 4.5, "Prefab": "Enemies/Runner",
     "UseEnemyGroup": true, "AmountInGroup": 5, "SpawnInRange": 1.5,
     "OccurrenceFrequency": [[0, 0.3], [1, 0.6]]},
    {"Health": 20, "AttachStrength": 4, "Experience": 9, "Speed": 2.5, "Prefab": "Enemies/Stopper",
     "OccurrenceFrequency": [[0, 0.2], [1, 0.3]]},
    {"Health": 5, "AttachStrength": 1, "Experience": 3, "Speed": 6, "Prefab": "Enemies/Flyer",
     "OccurrenceFrequency": [[0, 0.25], [1, 0.25]]}]})";

// Everything else (hero variants, skills...) is the shipped data, linked in read-only fashion:
// nothing is ever written below a linked folder.
inline void LinkShippedAssets(const TestSupport::AssetFixture& assets) {
    namespace fs = std::filesystem;
    const fs::path shipped = fs::path(SURVIVOR_ASSET_DIR) / "Resources";
    const fs::path own = fs::path(assets.Options().assetRoot) / "Resources";
    for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
        const std::string name = entry.path().filename().string();
        for (const char* written : {"Enemies", "FX", "EnemyDeath", "Crystals", "VFXText", "Enemy Prefabs.json",
                                    "Enemy Spawn Properties.json"})
            if (name == written) goto next;
        fs::create_symlink(entry.path(), own / name);
    next:;
    }
}

inline void WriteSpawnAssets(const TestSupport::AssetFixture& assets) {
    LinkShippedAssets(assets);
    assets.Write(AssetPath::SpawnProperties, R"({"LevelUpTime": 10, "StartEnemiesAmount": 10,
        "MaxEnemiesAmount": 30, "SecondsToRaiseEnemyAmount": 4, "AttackMultiplier": 0.1,
        "HealthMultiplier": 0.1, "ExperienceMultiplier": 0.1, "SpawnDelay": 5, "SpawnCollectableDelay": 1.2,
        "MinimalEnemyPercentToSpawnNewEnemy": 0.5, "LevelModificator": 1.2})");
    assets.Write(AssetPath::EnemyPrefabs, kOneWalker);
    assets.Write(AssetPath::VFXTextContainer, R"({"VFXTexts": []})");
    assets.Write(AssetPath::EnemyDeathEffects, R"({"DeathCrystals": [[-1, "Crystals/Small"]]})");
    assets.Write("Crystals/Small", R"({"name": "Small", "active": false,
        "components": [{"type": "ExperienceCollectable"}]})");
    testsupport::WriteEffectAssets(assets);
    // Bodies as the shipped ones are made: a capsule on a rigid body with drag.
    const auto body = [&](const char* name, const std::string& movement) {
        assets.Write(std::string("Enemies/") + name, std::string(R"({"name": ")") + name +
                                                         R"(", "active": false, "layer": 8, "components": [
            {"type": "Unit"}, {"type": "EntityHolder"}, {"type": "EnemyHealth", "_enemyType": 2},
            {"type": "EffectsHolder"}, {"type": "EnemyAnimations", "_currentAnimationType": 0},
            {"type": "EnemyMovement", )" + movement + R"(},
            {"type": "EnemyAttack", "_attackType": 0, "_attackRange": 1.3},
            {"type": "RigidBody", "mass": 1, "drag": 2},
            {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}]})");
    };
    body("Walker", R"("_movementType": 0, "_rotationType": 0)");
    body("Runner", R"("_movementType": 0, "_rotationType": 0)");
    body("Stopper", R"("_movementType": 1, "_distanceToStop": 6, "_rotationType": 0)");
    body("Flyer", R"("_movementType": 2, "_height": 1.5, "_maxDistanceFromPlayer": 8, "_rotationType": 1)");
}

// The assets written, not yet built: a test may write its own tuning or kinds first. Several may
// be made one after another within a test, never two at once.
class SpawnWorld : public testsupport::GameWorld<TestSupport::AssetFixture> {
public:
    SpawnWorld() {
        WriteSpawnAssets(assets);
        progress = &engine::CreateObject("Progress").AddComponent<Infrastructure::Services::Progress::ProgressService>();
    }

    // The combat world, the enemy side and the spawner, bound in the order the game binds them;
    // then the hero, standing at the origin facing +z.
    void Build() {
        testsupport::BindEnemySide(container, *pickUps);
        testsupport::BindSpawner(container, *progress);
        Start();
        MakeHero();
        factory().Enable();
    }

    SpawnService& spawner() { return Get<SpawnService>(); }
    int Live() { return static_cast<int>(factory().Units.size()); }

    float Health(Enemy::Unit& unit) { return unit.GetEnemyHealth().Health.Value(); }
    float Attack(Enemy::Unit& unit) {
        return world().Get<Ecs::Attack::AttackComponent>(unit.EntityHolder->EcsEntity).AttackStrength;
    }
    Enemy::Unit& UnitAt(int index) { return *dynamic_cast<Enemy::Unit*>(factory().Units.at(index)); }
    void SetCurrentLevel(int level) {
        Get<Infrastructure::Services::PersistentProgressService>().Progress().GameStats.CurrentLevel = level;
    }
    // The tuning with these values, the growth rates as in the base set.
    void WriteTuning(int start, int max, float raiseEvery, float spawnDelay, float percent) {
        assets.Write(AssetPath::SpawnProperties,
                     "{\"LevelUpTime\": 10, \"StartEnemiesAmount\": " + std::to_string(start) +
                         ", \"MaxEnemiesAmount\": " + std::to_string(max) +
                         ", \"SecondsToRaiseEnemyAmount\": " + std::to_string(raiseEvery) +
                         ", \"AttackMultiplier\": 0.1, \"HealthMultiplier\": 0.1, \"ExperienceMultiplier\": 0.1"
                         ", \"SpawnDelay\": " + std::to_string(spawnDelay) +
                         ", \"SpawnCollectableDelay\": 1.2, \"MinimalEnemyPercentToSpawnNewEnemy\": " +
                         std::to_string(percent) + ", \"LevelModificator\": 1.2}");
    }
    void WriteKinds(const std::string& json) { assets.Write(AssetPath::EnemyPrefabs, json); }
    void Kill(int count) {
        for (int i = 0; i < count; ++i) UnitAt(0).GetEnemyHealth().TakeDamage(1e9f);
    }
    // Frames until the first wave has come, or 5 s have passed.
    void RunToFirstSpawn() {
        while (Live() == 0 && engine::Time::Now() < 5.0) Frame();
    }

    // Frames of 1/50 s until `seconds` of game time have passed since start-up.
    void RunTo(double seconds) {
        while (engine::Time::Now() < seconds - 1e-9) Frame();
    }

    Infrastructure::Services::Progress::ProgressService* progress = nullptr;
    engine::Transform* hero = nullptr;

private:
    void MakeHero() {
        hero = &engine::CreateObject("Hero").transform();
        world().Get<Ecs::Flags::Active>(testsupport::MarkHero(*hero));
    }
};

}  // namespace SpawnTests
