// links: game
// Start-up cost of the game scene on the shipped data: the container build that fills every
// pool (enemy bodies, crystals, death particles, visual effects), and the whole game scene.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>

#include "di/Di.h"
#include "engine/Engine.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/FX/FXContainer.h"
#include "Scripts/GameScenes.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/ObjectPools/EffectsPool.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextContainer.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"

namespace {

using namespace Infrastructure;
using AssetData::AssetPath;

template <class T>
auto AssetAt(const char* path) {
    return [path]() -> T& { return const_cast<T&>(engine::Resources::Shared().Load<T>(path)); };
}

// The combat world and every pool, bound as the game scene binds them.
void BindPools(di::Container& container, Services::Collectables::CollectablesSpawnerService& spawner) {
    container.Bind<StaticData::SpawnProperties>().FromFunction(AssetAt<StaticData::SpawnProperties>(AssetPath::SpawnProperties));
    container.Bind<FX::FXContainer>().FromFunction(AssetAt<FX::FXContainer>(AssetPath::FXContainer));
    container.Bind<Services::VFXText::VFXTextContainer>().FromFunction(
        AssetAt<Services::VFXText::VFXTextContainer>(AssetPath::VFXTextContainer));
    container.Bind<Ecs::EcsStartup>().WithInterfaces().Eager();
    container.Bind<ObjectPools::FXPool>().WithInterfaces().Eager();
    container.Bind<Services::VFXText::VFXTextService>().WithInterfaces().Eager();
    container.Bind<Services::PlayerStatsService>();
    container.Bind<Services::Collectables::CollectablesSpawnerService>().FromInstance(spawner);
    container.Bind<ObjectPools::EffectsPool>().WithInterfaces();
    container.Bind<Factories::EnemyFactory>().WithInterfaces();
    container.Bind<Services::InGameStats::InGameStatsService>().WithInterfaces();
    container.Bind<Services::EnemyDeath::EnemyDeathService>().WithInterfaces().Eager();
    container.Bind<ObjectPools::ExperiencePool>().WithInterfaces().Eager();
    container.Bind<ObjectPools::EnemyPool>().WithInterfaces().Eager();
}

// Templates and data assets are read once per process; the first build pays for that.
void BM_PoolsBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<engine::Runtime>();
        auto container = std::make_unique<di::Container>();
        auto& spawner = engine::CreateObject("Spawner").AddComponent<Services::Collectables::CollectablesSpawnerService>();
        BindPools(*container, spawner);
        state.ResumeTiming();

        container->Build();

        state.PauseTiming();
        state.counters["objects"] = static_cast<double>(runtime->scene().objectCount());
        container.reset();
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PoolsBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole game scene: its installers, the container build and the first frame.
void BM_GameSceneBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<engine::Runtime>();
        GameScenes::Register(runtime->scene());
        state.ResumeTiming();

        try {
            runtime->scene().LoadScene(GameScenes::kDevelop);
            runtime->Frame(0.02f);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }

        state.PauseTiming();
        state.counters["objects"] = static_cast<double>(runtime->scene().objectCount());
        runtime.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameSceneBuild)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
