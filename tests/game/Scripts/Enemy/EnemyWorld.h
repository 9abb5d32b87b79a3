// A running engine on a small asset set (three enemy kinds, three crystals, two effects) with
// the enemy side's services built by a container as the game scene builds them, a camera
// looking down on the origin, and the combat world ticked by the frame loop.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "di/Di.h"
#include "engine/Camera.h"
#include "engine/Engine.h"

#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Enemy/Unit.h"
#include "Scripts/FX/FXContainer.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/ObjectPools/EffectsPool.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/ObjectPools/ExperiencePool.h"
#include "Scripts/Infrastructure/ObjectPools/FXPool.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectablesSpawnerService.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnEnemyParametres.h"
#include "Scripts/Infrastructure/Services/VFXText/VFXTextContainer.h"
#include "Scripts/Infrastructure/StaticData/Enemy/SpawnProperties.h"
#include "game/Scripts/Infrastructure/AssetFixture.h"

namespace EnemyTests {

using Infrastructure::AssetData::AssetPath;

// Kinds: a creep walker, a mini-boss that stops at a distance and has no animator, and a creep
// flyer whose steering and attack sit on a child. Thresholds out of order on purpose.
inline void WriteEnemyAssets(const TestSupport::AssetFixture& assets) {
    // The hero's statistics the combat world is made with.
    assets.CopyShipped(AssetPath::BasePlayerStats);
    assets.CopyShipped(AssetPath::UpgradeTypeComparator);
    assets.Write(AssetPath::SpawnProperties, R"({"MaxEnemiesAmount": 3})");
    assets.Write(AssetPath::VFXTextContainer, R"({"VFXTexts": []})");
    assets.Write(AssetPath::EnemyPrefabs, R"({
      "DeathEffect": "FX/Death",
      "EnemyPrefabsList": [
        {"Health": 10, "AttachStrength": 2, "Experience": 5, "Prefab": "Enemies/Walker",
         "StartColor": "#FF0000", "EndColor": "#00FF00"},
        {"Health": 100, "AttachStrength": 8, "Experience": 60, "Prefab": "Enemies/Chief",
         "StartColor": "#0000FF", "EndColor": "#FFFF00"},
        {"Health": 4, "AttachStrength": 1, "Experience": 30, "Prefab": "Enemies/Flyer",
         "StartColor": "#FFFFFF", "EndColor": "#000000"}]})");
    assets.Write(AssetPath::EnemyDeathEffects,
                 R"({"DeathCrystals": [[0, "Crystals/Small"], [50, "Crystals/Big"], [20, "Crystals/Mid"]]})");
    for (const char* crystal : {"Small", "Mid", "Big"})
        assets.Write(std::string("Crystals/") + crystal,
                     std::string(R"({"name": ")") + crystal + R"(", "active": false,
                        "components": [{"type": "ExperienceCollectable"}]})");
    assets.Write("FX/Death", R"({"name": "Death", "active": false, "components": [
        {"type": "ParticleSystem", "duration": 0.2, "startLifetime": 0.3, "stopAction": 1}]})");
    for (const char* effect : {"Stun", "Freeze"})
        assets.Write(std::string("FX/") + effect, std::string(R"({"name": ")") + effect + R"(",
            "components": [{"type": "SimpleEffect"},
                           {"type": "ParticleSystem", "looping": true, "playOnEnable": false}]})");
    assets.Write(AssetPath::FXContainer, R"({"FXDictionary": [[0, "FX/Stun"], [1, "FX/Freeze"]]})");
    assets.Write("Enemies/Walker", R"({"name": "Walker", "active": false, "components": [
        {"type": "Unit"}, {"type": "EntityHolder"}, {"type": "EnemyHealth", "_enemyType": 2},
        {"type": "EffectsHolder"}, {"type": "EnemyAnimations", "_currentAnimationType": 0},
        {"type": "EnemyMovement", "_movementType": 0, "_rotationType": 0},
        {"type": "EnemyAttack", "_attackType": 0, "_attackRange": 1.5},
        {"type": "RigidBody"},
        {"type": "Animator", "states": [{"name": "Run", "loop": true}]}],
      "children": [{"name": "Model", "components": [{"type": "Renderer"}]},
                   {"name": "Hat", "components": [{"type": "Renderer"}]}]})");
    assets.Write("Enemies/Chief", R"({"name": "Chief", "active": false, "components": [
        {"type": "Unit"}, {"type": "EntityHolder"}, {"type": "EnemyHealth", "_enemyType": 1},
        {"type": "EffectsHolder"}, {"type": "EnemyAnimations", "_currentAnimationType": 1},
        {"type": "EnemyMovement", "_movementType": 1, "_distanceToStop": 4, "_rotationType": 0},
        {"type": "EnemyAttack", "_attackType": 1, "_attackRange": 5}, {"type": "RigidBody"}]})");
    assets.Write("Enemies/Flyer", R"({"name": "Flyer", "active": false, "components": [
        {"type": "Unit"}, {"type": "EntityHolder"}, {"type": "EnemyHealth", "_enemyType": 2},
        {"type": "EffectsHolder"}, {"type": "EnemyAnimations", "_currentAnimationType": 1},
        {"type": "RigidBody"}],
      "children": [{"name": "Parts", "components": [
        {"type": "EnemyMovement", "_movementType": 2, "_height": 2, "_maxDistanceFromPlayer": 5,
         "_rotationType": 1},
        {"type": "EnemyAttack", "_attackType": 0, "_attackRange": 2.5}]}]})");
}

template <class T>
auto AssetAt(const char* path) {
    return [path]() -> T& { return const_cast<T&>(engine::Resources::Shared().Load<T>(path)); };
}

// The combat world and the enemy side, bound in the order the game binds them.
inline void BindEnemySide(di::Container& container,
                          Infrastructure::Services::Collectables::CollectablesSpawnerService& spawner) {
    using namespace Infrastructure;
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

// The assets written and the services bound, not yet built: tests may change an asset first.
class EnemyAssets : public ::testing::Test {
protected:
    EnemyAssets() {
        WriteEnemyAssets(assets);
        camera = &engine::CreateObject("Camera").AddComponent<engine::Camera>();
        camera->transform().SetPosition({0.f, 20.f, -12.f});
        camera->transform().LookAt({0.f, 0.f, 0.f});
        spawner = &engine::CreateObject("Spawner")
                       .AddComponent<Infrastructure::Services::Collectables::CollectablesSpawnerService>();
        BindEnemySide(container, *spawner);
    }

    // The load error of building the container, or "" when it builds.
    std::string BuildError() {
        try {
            container.Build();
        } catch (const engine::LoadError& error) {
            return error.what();
        }
        return "";
    }

    TestSupport::AssetFixture assets;
    engine::Runtime runtime{assets.Options()};
    engine::Camera* camera = nullptr;
    Infrastructure::Services::Collectables::CollectablesSpawnerService* spawner = nullptr;
    di::Container container;
};

class EnemyWorld : public EnemyAssets {
protected:
    EnemyWorld() {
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
    Infrastructure::ObjectPools::EnemyPool& pool() { return Get<Infrastructure::ObjectPools::EnemyPool>(); }
    const engine::Template& Prefab(const std::string& path) { return runtime.resources().LoadTemplate(path); }

    // A unit of the kind at `position` with the given health (other values small), listed as
    // a target by the factory.
    Enemy::Unit& Spawn(const std::string& path, engine::Vec3 position = {0, 0, 5}, float health = 10,
                       float experience = 5) {
        Infrastructure::Services::Spawn::SpawnEnemyParametres parametres;
        parametres.Prefab = &Prefab(path);
        parametres.Health = health;
        parametres.Damage = 3;
        parametres.Experience = experience;
        parametres.Speed = 4;
        return factory().CreateEnemy(parametres, position);
    }
    ecs::Entity EntityOf(Enemy::Unit& unit) { return unit.EntityHolder->EcsEntity; }

    // The hero: a scene object with the entity the combat world finds it by.
    engine::Transform& MakeHero(engine::Vec3 position) {
        engine::SceneObject& hero = engine::CreateObject("Hero");
        hero.transform().SetPosition(position);
        const ecs::Entity entity = world().NewEntity();
        world().Get<Ecs::Flags::PlayerFlag>(entity);
        world().Get<Ecs::Movement::TransformComponent>(entity).Transform = engine::Handle<engine::Transform>(&hero.transform());
        return hero.transform();
    }

    void Frame(float dt = 0.02f) { runtime.Frame(dt); }
    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) runtime.Frame(dt);
    }

};

}  // namespace EnemyTests
