// links: game
// What a frame of the fight costs as it grows: the whole frame (frame list, physics steps,
// routines, tweens) of the game scene with N enemies chasing the hero and crystals on the ground,
// and the worst frames of the spikes: a bomb on every creep, a magnet on every crystal, waves.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "di/Di.h"
#include "di/EngineBridge.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

#include "Scripts/Collectables/MagnetCollectable.h"
#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/GameScenes.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/SceneContext.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/Experience/ExperienceService.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"
#include "Scripts/Infrastructure/StaticData/Enemy/EnemyPrefabs.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariantsOrder.h"
#include "Scripts/Infrastructure/StaticData/Skills/SkillData.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Skills/Active/SpiralAxes/Axe.h"
#include "Scripts/Skills/Skill.h"
#include "Scripts/Skills/ThrownSphere.h"
#include "FightScene.h"

namespace {

using namespace benchfight;

// One frame of the fight with range(0) enemies and range(1) crystals on the ground.
void BM_Frame(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    try {
        Fight fight;
        fight.LayCrystals(static_cast<int>(state.range(1)));
        // The crowd closes in before the clock starts.
        for (int i = 0; i < 180; ++i) {
            fight.TopUp(enemies);
            fight.Frame();
        }
        double live = 0;
        for (auto _ : state) {
            state.PauseTiming();
            fight.TopUp(enemies);
            live += fight.liveEnemies();
            state.ResumeTiming();
            fight.Frame();
        }
        state.counters["enemies"] = live / static_cast<double>(state.iterations());
        state.counters["per_enemy"] =
            benchmark::Counter(enemies, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        state.counters["pauses_overruled"] = fight.overruledPauses;
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_Frame)
    ->ArgNames({"enemies", "crystals"})
    ->ArgsProduct({{10, 50, 100, 200, 400, 1000}, {0, 1000, 5000}})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600);

// range(0) enemies packed round the hero after ten seconds of closing in, those in reach
// attacking: melee swings, shots and grenades (the hero's damage stays off).
void BM_FrameAttacking(benchmark::State& state) {
    const int enemies = static_cast<int>(state.range(0));
    try {
        Fight fight;
        for (int i = 0; i < 600; ++i) {
            fight.TopUp(enemies);
            fight.Frame();
        }
        ecs::Filter& attacking = Ecs::EcsStartup::World().Filter<ecs::Inc<Ecs::Attack::InAttackState>>();
        double live = 0, inAttack = 0;
        for (auto _ : state) {
            state.PauseTiming();
            fight.TopUp(enemies);
            live += fight.liveEnemies();
            inAttack += static_cast<double>(attacking.Count());
            state.ResumeTiming();
            fight.Frame();
        }
        state.counters["enemies"] = live / static_cast<double>(state.iterations());
        state.counters["attacking"] = inAttack / static_cast<double>(state.iterations());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_FrameAttacking)->ArgName("enemies")->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(600);

// range(0) enemies against a hero holding every active skill at level 8 (the level from which
// offers of it thin out): the shotgun, shock wave, pepper cloud, chain lightning, bottles,
// grenades and axes, after ten seconds of fighting, the fallen replaced before every frame.
void BM_FrameActiveSkills(benchmark::State& state) {
    constexpr int kLevel = 8;
    const char* skills[] = {"Skills/Active/ShootGun", "Skills/Active/Pounding",       "Skills/Active/PepperSpray",
                            "Skills/Active/Taser",    "Skills/Active/MolotovCoctail", "Skills/Active/Grenade",
                            "Skills/Active/SpiralAxes"};
    const int enemies = static_cast<int>(state.range(0));
    try {
        Fight fight;
        di::Container& c = fight.container();
        // Room on the skill strip for all of them.
        c.Resolve<Services::SkillScreen::SkillScreenService>().SetSkillAmount(static_cast<int>(std::size(skills)), 0);
        auto& holder = c.Resolve<Services::Skills::SkillHolderService>();
        for (const char* path : skills) {
            const auto& data = fight.runtime().resources().Load<StaticData::SkillData>(path);
            ::Skills::Skill* held = nullptr;
            const int owned = holder.Has(&data, &held) ? held->Level.Value() : 0;
            for (int level = owned; level < kLevel; ++level) holder.AddSkill(&data);
        }
        for (int i = 0; i < 600; ++i) {
            fight.TopUp(enemies);
            fight.Frame();
        }
        double live = 0, objects = 0;
        for (auto _ : state) {
            state.PauseTiming();
            fight.TopUp(enemies);
            live += fight.liveEnemies();
            objects += static_cast<double>(fight.runtime().scene().objectCount());
            state.ResumeTiming();
            fight.Frame();
        }
        state.counters["enemies"] = live / static_cast<double>(state.iterations());
        state.counters["objects"] = objects / static_cast<double>(state.iterations());
        state.counters["pauses_overruled"] = fight.overruledPauses;
        // What the skills had out at the end: axes circling, bottles and grenades in the air or burning.
        std::vector<::Skills::Active::Axe*> axes;
        std::vector<::Skills::ThrownSphere*> thrown;
        fight.runtime().scene().FindAll(axes);
        fight.runtime().scene().FindAll(thrown);
        state.counters["axes"] = static_cast<double>(axes.size());
        state.counters["thrown"] = static_cast<double>(thrown.size());
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_FrameActiveSkills)->ArgName("enemies")->Arg(200)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The worst frame from an event on: its own cost goes to the first frame.
template <class Event>
double WorstFrame(Fight& fight, int frames, Event&& event) {
    double worst = 0;
    auto start = Clock::now();
    event();
    for (int i = 0; i < frames; ++i) {
        fight.Frame();
        const auto end = Clock::now();
        worst = std::max(worst, Seconds(end - start));
        fight.Steady();
        start = Clock::now();
    }
    return worst;
}

void ReportWorst(benchmark::State& state, const std::vector<double>& worst) {
    state.counters["worst_ms"] = *std::max_element(worst.begin(), worst.end()) * 1e3;
}

// A bomb pick-up's effect on range(0) creeps closing in, 1000 crystals on the ground.
void BM_SpikeBomb(benchmark::State& state) {
    std::vector<double> worst;
    try {
        for (auto _ : state) {
            Fight fight;
            fight.LayCrystals(1000);
            for (int i = 0; i < 120; ++i) {
                fight.TopUp(static_cast<int>(state.range(0)));
                fight.Frame();
            }
            const int before = fight.liveEnemies();
            worst.push_back(WorstFrame(fight, 60, [&] { fight.enemies().BombedAllEnemies(); }));
            state.SetIterationTime(worst.back());
            state.counters["killed"] = before - fight.liveEnemies();
        }
        ReportWorst(state, worst);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_SpikeBomb)->ArgName("enemies")->Arg(200)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A magnet picked up with range(0) crystals lying about and 200 enemies: every crystal takes off
// toward the hero and lands over the next seconds.
void BM_SpikeMagnet(benchmark::State& state) {
    std::vector<double> worst;
    try {
        for (auto _ : state) {
            Fight fight;
            fight.LayCrystals(static_cast<int>(state.range(0)));
            for (int i = 0; i < 60; ++i) {
                fight.TopUp(200);
                fight.Frame();
            }
            const int before = fight.crystalsOnGround();
            worst.push_back(WorstFrame(fight, 240, [&] { fight.DropMagnet(); }));
            state.SetIterationTime(worst.back());
            state.counters["pulled"] = before - fight.crystalsOnGround();
        }
        ReportWorst(state, worst);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_SpikeMagnet)->ArgName("crystals")->Arg(1000)->Arg(5000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The spawner as a run starts it, for range(0) seconds: the worst frame in which enemies came.
void BM_SpikeWaves(benchmark::State& state) {
    std::vector<double> worst;
    try {
        for (auto _ : state) {
            Fight fight;
            fight.LayCrystals(1000);
            fight.spawner().Enable();
            double worstWave = 0;
            const int frames = static_cast<int>(state.range(0) / kStep);
            for (int i = 0; i < frames; ++i) {
                const int before = fight.liveEnemies();
                const auto start = Clock::now();
                fight.Frame();
                const double took = Seconds(Clock::now() - start);
                if (fight.liveEnemies() > before) worstWave = std::max(worstWave, took);
                fight.Steady();
            }
            worst.push_back(worstWave);
            state.SetIterationTime(worstWave);
            state.counters["enemies_at_end"] = fight.liveEnemies();
        }
        ReportWorst(state, worst);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}
BENCHMARK(BM_SpikeWaves)->ArgName("seconds")->Arg(120)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
