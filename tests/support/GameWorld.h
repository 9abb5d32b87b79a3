// The enemy side of the game scene as tests and benchmarks stand it up: the combat world, the
// pools and the enemy factory bound by a container as the game binds them, ticked by a runtime.
#pragma once

#include <string>

#include "di/Di.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "physics/Physics.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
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
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"

namespace testsupport {

// The cached asset itself, not a copy: every user shares it.
template <class T>
auto AssetAt(const char* path) {
    return [path]() -> T& { return const_cast<T&>(engine::Resources::Shared().Load<T>(path)); };
}

// The death particles and the two status effects (stun, freeze) the pools are filled with, for a
// test's own asset set: `assets` is anything with Write(path, json).
template <class Assets>
void WriteEffectAssets(const Assets& assets) {
    assets.Write("FX/Death", R"({"name": "Death", "active": false, "components": [
        {"type": "ParticleSystem", "duration": 0.2, "startLifetime": 0.3, "stopAction": 1}]})");
    for (const char* effect : {"Stun", "Freeze"})
        assets.Write(std::string("FX/") + effect, std::string(R"({"name": ")") + effect + R"(",
            "components": [{"type": "SimpleEffect"},
                           {"type": "ParticleSystem", "looping": true, "playOnEnable": false}]})");
    assets.Write(Infrastructure::AssetData::AssetPath::FXContainer,
                 R"({"FXDictionary": [[0, "FX/Stun"], [1, "FX/Freeze"]]})");
}

// The combat world and the enemy side, bound in the order the game binds them. Building fills
// every pool: enemy bodies, crystals, death particles and visual effects.
inline void BindEnemySide(di::Container& container,
                          Infrastructure::Services::Collectables::CollectablesSpawnerService& pickUps) {
    using namespace Infrastructure;
    using AssetData::AssetPath;
    container.Bind<StaticData::SpawnProperties>().FromFunction(
        AssetAt<StaticData::SpawnProperties>(AssetPath::SpawnProperties));
    container.Bind<FX::FXContainer>().FromFunction(AssetAt<FX::FXContainer>(AssetPath::FXContainer));
    container.Bind<Services::VFXText::VFXTextContainer>().FromFunction(
        AssetAt<Services::VFXText::VFXTextContainer>(AssetPath::VFXTextContainer));
    container.Bind<Ecs::EcsStartup>().WithInterfaces().Eager();
    container.Bind<ObjectPools::FXPool>().WithInterfaces().Eager();
    container.Bind<Services::VFXText::VFXTextService>().WithInterfaces().Eager();
    container.Bind<Services::PlayerStatsService>();
    container.Bind<Services::Collectables::CollectablesSpawnerService>().FromInstance(pickUps);
    container.Bind<ObjectPools::EffectsPool>().WithInterfaces();
    container.Bind<Factories::EnemyFactory>().WithInterfaces();
    container.Bind<Services::InGameStats::InGameStatsService>().WithInterfaces();
    container.Bind<Services::EnemyDeath::EnemyDeathService>().WithInterfaces().Eager();
    container.Bind<ObjectPools::ExperiencePool>().WithInterfaces().Eager();
    container.Bind<ObjectPools::EnemyPool>().WithInterfaces().Eager();
}

// The enemy spawner and what it reads besides the enemy side: the hero's factory, the saved
// progress and the level timer (only its progress is read).
inline void BindSpawner(di::Container& container, Infrastructure::Services::Progress::ProgressService& progress) {
    using namespace Infrastructure;
    container.Bind<Factories::PlayerFactory>().WithInterfaces();
    container.Bind<Services::PersistentProgressService>();
    container.Bind<Services::Spawn::SpawnService>().WithInterfaces().Eager();
    container.Bind<Services::Progress::ProgressService>().FromInstance(progress);
}

// The hero as the combat world finds it: an entity pointing at `hero`.
inline ecs::Entity MarkHero(engine::Transform& hero) {
    ecs::World& world = Ecs::EcsStartup::World();
    const ecs::Entity entity = world.NewEntity();
    world.Get<Ecs::Flags::PlayerFlag>(entity);
    world.Get<Ecs::Movement::TransformComponent>(entity).Transform = engine::Handle<engine::Transform>(&hero);
    return entity;
}

// Runs on the assets the game ships.
struct ShippedAssets {
    engine::RuntimeOptions Options() const { return {}; }
};

// A runtime on `Assets` (anything with Options()), a camera looking down on the origin, the
// pick-up spawner crystals are dropped through, and a container nothing is bound to yet.
template <class Assets = ShippedAssets>
class GameWorld {
public:
    GameWorld() {
        camera = &engine::CreateObject("Camera").AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.f, 20.f, -12.f});
        camera->transform().LookAt({0.f, 0.f, 0.f});
        pickUps = &engine::CreateObject("PickUps")
                       .AddComponent<Infrastructure::Services::Collectables::CollectablesSpawnerService>();
    }

    // Builds the container and has the frame loop tick it.
    void Start() {
        container.Build();
        runtime.AddHook(engine::Phase::Frame, [this] { container.TickAll(); });
        runtime.AddHook(engine::Phase::PhysicsStep, [this] { container.FixedTickAll(); });
    }

    template <class T>
    T& Get() {
        return container.Resolve<T>();
    }
    ecs::World& world() { return Ecs::EcsStartup::World(); }
    Infrastructure::Factories::EnemyFactory& factory() { return Get<Infrastructure::Factories::EnemyFactory>(); }
    const engine::Template& Prefab(const std::string& path) { return runtime.resources().LoadTemplate(path); }

    void Frame(float dt = 0.02f) { runtime.Frame(dt); }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }

    Assets assets;
    engine::Runtime runtime{assets.Options()};
    bool registered = (physics::RegisterComponents(), true);
    engine::Camera* camera = nullptr;
    Infrastructure::Services::Collectables::CollectablesSpawnerService* pickUps = nullptr;
    di::Container container;
};

}  // namespace testsupport
