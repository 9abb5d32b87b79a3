// A boss fight in miniature on the shipped boss-skill templates: the combat world and the enemy
// side, the shipped physics layers, a hero standing at the origin facing +z whose hits are
// noted with their times, and a boss body 8 units in front of it carrying the shipped held
// saber, donut and rocket sockets. Skills are made from their shipped records under the boss.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "physics/Collider.h"
#include "physics/Layers.h"
#include "physics/RigidBody.h"
#include "physics/World.h"

#include "Scripts/Ecs/Components/HealthComponent.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
#include "Scripts/Infrastructure/StaticData/Boss/BossSkill.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Interfaces/IDamageable.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"
#include "game/Scripts/Enemy/EnemyWorld.h"

namespace BossSkillTests {

// The hero's health as boss skills reach it, through the hero's entity.
class HeroHealth : public engine::Component, public Interfaces::IDamageable {
public:
    struct Hit {
        float damage;
        double at;
    };
    void TakeDamage(float damage) override { taken.push_back({damage, engine::Time::Now()}); }
    float Total() const {
        float sum = 0.f;
        for (const Hit& hit : taken) sum += hit.damage;
        return sum;
    }
    std::vector<Hit> taken;
};

class BossSkillWorld : public EnemyTests::EnemyAssets {
protected:
    static constexpr float kAttack = 10.f;

    BossSkillWorld() {
        // Everything else the game ships, the bosses and the hero variants the spawner's hero
        // factory reads among it.
        // The shipped floating numbers in place of the enemy world's empty list.
        std::filesystem::remove(std::filesystem::path(assets.Options().assetRoot) / "Resources" /
                                (std::string(EnemyTests::AssetPath::VFXTextContainer) + ".json"));
        engine::ui::RegisterUiComponents();
        LinkMissing(std::filesystem::path(SURVIVOR_ASSET_DIR) / "Resources",
                    std::filesystem::path(assets.Options().assetRoot) / "Resources");
        // The minions are one of this world's kinds (the link is removed, not written through).
        std::filesystem::remove(std::filesystem::path(assets.Options().assetRoot) / "Resources/Boss/Skills/Objects/Spawner.json");
        assets.Write("Boss/Skills/Objects/Spawner",
                     R"({"name": "Spawner", "components": [{"type": "Spawner", "spawnEnemy": "Enemies/Walker"}]})");
        progress = &engine::CreateObject("Progress").AddComponent<Infrastructure::Services::Progress::ProgressService>();
        testsupport::BindSpawner(container, *progress);
        physics::World::Of(runtime).SetLayers(runtime.resources().Load<physics::Layers>("Physics/Layers"));
        Start();
        // The damage pass rolls the hero's critical hits: a shipped hero who never rolls one.
        auto& stats = Get<Infrastructure::Services::PlayerStatsService>();
        stats.LoadStats(runtime.resources().Load<Infrastructure::StaticData::PlayerVariant>("PlayerVariants/Bruiser"));
        stats.GetCurrentFloat(Infrastructure::StaticData::UpgradeType::CriticalChance).SetValue(0);
        factory().Enable();
        MakeHero();
        MakeBoss();
    }

    void MakeHero() {
        engine::SceneObject& body = engine::CreateObject("Hero");
        body.SetLayer(9);
        auto& capsule = body.AddComponent<physics::CapsuleCollider>();
        capsule.SetRadius(0.45f);
        capsule.SetHeight(1.8f);
        capsule.SetCenter({0, 0.9f, 0});
        health = &body.AddComponent<HeroHealth>();
        hero = &body.transform();
        heroEntity = testsupport::MarkHero(*hero);
        body.AddComponent<Enemy::EntityHolder>().EcsEntity = heroEntity;
        world().Get<Ecs::Flags::Active>(heroEntity);
        world().Get<Ecs::Components::HealthComponent>(heroEntity).Damageable =
            engine::Handle<Interfaces::IDamageable>(health, health->life());
    }

    // A body with an entity, on the enemy layer, with the held objects the skills look for.
    void MakeBoss() {
        engine::SceneObject& body = engine::CreateObject("Boss");
        body.SetLayer(8);
        body.transform().SetPosition({0, 0, 8});
        body.transform().LookAt({0, 0, 0});
        bossEntity = world().NewEntity();
        world().Get<Ecs::Flags::Active>(bossEntity);
        world().Get<Ecs::Flags::Movable>(bossEntity);
        body.AddComponent<Enemy::EntityHolder>().EcsEntity = bossEntity;
        boss = &body.transform();
        for (const char* held : {"Saber", "Donut", "Socket L", "Socket R"}) {
            const std::string from = std::string(held) == "Saber" ? "Boss/Prefabs/Warlord" : "Boss/Prefabs/Iron Colossus";
            HeldObject(from, held);
        }
    }

    // A copy of the shipped skill `name` (its record's template) under the boss, its record
    // the shipped one unless `record` is given, initialised with attack 10.
    template <class T = Skills::BossSkills::BossSkillBehaviour>
    T& MakeSkill(const std::string& name, const std::string& record = "") {
        const std::string path = record.empty() ? "Boss/Skills/" + name : record;
        const auto& data = runtime.resources().Load<Infrastructure::StaticData::BossSkill>(path);
        engine::InstantiateArgs args;
        args.parent = boss;
        engine::SceneObject& copy = runtime.resources().Instantiate(data.SkillPrefab, args);
        T* skill = copy.GetComponent<T>();
        EXPECT_NE(skill, nullptr) << name;
        skill->BossSkill = {path, &data};
        skill->Initialize(nullptr, engine::Handle<engine::Transform>(hero), &Get<Infrastructure::Services::Spawn::SpawnService>(), kAttack);
        return *skill;
    }
    // What one hit of the shipped skill `name` deals on this world's boss.
    float Damage(const std::string& name) {
        return kAttack * runtime.resources().Load<Infrastructure::StaticData::BossSkill>("Boss/Skills/" + name).AttackPercentage /
               100.f;
    }
    // The skill's turn of activity, hosted on the skill as the rotation's Process hosts it.
    engine::RoutineHandle Activate(Skills::BossSkills::BossSkillBehaviour& skill) {
        return skill.StartRoutine(skill.Activate());
    }
    void Seconds(double s) {
        const double end = engine::Time::Now() + s;
        while (engine::Time::Now() < end - 1e-9) Frame();
    }
    // Live components of a kind in the scene, inactive objects included.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        runtime.scene().FindAll(found, true);
        return found;
    }
    template <class T>
    int Count() {
        return static_cast<int>(All<T>().size());
    }

    HeroHealth* health = nullptr;
    engine::Transform* hero = nullptr;
    engine::Transform* boss = nullptr;
    ecs::Entity heroEntity;
    ecs::Entity bossEntity;
    Infrastructure::Services::Progress::ProgressService* progress = nullptr;

private:
    // Links every shipped file this world has not written, folder by folder.
    static void LinkMissing(const std::filesystem::path& shipped, const std::filesystem::path& own) {
        for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
            const std::filesystem::path to = own / entry.path().filename();
            if (entry.is_directory()) {
                std::filesystem::create_directories(to);
                LinkMissing(entry.path(), to);
            } else if (!std::filesystem::exists(to)) {
                std::filesystem::create_symlink(entry.path(), to);
            }
        }
    }

    // The child `name` of a shipped boss body, copied onto this boss.
    void HeldObject(const std::string& bodyPath, const std::string& name) {
        engine::Json root = runtime.resources().LoadJson(bodyPath);
        for (const engine::Json& child : root["children"])
            if (child["name"] == name) {
                const std::string path = "Test/Held/" + name;
                engine::Json copy = {{"name", "Held"}, {"children", engine::Json::array({child})}};
                assets.Write(path, copy.dump());
                engine::InstantiateArgs args;
                args.parent = boss;
                engine::SceneObject& held = runtime.resources().Instantiate(path, args);
                held.transform().SetLocalPosition({0, 0, 0});
                held.transform().SetLocalRotation(engine::Quat(1, 0, 0, 0));
            }
    }
};

}  // namespace BossSkillTests
