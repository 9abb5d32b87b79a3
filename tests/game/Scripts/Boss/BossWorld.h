// The game scene on the shipped assets with a thin enemy crowd and test bosses: three variants
// of health 1000 and attack 50, growing by 1.1 a level, whose patterns note when they act. The
// hero cannot be hurt, so a run lasts as long as a test needs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"

#include "game/Scripts/Infrastructure/AssetFixture.h"
#include "Scripts/Boss/BossBehaviour.h"
#include "Scripts/Ecs/EcsStartup.h"
#include "Scripts/Ecs/Helper/Extension.h"
#include "Scripts/Enemy/EnemyHealth.h"
#include "Scripts/Enemy/EntityHolder.h"
#include "Scripts/GameScenes.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/SceneContext.h"
#include "Scripts/Infrastructure/Services/BossSpawner/BossSpawnerService.h"
#include "Scripts/Infrastructure/Services/Progress/ProgressService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/TapToStart.h"
#include "Scripts/Infrastructure/StateMachine/GameLoopStateMachine.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "support/BuddyOffer.h"
#include "Scripts/Player/ItemCollector.h"
#include "Scripts/Player/PlayerHealth.h"
#include "Scripts/Skills/BossSkills/BossSkillBehaviour.h"

namespace BossTests {

struct SkillEvent {
    std::string label;
    bool start;
    double time;
};

inline std::vector<SkillEvent>& SkillLog() {
    static std::vector<SkillEvent> log;
    return log;
}

// A pattern that notes the start and end of its activity; `leaveBehind` puts an object under
// the projectiles parent first, as a thrown projectile would be.
class ScriptedBossSkill : public Skills::BossSkills::BossSkillBehaviour {
public:
    std::string label;
    float activeSeconds = 0.f;
    bool leaveBehind = false;

    engine::Routine Activate() override {
        SkillLog().push_back({label, true, engine::Time::Now()});
        if (leaveBehind && Parent.get() != nullptr) engine::CreateObject("LeftBehind", Parent.get());
        co_await engine::WaitSeconds(activeSeconds);
        SkillLog().push_back({label, false, engine::Time::Now()});
    }
    void VisitFields(engine::FieldReader& fields) override {
        BossSkillBehaviour::VisitFields(fields);
        fields("label", label)("activeSeconds", activeSeconds)("leaveBehind", leaveBehind);
    }
};

class BossWorld : public ::testing::Test {
protected:
    static constexpr float kHealth = 1000.f;
    static constexpr float kAttack = 50.f;


    template <class T>
    T& Get() {
        return rt.scene().FindFirst<Infrastructure::SceneContext>(true)->container().Resolve<T>();
    }
    Infrastructure::Services::BossSpawner::BossSpawnerService& Spawner() {
        return Get<Infrastructure::Services::BossSpawner::BossSpawnerService>();
    }
    Infrastructure::Services::Progress::ProgressService& Progress() {
        return Get<Infrastructure::Services::Progress::ProgressService>();
    }
    Infrastructure::Services::PlayerProgress& Saved() {
        return Get<Infrastructure::Services::PersistentProgressService>().Progress();
    }
    Infrastructure::Factories::EnemyFactory& Enemies() { return Get<Infrastructure::Factories::EnemyFactory>(); }
    Infrastructure::StateMachine::GameLoopStateMachine& Machine() {
        return Get<Infrastructure::StateMachine::GameLoopStateMachine>();
    }
    template <class TState>
    bool IsActive() {
        return Machine().ActiveState() == &Machine().GetState<TState>();
    }

    void Frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) rt.Frame(dt);
    }
    // Frames of `dt` until `seconds` of game time.
    void RunTo(double seconds, float dt = 0.02f) {
        while (engine::Time::Now() < seconds - 1e-9) rt.Frame(dt);
    }

    void OpenGame() {
        GameScenes::Register(rt.scene());
        rt.scene().LoadScene(GameScenes::kDevelop);
        Frames(1);
        ASSERT_EQ(rt.scene().activeScene(), GameScenes::kDevelop);
    }
    // From the hero choice into a run, with a hero that takes no damage.
    void StartRun() {
        // The hero the choice screen would have made.
        auto& heroes = Get<Infrastructure::Factories::PlayerFactory>();
        if (heroes.Player.get() == nullptr)
            heroes.Create(rt.resources().Load<Infrastructure::StaticData::PlayerVariant>("PlayerVariants/Ranger"));
        rt.scene().FindFirst<Infrastructure::Services::PlayerChoose::TapToStart>(true)->StartGame();
        testsupport::DeclineBuddyOffer(rt.scene().FindFirst<Infrastructure::SceneContext>(true)->container(),
                                       [this](int n) { Frames(n); });
        runStart = engine::Time::Now();
        engine::SceneObject* hero = Get<Infrastructure::Factories::PlayerFactory>().Player.get();
        ASSERT_NE(hero, nullptr);
        hero->GetComponentInChildren<Player::PlayerHealth>(true)->ShouldCollectDamage = false;
        // Nor does it pick crystals up: no level-up stops time for a skill choice.
        hero->GetComponentInChildren<Player::ItemCollector>(true)->SetEnabled(false);
    }

    Boss::BossBehaviour* TheBoss() { return Spawner().Boss(); }
    ecs::Entity BossEntity() { return TheBoss()->GetComponent<Enemy::EntityHolder>()->EcsEntity; }
    // Damage through the combat world, as a hit would deal it.
    void Hit(float damage) {
        Ecs::Helper::Extension::AddDamage(BossEntity(), damage, false);
        Frames(1);
    }

    TestSupport::AssetFixture assets;
    engine::Runtime rt{(Prepare(), assets.Options())};
    bool registered = (engine::ui::RegisterUiComponents(), true);
    double runStart = 0;

private:
    void Prepare() {
        SkillLog().clear();
        engine::ComponentRegistry::Register<ScriptedBossSkill>("ScriptedBossSkill");
        const std::filesystem::path root = assets.Options().assetRoot;
        std::filesystem::copy(std::filesystem::path(SURVIVOR_ASSET_DIR) / "Resources", root / "Resources",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        // A thin crowd, so ten minutes of play stay cheap to run.
        assets.Write("Enemy Spawn Properties", R"({"LevelUpTime": 20, "StartEnemiesAmount": 2,
            "MaxEnemiesAmount": 4, "SecondsToRaiseEnemyAmount": 60, "AttackMultiplier": 0.03,
            "HealthMultiplier": 0.05, "ExperienceMultiplier": 0.06, "SpawnDelay": 3,
            "SpawnCollectableDelay": 1.2, "MinimalEnemyPercentToSpawnNewEnemy": 0.5, "LevelModificator": 1.2})");
        assets.Write("Boss/Boss Order", R"({"BossLevelModificator": 1.1, "BossVariants": [
            "Boss/Variants/Warlord", "Boss/Variants/Hive Queen", "Boss/Variants/Iron Colossus"]})");
        const auto variant = [&](const std::string& name, const std::string& skills) {
            assets.Write("Boss/Variants/" + name, R"({"BossPrefab": "Boss/Prefabs/)" + name +
                                                      R"(", "Health": 1000, "AttackStrength": 50,
                "Speed": 3, "Skills": [)" + skills + "]}");
        };
        variant("Warlord", R"("Test/Skills/A", "Test/Skills/B", "Test/Skills/C")");
        variant("Hive Queen", "");
        variant("Iron Colossus", R"("Test/Skills/Long")");
        // Delays before and after, and the activity's length, all different.
        const auto skill = [&](const std::string& name, float before, float after, float active, bool ownRecord,
                               bool leaveBehind) {
            assets.Write("Test/Skills/" + name, R"({"SkillPrefab": "Test/SkillPrefabs/)" + name +
                                                    R"(", "DelayBeforeSkill": )" + std::to_string(before) +
                                                    R"(, "DelayAfterSkill": )" + std::to_string(after) + "}");
            assets.Write("Test/SkillPrefabs/" + name,
                         R"({"name": ")" + name + R"(", "components": [{"type": "ScriptedBossSkill", "label": ")" +
                             name + R"(", "activeSeconds": )" + std::to_string(active) +
                             (ownRecord ? R"(, "BossSkill": "Test/Skills/)" + name + "\"" : std::string()) +
                             (leaveBehind ? R"(, "leaveBehind": true)" : "") + "}]}");
        };
        skill("A", 0.5f, 0.2f, 0.3f, true, false);
        skill("B", 0.2f, 0.1f, 0.4f, false, false);  // takes the list's record
        skill("C", 0.1f, 0.3f, 0.2f, true, false);
        skill("Long", 0.1f, 0.1f, 5.f, true, true);
    }
};

}  // namespace BossTests
