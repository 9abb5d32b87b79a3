// Fills a run with enemies in growing waves: the cap on live enemies and the enemy level rise on
// their own clocks, and every spawned enemy is scaled by the enemy level and the level number.
#pragma once

#include <cstdint>
#include <vector>

#include "di/Di.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Routine.h"

#include "Scripts/Infrastructure/Services/IControlFromState.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnEnemyParametres.h"

// Whoever binds this class resolves its collaborators, so their full classes come with it.
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"

namespace engine {
class Component;
struct Template;
}  // namespace engine
namespace Enemy {
class Unit;
}
namespace Infrastructure::StaticData {
class EnemyPrefabs;
struct EnemyStats;
}  // namespace Infrastructure::StaticData

namespace Infrastructure::Services::Spawn {

// Switched on when a run starts and off when the level timer runs out or the run is left.
// Waves are spread over frames: at most MaxSpawnsPerFrame enemies (a group counted whole) come in
// one frame, the rest in the frames after, so a wave of a full cap never stalls a frame.
class SpawnService : public IControlFromState {
public:
    using Interfaces = di::Interfaces<IControlFromState>;
    using Inject = di::Ctor<StaticData::SpawnProperties&, Factories::EnemyFactory&, PersistentProgressService&,
                            di::Lazy<Progress::ProgressService>>;

    static constexpr float FirstWaveDelay = 2.f;
    static constexpr int MaxSpawnsPerFrame = 20;

    SpawnService(StaticData::SpawnProperties& spawnProperties, Factories::EnemyFactory& enemyFactory,
                 PersistentProgressService& persistentProgressService,
                 di::Lazy<Progress::ProgressService> progressService);
    ~SpawnService() override;
    SpawnService(const SpawnService&) = delete;
    SpawnService& operator=(const SpawnService&) = delete;

    // Enemy level 1, the start cap, and the three loops (cap, enemy level, waves) started anew.
    void Enable() override;
    // Stops the three loops; enemies already spawned stay, and so do the cap and the level.
    void Disable() override;
    // Between Enable and Disable: its wave loop is running.
    bool isSpawning() const { return _spawner.running(); }

    // The kind's values for an enemy spawned now.
    SpawnEnemyParametres GetSpawnParametres(const StaticData::EnemyStats& enemyStats) const;
    // One enemy of the kind whose template this is, scaled as a spawned one (the boss's minions).
    // The template must be one of the enemy kinds.
    Enemy::Unit& Create(const engine::Template& prefab, engine::Vec3 position);
    // Few enough live targets for a new wave, and no pick-up pause running.
    bool CanSpawnNewEnemies() const;
    // Holds back the start of new waves for a while; the caller hosts it.
    engine::Routine CollectableSpawnDelay();
    int GetEnemiesLevel() const { return _enemyLevel; }
    // The current cap on live targets.
    int MaximalEnemyCount() const { return _maximalEnemyCount; }

    // How many enemies of a kind a wave brings: its density's share of the cap, halves to even.
    // Nothing when the densities sum to zero or less.
    static int EnemiesOfKind(float density, float sumOfDensities, int cap);

private:
    struct Kind {
        const StaticData::EnemyStats* stats;
        const engine::Template* prefab;
    };

    engine::Routine RaiseEnemyCount();
    engine::Routine RaiseEnemyLevel();
    engine::Routine Spawner();
    void StartWave();
    void SpawnEnemy(const Kind& kind);
    bool IsFull() const;
    bool FrameBudgetSpent();
    float LevelProgress() const;
    engine::Component& LoopHost();

    StaticData::SpawnProperties& _spawnProperties;
    Factories::EnemyFactory& _enemyFactory;
    PersistentProgressService& _persistentProgressService;
    di::Lazy<Progress::ProgressService> _progressService;
    const StaticData::EnemyPrefabs& _enemyPrefabs;
    std::vector<Kind> _kinds;

    int _enemyLevel = 1;
    int _maximalEnemyCount = 0;
    bool _canSpawn = true;

    // The loops run on a host object of their own; stopping its routines ends them all.
    engine::Handle<engine::Component> _disposables;
    engine::RoutineHandle _spawner;
    // This wave's count of every kind, taken at its start.
    std::vector<int> _waveCounts;
    std::int64_t _budgetFrame = -1;
    int _spawnedInFrame = 0;
};

}  // namespace Infrastructure::Services::Spawn
