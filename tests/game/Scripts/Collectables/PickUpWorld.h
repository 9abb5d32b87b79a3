// A run in the game scene with pick-ups made by hand: templates placed near or far from the
// hero and linked to the spawner, spawn rules read from text, and the services a collect uses.
#pragma once

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "game/Scripts/LevelUpWorld.h"

#include "Scripts/Collectables/BombCollectable.h"
#include "Scripts/Collectables/Collectable.h"
#include "Scripts/Collectables/HealCollectable.h"
#include "Scripts/Collectables/MoneyCollectables.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Services/Collectables/CollectableSpawnerEntity.h"
#include "Scripts/Infrastructure/Services/EnemyDeath/EnemyDeathService.h"
#include "Scripts/Infrastructure/Services/HealText/HealTextService.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/ScreenExplosion/ScreenExplosionService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"

namespace PickUpTests {

using namespace LevelUpTests;
using Collectables::Collectable;
using Collectables::CollectableTypes;
namespace C = Infrastructure::Services::Collectables;

struct PickUpWorld : LevelUpWorld {
    void SetUp() override {
        LevelUpWorld::SetUp();
        StartRun();
    }

    // A pick-up of the template at a point `offset` from the hero, on the ground, linked.
    template <class Kind = Collectable>
    Kind& Place(const std::string& path, engine::Vec3 offset) {
        engine::InstantiateArgs args;
        args.position = Hero().position() + offset;
        engine::SceneObject& object = rt.resources().Instantiate(path, args);
        auto* kind = dynamic_cast<Kind*>(object.GetComponent<Collectable>());
        EXPECT_NE(kind, nullptr) << path;
        kind->SetCollectablesSpawner(Spawner());
        // The parameters its spawn rule would set.
        if (auto* money = dynamic_cast<Collectables::MoneyCollectables*>(kind))
            money->SetParametres(path == "Collectables/CoinBag" ? 10 : 1, Progress(), Spawner().coinsSpawner());
        if (auto* heal = dynamic_cast<Collectables::HealCollectable*>(kind))
            heal->SetParametres(Get<S::HealText::HealTextService>());
        if (auto* bomb = dynamic_cast<Collectables::BombCollectable*>(kind))
            bomb->SetParametres(Get<S::ScreenExplosion::ScreenExplosionService>());
        return *kind;
    }
    // Collected toward `target` with the run's services, as the hero's collector does.
    void CollectTo(Collectable& pickUp, engine::Transform& target) {
        pickUp.Collect(target, Experience(), Get<S::PlayerStatsService>(),
                       Get<S::EnemyDeath::EnemyDeathService>(), Get<Infrastructure::Factories::EnemyFactory>(),
                       Get<S::BonusStats::BonusStatsService>(), Get<S::Chest::ChestScreenService>());
    }

    // A rule read from its editor text, given the run's services.
    template <class Rule>
    std::unique_ptr<Rule> MakeRule(const std::string& json) {
        auto rule = std::make_unique<Rule>();
        const engine::Json j = engine::Json::parse(json);
        engine::FieldReader reader(j, "rule");
        rule->VisitFields(reader);
        rule->SetServices(Spawner(), Get<S::PlayerStatsService>(), Progress(), Get<S::HealText::HealTextService>(),
                          Get<S::ScreenExplosion::ScreenExplosionService>(), Get<S::Spawn::SpawnService>(),
                          Get<S::InGameStats::InGameStatsService>());
        rule->CoinsSpawner = Spawner().coinsSpawner();
        return rule;
    }
    // One check of the rule at a point 12 units from the hero.
    Collectable* Check(C::CollectableSpawnerEntity& rule, int collectablesCount = 0) {
        Collectable* spawned = nullptr;
        const bool passed =
            rule.CheckCollectable(Hero().position() + engine::Vec3(12.f, 0.f, 0.f), spawned, collectablesCount,
                                  &Spawner().transform());
        EXPECT_EQ(passed, spawned != nullptr);
        return spawned;
    }

    S::PersistentProgressService& Progress() { return Get<S::PersistentProgressService>(); }
    int LevelCoins() { return Progress().Progress().GameStats.LevelCoins.Value(); }
    bool Listed(const Collectable& pickUp) {
        for (const auto& handle : Spawner().Collectables)
            if (handle.get() == &pickUp) return true;
        return false;
    }
    // A camera high over the hero, posed by a rig that outranks the scene's own.
    void Look() {
        engine::SceneObject& eye = engine::CreateObject("Eye");
        if (engine::Camera::Main() == nullptr) eye.AddComponent<engine::Camera>();
        auto& rig = eye.AddComponent<engine::CameraRig>();
        rig.follow = &Hero();
        rig.lookAt = &Hero();
        rig.offset = {0.f, 20.f, -12.f};
        rig.SetPriority(1000);
    }
};

}  // namespace PickUpTests
