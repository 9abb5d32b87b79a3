// links: game
// Start-up cost of the game scene on the shipped data: the container build that fills every
// pool (enemy bodies, crystals, death particles, visual effects), and the whole game scene.
#include <benchmark/benchmark.h>

#include <exception>
#include <memory>

#include "Scripts/GameScenes.h"
#include "support/GameWorld.h"

namespace {

using namespace Infrastructure;

// Templates and data assets are read once per process; the first build pays for that.
void BM_PoolsBuild(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<engine::Runtime>();
        auto container = std::make_unique<di::Container>();
        auto& spawner = engine::CreateObject("Spawner").AddComponent<Services::Collectables::CollectablesSpawnerService>();
        testsupport::BindEnemySide(*container, spawner);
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
