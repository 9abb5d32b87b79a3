// The boss of a level: scaled by the level number, its patterns run in strict order while it
// lives, halted by its death or the end of the run, and the level won when it dies.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/Scripts/Boss/BossWorld.h"
#include "Scripts/Boss/BossAbilities.h"
#include "Scripts/Ecs/Attack/AttackComponents.h"
#include "Scripts/Ecs/Flags/EnemyType/EnemyTypeCreep.h"
#include "Scripts/Ecs/Flags/Flags.h"
#include "Scripts/Ecs/Movement/MovementComponents.h"
#include "Scripts/Enemy/Attack/EnemyAttack.h"
#include "Scripts/Infrastructure/Services/ParentService/ParentService.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/WinState.h"
#include "Scripts/Projectilles/ProjectilesParent.h"

namespace BossTests {
namespace {

using namespace Infrastructure::StateMachine::States;

class BossFight : public BossWorld {
protected:
    void SetUp() override {
        OpenGame();
        StartRun();
        Frames(1);
    }
    ecs::World& world() { return Ecs::EcsStartup::World(); }
    std::vector<std::string> Order(bool starts) const {
        std::vector<std::string> order;
        for (const SkillEvent& e : SkillLog())
            if (e.start == starts) order.push_back(e.label);
        return order;
    }
};

TEST_F(BossFight, TheChapterPicksTheVariantAndScalesHealthAndAttackButNotSpeed) {
    struct Case {
        int chapter;
        const char* body;
        int health;
        float attack;
    };
    for (const Case c : {Case{0, "Warlord", 1000, 50.f}, Case{2, "Iron Colossus", 1210, 60.5f},
                         Case{4, "Hive Queen", 1464, 73.205f}, Case{6, "Warlord", 1771, 88.578f},
                         // 1.1^300 x 1000 is far beyond an int: clamped, not wrapped into a negative.
                         Case{300, "Warlord", INT_MAX, 50.f * 2.6195e12f}}) {
        Saved().GameStats.CurrentLevel = c.chapter;
        Enemy::EnemyHealth& health = Spawner().Create();
        Boss::BossBehaviour* boss = TheBoss();
        ASSERT_NE(boss, nullptr);
        EXPECT_NE(boss->object().name().find(c.body), std::string::npos) << c.chapter;
        EXPECT_EQ(health.Health.Value(), static_cast<float>(c.health)) << c.chapter;
        const ecs::Entity entity = BossEntity();
        EXPECT_NEAR(world().Get<Ecs::Attack::AttackComponent>(entity).AttackStrength, c.attack, c.attack * 1e-3f)
            << c.chapter;
        EXPECT_EQ(world().Get<Ecs::Movement::SpeedComponent>(entity).Speed, 3.f);
        EXPECT_TRUE(world().Has<Ecs::Flags::Active>(entity) && world().Has<Ecs::Flags::EnemyFlag>(entity) &&
                    world().Has<Ecs::Flags::Movable>(entity));
        EXPECT_FALSE(world().Has<Ecs::Flags::EnemyType::EnemyTypeCreep>(entity));  // the hero's stuns spare it
        const auto& units = Enemies().Units;
        EXPECT_EQ(std::count(units.begin(), units.end(), static_cast<Units::IPlayerTarget*>(boss)), 1);
        Spawner().CustomReset();
        EXPECT_EQ(std::count(units.begin(), units.end(), static_cast<Units::IPlayerTarget*>(boss)), 0);
        EXPECT_EQ(TheBoss(), nullptr);
        Frames(2);
        EXPECT_FALSE(world().IsAlive(entity));
    }
}

TEST_F(BossFight, StopAndResetWithoutABossDoNothingAndASecondResetIsHarmless) {
    Spawner().Stop();
    Spawner().CustomReset();
    Spawner().Create();
    Spawner().CustomReset();
    Spawner().CustomReset();
    Spawner().Stop();
    Frames(2);
    EXPECT_EQ(TheBoss(), nullptr);
}

TEST_F(BossFight, PatternsRunInStrictListOrderOneAtATimeWithTheirDelays) {
    Saved().GameStats.CurrentLevel = 0;
    const double start = engine::Time::Now();
    Spawner().Create();
    // One cycle: A 0.5 + 0.3 + 0.2, B 0.2 + 0.4 + 0.1, C 0.1 + 0.2 + 0.3 = 2.3 s; the seventh turn
    // (A again) begins after 5.1 s.
    RunTo(start + 5.0);
    EXPECT_EQ(Order(true), (std::vector<std::string>{"A", "B", "C", "A", "B", "C"}));
    struct Timing {
        double before, active, after;
    };
    const auto timing = [](const std::string& label) {
        return label == "A" ? Timing{0.5, 0.3, 0.2} : label == "B" ? Timing{0.2, 0.4, 0.1} : Timing{0.1, 0.2, 0.3};
    };
    const std::vector<SkillEvent>& log = SkillLog();
    ASSERT_GE(log.size(), 11u);
    // Starts and ends alternate: no two activities overlap. Each activity lasts its own time,
    // and between two the first's delay after and the next one's delay before pass (frames of
    // 0.02 s add up to a frame to each of the two waits and to noticing the end).
    EXPECT_NEAR(log[0].time - start, 0.5, 0.03);
    for (std::size_t i = 0; i + 1 < log.size(); ++i) {
        ASSERT_EQ(log[i].start, i % 2 == 0) << i;
        if (log[i].start) {
            EXPECT_EQ(log[i + 1].label, log[i].label);
            EXPECT_NEAR(log[i + 1].time - log[i].time, timing(log[i].label).active, 0.03) << i;
        } else {
            EXPECT_NEAR(log[i + 1].time - log[i].time,
                        timing(log[i].label).after + timing(log[i + 1].label).before, 0.07)
                << i;
        }
    }
}

TEST_F(BossFight, TheBossDiesOnceMidPatternItsPatternsGoButWhatTheyLeftStays) {
    Saved().GameStats.CurrentLevel = 2;  // one long pattern that leaves an object behind
    Enemy::EnemyHealth& health = Spawner().Create();
    Boss::BossBehaviour& boss = *TheBoss();
    RunTo(engine::Time::Now() + 1.0);
    ASSERT_EQ(Order(true), (std::vector<std::string>{"Long"}));
    auto* parent = Get<Infrastructure::Services::ParentService>().ProjectilesParent.get();
    ASSERT_NE(parent, nullptr);
    engine::Transform* leftBehind = parent->transform().Find("LeftBehind");
    ASSERT_NE(leftBehind, nullptr);
    const engine::Handle<engine::Transform> left(leftBehind);
    ASSERT_EQ(boss.abilities()->SkillCount(), 1u);
    const engine::Handle<engine::SceneObject> pattern(&boss.abilities()->GetSkillFor(0)->object());

    Hit(health.Health.Value() + 100.f);
    EXPECT_EQ(health.Health.Value(), 0.f);
    EXPECT_EQ(pattern.get(), nullptr);  // destroyed at once
    EXPECT_EQ(boss.abilities()->SkillCount(), 0u);
    EXPECT_NE(left.get(), nullptr);
    const ecs::Entity entity = BossEntity();
    EXPECT_FALSE(world().Has<Ecs::Flags::Active>(entity));
    auto* attack = boss.object().GetComponentInChildren<Enemy::Attack::EnemyAttack>(true);
    ASSERT_NE(attack, nullptr);
    EXPECT_FALSE(attack->enabled());
    // Further hits change nothing: no second halt, no pattern comes back.
    Hit(50.f);
    RunTo(engine::Time::Now() + 6.0);
    EXPECT_EQ(Order(true).size(), 1u);
    EXPECT_EQ(Order(false).size(), 0u);  // its activity ended with its object
    EXPECT_EQ(TheBoss(), &boss);          // the body stays until the next reset
}

TEST_F(BossFight, TheBombTakesAQuarterOfTheBossHealthOnRealTime) {
    Saved().GameStats.CurrentLevel = 1;  // no patterns
    Enemy::EnemyHealth& health = Spawner().Create();
    TheBoss()->GetBombed();
    engine::Time::SetScale(0.f);
    Frames(30);  // 0.6 s of real time while paused
    engine::Time::SetScale(1.f);
    Frames(2);
    EXPECT_NEAR(health.Health.Value(), 1100.f * 0.75f, 1.f);  // chapter 1: 1000 x 1.1
}

}  // namespace
}  // namespace BossTests
