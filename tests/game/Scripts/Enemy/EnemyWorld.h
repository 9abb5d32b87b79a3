// A running engine on a small asset set (three enemy kinds, three crystals, two effects) with
// the enemy side's services built by a container as the game scene builds them, a camera
// looking down on the origin, and the combat world ticked by the frame loop.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Enemy/Unit.h"
#include "Scripts/Infrastructure/AssetData/AssetPath.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnEnemyParametres.h"
#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "support/GameWorld.h"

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
    testsupport::WriteEffectAssets(assets);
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
        {"type": "EnemyAttack", "_attackType": 1, "_attackRange": 5, "_effectSettings": {"ref": "Shot"}},
        {"type": "RigidBody"}],
      "children": [{"name": "Shot", "active": false, "components": [
        {"type": "EffectProjectile"}, {"type": "SphereCollider", "isTrigger": true, "radius": 0.2}]}]})");
    assets.Write("Enemies/Flyer", R"({"name": "Flyer", "active": false, "components": [
        {"type": "Unit"}, {"type": "EntityHolder"}, {"type": "EnemyHealth", "_enemyType": 2},
        {"type": "EffectsHolder"}, {"type": "EnemyAnimations", "_currentAnimationType": 1},
        {"type": "RigidBody"}],
      "children": [{"name": "Parts", "components": [
        {"type": "EnemyMovement", "_movementType": 2, "_height": 2, "_maxDistanceFromPlayer": 5,
         "_rotationType": 1},
        {"type": "EnemyAttack", "_attackType": 0, "_attackRange": 2.5}]}]})");
}

using testsupport::BindEnemySide;

// The assets written and the services bound, not yet built: tests may change an asset first.
class EnemyAssets : public ::testing::Test, protected testsupport::GameWorld<TestSupport::AssetFixture> {
protected:
    EnemyAssets() {
        WriteEnemyAssets(assets);
        BindEnemySide(container, *pickUps);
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
};

class EnemyWorld : public EnemyAssets {
protected:
    EnemyWorld() { Start(); }

    Infrastructure::ObjectPools::EnemyPool& pool() { return Get<Infrastructure::ObjectPools::EnemyPool>(); }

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
        testsupport::MarkHero(hero.transform());
        return hero.transform();
    }
};

}  // namespace EnemyTests
