// The skill offers as tables over small pools, with a scripted random source: the pools by run
// and level, the order by the level's parity, the slots, the trophy-road locks, the shadow ban
// and the offers that come up short.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/Scripts/Infrastructure/AssetFixture.h"

#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillChooser.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"
#include "Scripts/Skills/Skill.h"

namespace {

using Infrastructure::Services::Skills::SkillChooser;
using Infrastructure::StaticData::SkillData;

// A held skill as the offers see it: its level and nothing else.
class HeldSkill : public Skills::Skill {
public:
    void Activate() override {}
    void Deactivate() override {}
    void InternalUpgrade() override {}
};

// Shuffles keep the order, so every list reads as authored; ban rolls come from a script
// (0 when it runs out, which keeps every entry).
class ScriptedRandom : public SkillChooser::RandomSource {
public:
    std::deque<float> values;
    int drawn = 0;
    void Shuffle(SkillChooser::SkillList&) override {}
    float Value() override {
        ++drawn;
        if (values.empty()) return 0.f;
        const float v = values.front();
        values.pop_front();
        return v;
    }
};

std::string SkillJson(int type, bool shadowBan = false, int banLevel = 0) {
    return "{\"SkillType\":" + std::to_string(type) + ",\"UseShadowBand\":" + (shadowBan ? "true" : "false") +
           ",\"LevelForShadowBan\":" + std::to_string(banLevel) +
           R"(,"_upgradeTypes":[0],"BaseFloatUpgrades":[{"UpgradeType":0,"Value":100}],)"
           R"("Upgrades":[{"UpgradeTypes":[0],"UpgradeFloatContainers":[{"UpgradeType":0,"Value":10}]}]})";
}

class SkillChooserTest : public ::testing::Test {
protected:
    SkillChooserTest() {
        assets.CopyShipped("PlayerVariants/Behaviour/Comparator");
        // The saved record wants a hero to choose.
        assets.CopyShipped("PlayerVariants/Behaviour/Base Player Stats");
        assets.Write("PlayerVariants/Behaviour/Player Variants Order", R"({"PlayerVariants":["PlayerVariants/Hero"]})");
        assets.Write("PlayerVariants/Hero", R"({"Price":{"IsDefault":true},"UniqueId":"hero"})");
        for (const char* a : {"A1", "A3"}) assets.Write(std::string("Skills/") + a, SkillJson(0));
        // A2 is thinned out once owned past level 5.
        assets.Write("Skills/A2", SkillJson(0, true, 5));
        for (const char* p : {"P1", "P2", "P3"}) assets.Write(std::string("Skills/") + p, SkillJson(1));
        // Owned from elsewhere (a start skill), never in a pool.
        assets.Write("Skills/X", SkillJson(0));
        assets.Write("Skills/SkillsForLevel/Tutorial",
                     R"({"SkillsForLevels":[{"Level":1,"Skills":["Skills/A1","Skills/P1","Skills/P2"]}]})");
        assets.Write("Skills/SkillsForLevel/Standart",
                     R"({"SkillsForLevels":[
                         {"Level":1,"Skills":["Skills/A1","Skills/A2","Skills/P1","Skills/P2","Skills/P3"]},
                         {"Level":5,"Skills":["Skills/A3","Skills/A1","Skills/P3"]}]})");
        progress = std::make_unique<Infrastructure::Services::PersistentProgressService>();
        chooser = std::make_unique<SkillChooser>(*progress, stats);
        chooser->SetRandomSource(&random);
        variant.ActiveSkillSlots = 4;
        variant.PassiveSkillSlots = 4;
        chooser->SetPlayerVariant(variant);
        Runs(2);
    }

    const SkillData* S(const char* name) { return &rt.resources().Load<SkillData>(std::string("Skills/") + name); }
    void Runs(int played) { progress->Progress().GameStats.PlayedLevelsCount = played; }
    void Level(int level) { stats.ExperienceStats.RealLevel = level; }
    // Owns the skill at the level.
    void Own(const char* name, int level = 1) {
        auto& skill = engine::CreateObject(name).AddComponent<HeldSkill>();
        skill.Level = level;
        owned.emplace_back(S(name), engine::Handle<Skills::Skill>(&skill));
    }
    std::vector<std::string> Offer() {
        std::vector<std::string> names;
        for (const SkillData* skill : chooser->GetSkills(owned))
            for (const char* n : {"A1", "A2", "A3", "P1", "P2", "P3", "X"})
                if (skill == S(n)) names.push_back(n);
        return names;
    }

    TestSupport::AssetFixture assets;
    engine::Runtime rt{assets.Options()};
    Infrastructure::Services::InGameStats::InGameStatsService stats;
    std::unique_ptr<Infrastructure::Services::PersistentProgressService> progress;
    std::unique_ptr<SkillChooser> chooser;
    Infrastructure::StaticData::PlayerVariant variant;
    ScriptedRandom random;
    SkillChooser::SkillsInUse owned;
};

using Names = std::vector<std::string>;

TEST_F(SkillChooserTest, AFirstRunDrawsFromTheTutorialPoolsAndLaterRunsFromTheStandardOnes) {
    struct Row {
        int played;
        Names offer;
    };
    // Nothing owned at level 1: a new active, a new passive, then the first other pool skill.
    for (const Row& row : {Row{0, {"A1", "P1", "P2"}}, Row{1, {"A1", "P1", "P2"}}, Row{2, {"A1", "P1", "A2"}},
                           Row{7, {"A1", "P1", "A2"}}}) {
        Runs(row.played);
        EXPECT_EQ(Offer(), row.offer) << "played " << row.played;
    }
}

TEST_F(SkillChooserTest, ThePoolFollowsTheLevelOfThePickBeingMade) {
    Level(4);
    EXPECT_EQ(Offer(), (Names{"A1", "P1", "A2"}));
    Level(5);
    EXPECT_EQ(Offer(), (Names{"A3", "P3", "A1"}));
}

TEST_F(SkillChooserTest, OddLevelsPutOwnedSkillsFirstAndEvenLevelsNewOnes) {
    Own("A2");
    Own("P3");
    struct Row {
        int level;
        Names offer;
    };
    for (const Row& row : {Row{1, {"A2", "P3", "A1"}}, Row{2, {"A1", "P1", "A2"}}, Row{3, {"A2", "P3", "A1"}},
                           Row{4, {"A1", "P1", "A2"}}}) {
        Level(row.level);
        EXPECT_EQ(Offer(), row.offer) << "level " << row.level;
    }
}

TEST_F(SkillChooserTest, AnOwnedSkillOutsideThePoolIsStillOfferedInItsTypeList) {
    Own("X");
    Level(1);
    EXPECT_EQ(Offer(), (Names{"X", "P1", "A1"}));
}

TEST_F(SkillChooserTest, FullSlotsAllowOnlyOwnedSkillsOfThatType) {
    variant.ActiveSkillSlots = 1;
    Own("A1");
    Level(2);  // even: new actives would come first
    EXPECT_EQ(Offer(), (Names{"A1", "P1", "P2"}));

    variant.PassiveSkillSlots = 1;
    Own("P2");
    // No new skill fits any more and the pool holds only two owned ones: two cards.
    EXPECT_EQ(Offer(), (Names{"A1", "P2"}));
}

TEST_F(SkillChooserTest, WithNoSlotAndNothingOwnedTheOfferIsEmpty) {
    variant.ActiveSkillSlots = 0;
    variant.PassiveSkillSlots = 0;
    EXPECT_EQ(Offer(), Names{});
}

TEST_F(SkillChooserTest, TheShadowBanSparesAnOwnedSkillUpToItsMark) {
    Own("A2", 5);
    Level(1);
    EXPECT_EQ(Offer(), (Names{"A2", "P1", "A1"}));
    EXPECT_EQ(random.drawn, 0) << "no roll for a skill at its mark";
}

TEST_F(SkillChooserTest, PastItsMarkEachOccurrenceStaysWithChanceOneOverTwoPlusTheExcess) {
    variant.ActiveSkillSlots = 1;  // no new active fits: the active pick is A2 or nothing active
    Own("A2", 6);                  // one level past its mark: kept when the roll is at most 1/3
    Level(1);
    struct Row {
        std::deque<float> rolls;
        Names offer;
    };
    // The active list holds A2 twice (owned, then among the pool's rest), the passive list once.
    for (const Row& row : {Row{{0.3f, 0.3f}, {"A2", "P1", "P2"}},
                           Row{{0.34f, 0.3f}, {"A2", "P1", "P2"}},
                           // Both thinned out: the active pick is a skill of another type, and the
                           // whole-pool list, which is never thinned, still offers A2.
                           Row{{0.34f, 0.34f}, {"P1", "P2", "A2"}}}) {
        random.values = row.rolls;
        random.drawn = 0;
        EXPECT_EQ(Offer(), row.offer) << row.rolls[0] << ", " << row.rolls[1];
        EXPECT_EQ(random.drawn, 3) << "one roll per occurrence in the two type lists";
    }
}

TEST_F(SkillChooserTest, WhenTheBanLeavesAListNothingItFallsBackPastTheBan) {
    variant.ActiveSkillSlots = 1;
    variant.PassiveSkillSlots = 0;
    Own("A2", 9);
    random.values = {1.f, 1.f, 1.f, 1.f};  // every occurrence thinned out
    Level(1);
    EXPECT_EQ(Offer(), (Names{"A2"}));
}

TEST_F(SkillChooserTest, ATrophySkillAboveTheCollectedMarkIsLockedAndAtItOpen) {
    chooser->SetTrophySkills({{S("A1"), 300}});
    struct Row {
        float collected;
        Names offer;
    };
    for (const Row& row : {Row{299.5f, {"A2", "P1", "P2"}}, Row{300.f, {"A1", "P1", "A2"}}}) {
        progress->Progress().TrophyRoadProgress.CollectedProgress = row.collected;
        EXPECT_EQ(Offer(), row.offer) << row.collected;
    }
}

TEST_F(SkillChooserTest, WithoutAHeroVariantNothingIsOffered) {
    SkillChooser fresh(*progress, stats);
    EXPECT_THROW(fresh.GetSkills(owned), std::logic_error);
}

TEST_F(SkillChooserTest, TheEngineRandomSourceDrawsThreeDistinctSkillsInAnyOrder) {
    chooser->SetRandomSource(nullptr);
    std::vector<Names> seen;
    for (int i = 0; i < 40; ++i) {
        Names offer = Offer();
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_NE(offer[0], offer[1]);
        EXPECT_NE(offer[1], offer[2]);
        EXPECT_NE(offer[0], offer[2]);
        if (std::find(seen.begin(), seen.end(), offer) == seen.end()) seen.push_back(offer);
    }
    EXPECT_GT(seen.size(), 3u) << "the cards come in random order";
}

}  // namespace
