// links: platform_ecs
// Cost of the entity-component-system framework per entity: a system pass over two components,
// adding and removing a component, destroying and recreating entities; and that none allocates.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "ecs/Ecs.h"

// Every heap allocation of the process is counted; the passes below must not add to the count.
#include "AllocationCounter.h"

using benchsupport::allocations;

namespace {

struct Position {
    float x, y, z;
};
struct Velocity {
    float x, y, z;
};
struct Health {
    float value;
};
struct Stunned {
    float timeLeft;
};

class MoveSystem : public ecs::System {
public:
    explicit MoveSystem(ecs::World& world)
        : world_(world), moving_(world.Filter<ecs::Inc<Position, Velocity>, ecs::Exc<Stunned>>()) {}
    void Run() override {
        for (const ecs::Entity e : moving_) {
            Position& p = world_.Get<Position>(e);
            const Velocity& v = world_.Get<Velocity>(e);
            p.x += v.x * kDt;
            p.y += v.y * kDt;
            p.z += v.z * kDt;
        }
    }

private:
    static constexpr float kDt = 0.02f;
    ecs::World& world_;
    ecs::Filter& moving_;
};

struct Scene {
    explicit Scene(int count)
        : frame(world), moving(world.Filter<ecs::Inc<Position, Velocity>, ecs::Exc<Stunned>>()) {
        frame.Add<MoveSystem>(world);
        entities.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            entities.push_back(Make(i));
        }
        frame.Run();  // warms every buffer a pass uses
    }

    ecs::Entity Make(int i) {
        const ecs::Entity e = world.NewEntity();
        world.Get<Position>(e) = {static_cast<float>(i), 0, 0};
        world.Get<Velocity>(e) = {1, 0, static_cast<float>(i % 7)};
        world.Get<Health>(e).value = 10;
        return e;
    }

    ecs::World world;
    ecs::SystemList frame;
    ecs::Filter& moving;
    std::vector<ecs::Entity> entities;
};

void Report(benchmark::State& state, double entitiesPerPass, std::uint64_t before) {
    const std::uint64_t allocated = allocations.load() - before;
    state.counters["per_entity"] = benchmark::Counter(
        entitiesPerPass, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["allocs"] = static_cast<double>(allocated);
    if (allocated != 0) {
        state.SkipWithError("a steady-state pass allocated");
    }
}

void AddAndRemoveHalf(Scene& scene) {
    for (std::size_t i = 0; i < scene.entities.size(); i += 2) {
        scene.world.Get<Stunned>(scene.entities[i]).timeLeft = 1;
    }
    for (std::size_t i = 0; i < scene.entities.size(); i += 2) {
        scene.world.Del<Stunned>(scene.entities[i]);
    }
}

void DestroyAndRecreate(Scene& scene) {
    for (const ecs::Entity e : scene.entities) {
        scene.world.DestroyEntity(e);
    }
    for (std::size_t i = 0; i < scene.entities.size(); ++i) {
        scene.entities[i] = scene.Make(static_cast<int>(i));
    }
}

// One run of a list holding one system that reads Velocity and writes Position.
void BM_SystemPass(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        scene.frame.Run();
        benchmark::ClobberMemory();
    }
    Report(state, static_cast<double>(state.range(0)), before);
}

// The same pass after the filter's membership was churned, so holes and slot reuse are in play;
// a third of the entities are left out of the filter. Per visited entity.
void BM_SystemPassAfterChurn(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    AddAndRemoveHalf(scene);
    DestroyAndRecreate(scene);
    for (std::size_t i = 0; i < scene.entities.size(); i += 3) {
        scene.world.Get<Stunned>(scene.entities[i]);
    }
    scene.frame.Run();
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        scene.frame.Run();
        benchmark::ClobberMemory();
    }
    Report(state, static_cast<double>(scene.moving.Count()), before);
}

// Adds a component to every second entity, then removes it again; it takes them out of the
// system's filter and puts them back. Per entity touched (add plus remove).
void BM_AddRemoveHalf(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    AddAndRemoveHalf(scene);
    scene.frame.Run();
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        AddAndRemoveHalf(scene);
    }
    Report(state, static_cast<double>(state.range(0) / 2), before);
}

// Destroys every entity and makes it again with its three components. Per entity.
void BM_DestroyRecreate(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    DestroyAndRecreate(scene);
    scene.frame.Run();
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        DestroyAndRecreate(scene);
    }
    Report(state, static_cast<double>(state.range(0)), before);
}

// A whole frame: structural churn on half, then the system pass, then teardown and rebuild.
void BM_Frame(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    AddAndRemoveHalf(scene);
    DestroyAndRecreate(scene);
    scene.frame.Run();
    const std::uint64_t before = allocations.load();
    for (auto _ : state) {
        AddAndRemoveHalf(scene);
        scene.frame.Run();
        DestroyAndRecreate(scene);
    }
    Report(state, static_cast<double>(state.range(0)), before);
}

BENCHMARK(BM_SystemPass)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_SystemPassAfterChurn)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_AddRemoveHalf)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_DestroyRecreate)->Arg(1000)->Arg(10000)->Arg(100000);
BENCHMARK(BM_Frame)->Arg(1000)->Arg(10000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
