// The shipped bosses with their own pattern lists in the game scene: every boss skill is used,
// the patterns are made in list order, a boss that dies mid-pattern leaves nothing of them
// running, and a list whose patterns all end at once does not hang the frame.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/Scripts/Boss/BossWorld.h"
#include "Scripts/Boss/BossAbilities.h"
#include "Scripts/Skills/BossSkills/BossSkillObject.h"

namespace BossTests {
namespace {

class ShippedBosses : public BossWorld {
protected:
    ShippedBosses() {
        for (const char* name : {"Warlord", "Hive Queen", "Iron Colossus"}) assets.CopyShipped(std::string("Boss/Variants/") + name);
    }
    void SetUp() override {
        OpenGame();
        StartRun();
        Frames(1);
    }
    // The pattern templates of the boss's skills, in the order the boss made them.
    std::vector<std::string> Patterns() {
        std::vector<std::string> names;
        Boss::BossAbilities* abilities = TheBoss()->abilities();
        for (int i = 0; i < static_cast<int>(abilities->SkillCount()); ++i)
            names.push_back(abilities->GetSkillFor(i)->object().name());
        return names;
    }
    int Left() {
        std::vector<Skills::BossSkills::BossSkillObject*> left;
        rt.scene().FindAll(left, true);
        return static_cast<int>(left.size());
    }
};

TEST_F(ShippedBosses, EachBossMakesItsListInOrderAndTogetherTheyUseEverySkill) {
    struct Case {
        int chapter;
        std::vector<std::string> patterns;
    };
    std::set<std::string> used;
    for (const Case& c : {Case{0, {"Jump", "Stomp", "Shotgun", "Light Saber Throw", "Chase"}},
                          Case{1, {"Poison", "Spawner", "Starfall", "Spiral Bullets", "Teleport"}},
                          Case{2, {"Missile", "Droid Missiles", "Donut Throw"}}}) {
        Saved().GameStats.CurrentLevel = c.chapter;
        Spawner().Create();
        ASSERT_NE(TheBoss(), nullptr);
        EXPECT_EQ(Patterns(), c.patterns) << c.chapter;
        for (const std::string& p : c.patterns) used.insert(p);
        Hit(1e9f);
        Frames(2);
    }
    EXPECT_EQ(used.size(), 13u);
}

TEST_F(ShippedBosses, ABossThatDiesMidPatternLeavesNothingOfItRunning) {
    for (const int chapter : {0, 1, 2}) {
        Saved().GameStats.CurrentLevel = chapter;
        Spawner().Create();
        ASSERT_NE(TheBoss(), nullptr);
        const double start = engine::Time::Now();
        // Until its patterns have put something in the world.
        while (Left() == 0 && engine::Time::Now() - start < 20.0) Frames(1);
        ASSERT_GT(Left(), 0) << chapter;
        Hit(1e9f);
        Frames(2);
        EXPECT_EQ(Left(), 0) << chapter;
        EXPECT_EQ(TheBoss()->abilities()->SkillCount(), 0u);
    }
}

// Patterns without delays that end as they start, as a saber throw does while its saber is out:
// the rotation must not turn for ever inside one frame.
class InstantPatterns : public ShippedBosses {
protected:
    InstantPatterns() {
        assets.Write("Test/Skills/Instant", R"({"SkillPrefab": "Test/SkillPrefabs/Instant"})");
        assets.Write("Test/SkillPrefabs/Instant",
                     R"({"name": "Instant", "components": [{"type": "ScriptedBossSkill", "label": "I"}]})");
        assets.Write("Boss/Variants/Hive Queen", R"({"BossPrefab": "Boss/Prefabs/Hive Queen", "Health": 1000,
            "AttackStrength": 50, "Speed": 3, "Skills": ["Test/Skills/Instant", "Test/Skills/Instant"]})");
    }
};

TEST_F(InstantPatterns, AListWhosePatternsAllEndAtOnceWaitsAFrameARound) {
    Saved().GameStats.CurrentLevel = 1;
    Spawner().Create();
    Frames(10);
    // Each pattern's waits cost a frame even at 0 s: the rotation goes on, a frame at a time.
    EXPECT_GT(SkillLog().size(), 2u);
    EXPECT_LE(SkillLog().size(), 2u * 10u);
}

}  // namespace
}  // namespace BossTests
