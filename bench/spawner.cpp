// links: game
// The spawner's share of a frame on the shipped data: enemies taken from the pool, placed,
// given their entity and their scaled values, in bursts of the per-frame limit and of a whole cap.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "di/Di.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "physics/Physics.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Enemy/Unit.h"
#include "Scripts/FX/FXContainer.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/ObjectPools/EffectsPool.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"
#include "Scripts/Infrastructure/Services/BossSpawner/BossSpawnerService.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextContainer.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"

namespace {

using namespace Infrastructure;
using AssetData::AssetPath;

template <class T>
auto AssetAt(const char* path) {
    return [path]() -> T& { return const_cast<T&>(engine::Resources::Shared().Load<T>(path)); };
}

// The enemy side and the spawner as the game scene binds them, a camera over the hero at the
// origin; built once, the pools full.
struct Game {
    engine::Runtime runtime;
    bool registered = (physics::RegisterComponents(), true);
    di::Container container;
    Services::Collectables::CollectablesSpawnerService* pickUps = nullptr;
    Services::Progress::ProgressService* progress = nullptr;

    Game() {
        auto& camera = engine::CreateObject("Camera").AddComponent<engine::Camera>();
        camera.transform().SetPosition({0.f, 20.f, -12.f});
        camera.transform().LookAt({0.f, 0.f, 0.f});
        pickUps = &engine::CreateObject("PickUps").AddComponent<Services::Collectables::CollectablesSpawnerService>();
        progress = &engine::CreateObject("Progress").AddComponent<Services::Progress::ProgressService>();
        container.Bind<StaticData::SpawnProperties>().FromFunction(
            AssetAt<StaticData::SpawnProperties>(AssetPath::SpawnProperties));
        container.Bind<FX::FXContainer>().FromFunction(AssetAt<FX::FXContainer>(AssetPath::FXContainer));
        container.Bind<Services::VFXText::VFXTextContainer>().FromFunction(
            AssetAt<Services::VFXText::VFXTextContainer>(AssetPath::VFXTextContainer));
        container.Bind<Ecs::EcsStartup>().WithInterfaces().Eager();
        container.Bind<ObjectPools::FXPool>().WithInterfaces().Eager();
        container.Bind<Services::VFXText::VFXTextService>().WithInterfaces().Eager();
        container.Bind<Services::Collectables::CollectablesSpawnerService>().FromInstance(pickUps);
        container.Bind<Factories::PlayerFactory>().WithInterfaces();
        container.Bind<Services::PlayerStatsService>();
        container.Bind<Services::PersistentProgressService>();
        container.Bind<ObjectPools::EffectsPool>().WithInterfaces();
        container.Bind<Factories::EnemyFactory>().WithInterfaces();
        container.Bind<Services::InGameStats::InGameStatsService>().WithInterfaces();
        container.Bind<Services::EnemyDeath::EnemyDeathService>().WithInterfaces().Eager();
        container.Bind<ObjectPools::ExperiencePool>().WithInterfaces().Eager();
        container.Bind<ObjectPools::EnemyPool>().WithInterfaces().Eager();
        container.Bind<Services::Spawn::SpawnService>().WithInterfaces().Eager();
        container.Bind<Services::Progress::ProgressService>().FromInstance(progress);
        container.Build();
        runtime.AddHook(engine::Phase::Frame, [this] { container.TickAll(); });
        runtime.AddHook(engine::Phase::PhysicsStep, [this] { container.FixedTickAll(); });
        engine::SceneObject& hero = engine::CreateObject("Hero");
        ecs::World& world = Ecs::EcsStartup::World();
        const ecs::Entity entity = world.NewEntity();
        world.Get<Ecs::Flags::PlayerFlag>(entity);
        world.Get<Ecs::Flags::Active>(entity);
        world.Get<Ecs::Movement::TransformComponent>(entity).Transform = engine::Handle<engine::Transform>(&hero.transform());
        factory().Enable();
        runtime.Frame(0.02f);
    }

    Factories::EnemyFactory& factory() { return container.Resolve<Factories::EnemyFactory>(); }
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
