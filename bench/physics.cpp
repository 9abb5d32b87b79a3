// links: platform_physics
// Cost of one physics step: dynamic enemy capsules crowding a moving hero, static crystal
// triggers on the ground, and the hero's two overlap queries per step (one frame per step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "physics/Physics.h"

namespace {

using engine::Vec3;

constexpr int kHero = 3, kCollectable = 6, kBonus = 10, kEnemy = 8;

// Steers every enemy at the hero the way the game's physics-step system does (a velocity change
// toward the hero, then the speed clamp), walks the hero in a circle and runs its two queries.
struct Director : engine::Component {
    std::vector<physics::RigidBody*> enemies;
    physics::CharacterController* hero = nullptr;
    physics::Collider* hits[1000] = {};
    int found = 0;
    int step = 0;

    void OnPhysicsStep() override {
        const float t = static_cast<float>(step++) * 0.02f;
        hero->SetMoveInput({std::cos(t * 0.6f), 0, std::sin(t * 0.6f)});
        const Vec3 at = hero->transform().position();
        for (physics::RigidBody* e : enemies) {
            e->AddVelocityChange(engine::SafeNormalize(engine::Flat(at - e->position())) * 0.5f);
            const Vec3 v = e->velocity();
            if (glm::length(v) > 3.5f) e->SetVelocity(v * (3.5f / glm::length(v)));
            e->SetMass(1);
        }
        found = physics::OverlapSphere(at, 3, physics::Layers::Bit(kCollectable), hits, 1000);
        found += physics::OverlapSphere(at, 1.5f, physics::Layers::Bit(kBonus), hits, 1000);
    }
};

void PhysicsStep(benchmark::State& state) {
    const int enemyCount = static_cast<int>(state.range(0));
    const int crystalCount = static_cast<int>(state.range(1));
    engine::Runtime rt;
    engine::Random random(7);

    auto& heroObject = engine::CreateObject("hero");
    heroObject.SetLayer(kHero);
    heroObject.AddComponent<physics::CapsuleCollider>().SetCenter({0, 1, 0});
    auto& hero = heroObject.AddComponent<physics::CharacterController>();
    hero.SetMaxSpeed(5);

    auto& director = engine::CreateObject("director").AddComponent<Director>();
    director.hero = &hero;
    for (int i = 0; i < enemyCount; ++i) {
        auto& o = engine::CreateObject("enemy");
        o.SetLayer(kEnemy);
        const float a = random.Range(0.f, 6.2831853f), r = random.Range(10.f, 25.f);
        o.transform().SetPosition({std::cos(a) * r, 0, std::sin(a) * r});
        auto& capsule = o.AddComponent<physics::CapsuleCollider>();
        capsule.SetCenter({0, 1, 0});
        auto& body = o.AddComponent<physics::RigidBody>();
        body.SetDrag(1);
        director.enemies.push_back(&body);
    }
    auto& crystals = engine::CreateObject("crystals");
    for (int i = 0; i < crystalCount; ++i) {
        auto& o = engine::CreateObject("crystal", &crystals.transform());
        o.SetLayer(kCollectable);
        o.transform().SetPosition({random.Range(-40.f, 40.f), 0.2f, random.Range(-40.f, 40.f)});
        auto& s = o.AddComponent<physics::SphereCollider>();
        s.SetTrigger(true);
        s.SetRadius(0.3f);
    }
    // Let the crowd form before measuring.
    for (int i = 0; i < 250; ++i) rt.Frame(0.02f);

    for (auto _ : state) {
        rt.Frame(0.02f);
        benchmark::DoNotOptimize(director.found);
    }
    const auto stats = physics::World::Of(rt).stats();
    state.counters["contacts"] = stats.collisionPairs;
    state.counters["triggerPairs"] = stats.triggerPairs;
}

BENCHMARK(PhysicsStep)
    ->ArgNames({"enemies", "crystals"})
    ->ArgsProduct({{50, 200, 400, 1000}, {0, 1000, 5000}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
