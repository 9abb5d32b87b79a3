// links: game
// The spawner's share of a frame on the shipped data: enemies taken from the pool, placed,
// given their entity and their scaled values, in bursts of the per-frame limit and of a whole cap.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Scripts/Enemy/Unit.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "support/GameWorld.h"

namespace {

using namespace Infrastructure;
using AssetData::AssetPath;

// The enemy side and the spawner as the game scene binds them, a camera over the hero at the
// origin; built once, the pools full.
struct Game : testsupport::GameWorld<> {
    Services::Progress::ProgressService* progress = nullptr;

    Game() {
        progress = &engine::CreateObject("Progress").AddComponent<Services::Progress::ProgressService>();
        testsupport::BindEnemySide(container, *pickUps);
        testsupport::BindSpawner(container, *progress);
        Start();
        engine::SceneObject& hero = engine::CreateObject("Hero");
        world().Get<Ecs::Flags::Active>(testsupport::MarkHero(hero.transform()));
        factory().Enable();
        runtime.Frame(0.02f);
    }

    Services::Spawn::SpawnService& spawner() { return container.Resolve<Services::Spawn::SpawnService>(); }

    // Every live enemy back to its pool after a frame alive, as in play, their entities torn
    // down by the frame after.
    void Clear() {
        runtime.Frame(0.02f);
        auto& pool = container.Resolve<ObjectPools::EnemyPool>();
        std::vector<Units::IPlayerTarget*> units = factory().Units;
        for (Units::IPlayerTarget* target : units) {
            auto& unit = *dynamic_cast<Enemy::Unit*>(target);
            factory().RemoveEnemy(unit);
            pool.ReturnToPool(unit, unit.EnemyPrefab);
        }
        runtime.Frame(0.02f);
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

// A burst of spawns as the spawner makes them: each kind in turn, scaled values, a random point.
void BM_SpawnBurst(benchmark::State& state) {
    Game& game = TheGame();
    const auto& kinds = engine::Resources::Shared().Load<StaticData::EnemyPrefabs>(AssetPath::EnemyPrefabs);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < count; ++i) {
            const auto& kind = kinds.EnemyPrefabsList[static_cast<std::size_t>(i) % kinds.EnemyPrefabsList.size()];
            game.factory().CreateEnemyOnRandomPoint(game.spawner().GetSpawnParametres(kind));
        }
        state.PauseTiming();
        game.Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SpawnBurst)->Arg(1)->Arg(Services::Spawn::SpawnService::MaxSpawnsPerFrame)->Arg(150)->Arg(200)
    ->Unit(benchmark::kMicrosecond);

// The first frame after the burst: the new entities' first pass through the frame list and the
// bodies' first physics step.
void BM_FrameAfterBurst(benchmark::State& state) {
    Game& game = TheGame();
    const auto& kinds = engine::Resources::Shared().Load<StaticData::EnemyPrefabs>(AssetPath::EnemyPrefabs);
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            const auto& kind = kinds.EnemyPrefabsList[static_cast<std::size_t>(i) % kinds.EnemyPrefabsList.size()];
            game.factory().CreateEnemyOnRandomPoint(game.spawner().GetSpawnParametres(kind));
        }
        state.ResumeTiming();
        game.runtime.Frame(0.02f);
        state.PauseTiming();
        game.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameAfterBurst)->Arg(Services::Spawn::SpawnService::MaxSpawnsPerFrame)->Arg(150)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
