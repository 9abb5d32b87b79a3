// The trophy road's data: the endless coins and their tiers, the window around a place on the
// road with its continuation, the windows laid end to end, the heroes and skills it holds back,
// and the authored data refused at load.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "game/Scripts/Infrastructure/AssetFixture.h"

#include "Scripts/Infrastructure/StaticData/TrophyRoad/TrophyConstructor.h"

namespace {

using Infrastructure::StaticData::TrophyConstructor;
using Infrastructure::StaticData::TrophyEntity;
using Infrastructure::StaticData::TrophyInfinityConstructor;
using Infrastructure::StaticData::TrophyType;

// Percentage, amount and tier of each entry.
struct Money {
    // The defaulted comparison lets whole lists be checked with one EXPECT_EQ, including their
    // order and length.
    int percentage, amount, tier;
    bool operator==(const Money&) const = default;
};
std::vector<Money> MoneyOf(const std::vector<TrophyEntity>& entities) {
    std::vector<Money> out;
    for (const TrophyEntity& e : entities) out.push_back({e.Percentage, e.Amount, e.MoneyTier});
    return out;
}
std::vector<int> Places(const std::vector<TrophyEntity>& entities) {
    std::vector<int> out;
    for (const TrophyEntity& e : entities) out.push_back(e.Percentage);
    return out;
}

// Leaves MoneyTier unset on purpose of the check: the tiers seen in the window tests come from the
// road's own calculation, not from the input.
TrophyEntity Coins(int percentage, int amount = 10) {
    TrophyEntity e;
    e.TrophyType = TrophyType::Money;
    e.Percentage = percentage;
    e.Amount = amount;
    return e;
}

// Three rewards per chapter lie 100/3 apart with the place cut to a whole number, so the 29th is
// at 966. The amount is taken from the cut place: 966 times 2 is 1932. Within a chapter the tiers
// run 0, 1, 2, with 1000 closing its chapter at tier 2. The reward at 933 lies before 950 and is
// skipped.
TEST(TrophyInfinity, TheWorkedExampleSkipsWhatLiesBeforeTheStartAndStopsPastTheTarget) {
    TrophyInfinityConstructor endless;
    endless.AmountPerLevel = 3;
    endless.PercentModificator = 2;
    EXPECT_EQ(MoneyOf(endless.Get(950, 1200)), (std::vector<Money>{{966, 1932, 1},
                                                                    {1000, 2000, 2},
                                                                    {1033, 2066, 0},
                                                                    {1066, 2132, 1},
                                                                    {1100, 2200, 2},
                                                                    {1133, 2266, 0},
                                                                    {1166, 2332, 1},
                                                                    {1200, 2400, 2}}));
    // A target of 1099 leaves out the reward at 1100, while a target of 1200 above still includes
    // the one at 1200.
    EXPECT_EQ(Places(endless.Get(950, 1099)), (std::vector<int>{966, 1000, 1033, 1066}));
}

// With two rewards per chapter the tiers are 0 and 2, so the closing reward keeps the top tier and
// the middle one is skipped; a lone reward gets 0. Amounts are place times 1.5, so 50 gives 75.
// The lists end at 300 although the target is 1000, so a single call need not reach its target.
TEST(TrophyInfinity, RewardsPerChapterSetThePlacesAndTiers) {
    struct Row {
        int perChapter;
        std::vector<Money> expected;
    };
    const Row rows[] = {
        {1, {{100, 150, 0}, {200, 300, 0}, {300, 450, 0}}},  // one at each chapter's end, tier 0
        {2, {{50, 75, 0}, {100, 150, 2}, {150, 225, 0}, {200, 300, 2}, {250, 375, 0}, {300, 450, 2}}},
        {0, {}},  // the road ends with its authored rewards
    };
    for (const Row& row : rows) {
        TrophyInfinityConstructor endless;
        endless.AmountPerLevel = row.perChapter;
        endless.PercentModificator = 1.5f;
        EXPECT_EQ(MoneyOf(endless.Get(0, 1000)), row.expected) << row.perChapter;
    }
}

// Endless coins fall on each multiple of 50 and are worth exactly their place. That makes them
// easy to tell from the authored coins, which are worth 10 by default.
struct TrophyWindow : ::testing::Test {
    TrophyConstructor road;
    TrophyWindow() {
        road.TrophyInfinityConstructor.AmountPerLevel = 2;
        road.TrophyInfinityConstructor.PercentModificator = 1;
    }
};

// A place divisible by 100 belongs to the chapter it closes, so 150 and 200 are that chapter's
// first and last and get tiers 0 and 2. In the next chapter 210 is first with 0, 290 is last with
// 2, and those between get 1.
TEST_F(TrophyWindow, CoinTiersCountTheAuthoredCoinsOfTheChapterAWholeChapterClosing) {
    // 150 and 200 share the chapter (100, 200]; 210 is alone in the next; 230 follows it.
    road.TrophyEntities = {Coins(150), Coins(200), Coins(210), Coins(220), Coins(230)};
    road.TrophyEntities.push_back(Coins(290));
    auto window = road.GetEntitiesForPercent(199);
    // The window reaches the last authored reward at 290, so endless coins follow it; cutting to
    // six keeps only the authored ones.
    window.resize(6);
    EXPECT_EQ(MoneyOf(window), (std::vector<Money>{{150, 10, 0}, {200, 10, 2}, {210, 10, 0}, {220, 10, 1},
                                                   {230, 10, 1}, {290, 10, 2}}));
    // 120 is both the first and the last coin of its chapter, and counting as the first wins.
    road.TrophyEntities = {Coins(120), Coins(500)};
    EXPECT_EQ(road.GetEntitiesForPercent(100).front().MoneyTier, 0) << "a lone coin reward is the chapter's first";
}

// The window runs from 50 behind the place to 200 ahead. At 100 that is 50 to 300 with both ends
// left out; at 99 it is 49 to 299, which lets 50 in and still leaves 300 out. The last reward at
// 450 is beyond both windows, so no endless coins are added.
TEST_F(TrophyWindow, TheWindowIsStrictOnBothSidesAndEndsWithoutEndlessCoinsBeforeTheLastReward) {
    road.TrophyEntities = {Coins(50), Coins(100), Coins(250), Coins(300), Coins(450)};
    EXPECT_EQ(Places(road.GetEntitiesForPercent(100)), (std::vector<int>{100, 250}));
    EXPECT_EQ(Places(road.GetEntitiesForPercent(99)), (std::vector<int>{50, 100, 250}));
}

// At 200 the window spans 150 to 400. The endless coins start at the last authored reward, so 250
// is listed twice: once with the authored 7 and once with the endless 250. Unlike authored
// rewards, an endless coin exactly on the far end, here 400, is included.
TEST_F(TrophyWindow, AWindowReachingTheLastRewardGoesOnWithEndlessCoinsFromIt) {
    road.TrophyEntities = {Coins(100), Coins(250, 7)};
    // None before 250; one falls on it.
    EXPECT_EQ(MoneyOf(road.GetEntitiesForPercent(200)),
              (std::vector<Money>{{250, 7, 0}, {250, 250, 0}, {300, 300, 2}, {350, 350, 0}, {400, 400, 2}}));
}

// Both authored rewards lie behind the window, so the endless coins start at its near edge, 950,
// instead of at the last reward.
TEST_F(TrophyWindow, FarBeyondTheAuthoredRoadOnlyEndlessCoinsFromFiftyBackToTwoHundredAhead) {
    road.TrophyEntities = {Coins(100), Coins(200)};
    EXPECT_EQ(Places(road.GetEntitiesForPercent(1000)), (std::vector<int>{950, 1000, 1050, 1100, 1150, 1200}));
}

// A single window from -30 ends at 170, already past the target of 100, so nothing needs to be
// joined. Reaching 900 takes several windows, and their joints must neither drop nor repeat a
// reward.
TEST_F(TrophyWindow, WindowsLaidEndToEndListEveryRewardOnceUpToTheTarget) {
    road.TrophyEntities = {Coins(10), Coins(150), Coins(300), Coins(520), Coins(700)};
    EXPECT_EQ(Places(road.GetEntitiesUpTo(-30, 100)), Places(road.GetEntitiesForPercent(-30)))
        << "within one window it is that window";
    const std::vector<int> places = Places(road.GetEntitiesUpTo(-30, 900));
    EXPECT_EQ(std::vector<int>(places.begin(), places.begin() + 5), (std::vector<int>{10, 150, 300, 520, 700}));
    // 700 is both the last authored reward and a multiple of 50, where an endless coin could land
    // too; the strict comparison allows that place only once.
    for (size_t i = 1; i < places.size(); ++i) EXPECT_LT(places[i - 1], places[i]) << "each once, in order";
    EXPECT_GE(places.back(), 900);
}

TEST(TrophyRoadData, TheShippedRoadUnlocksThePricedHeroesAndLocksSkillsUntilTheirMarks) {
    engine::Runtime runtime;
    const auto& road = runtime.resources().Load<TrophyConstructor>("TrophyRoad/Trophy Constructor");
    std::vector<std::string> heroes;
    for (const auto* variant : road.GetAllPersons(300)) heroes.push_back(variant->ResourcePath());
    EXPECT_EQ(heroes, (std::vector<std::string>{"PlayerVariants/Bruiser", "PlayerVariants/Scout", "PlayerVariants/Gunner"}));
    EXPECT_EQ(road.GetAllPersons(199).size(), 1u);
    std::vector<int> chapters(4, 0);
    // Subtracting 1 first puts a chapter's closing reward in that chapter: 100 gives index 0 and
    // 101 gives index 1. A reward beyond 400 would make at() throw and fail the test.
    for (const TrophyEntity& e : road.TrophyEntities) ++chapters.at(static_cast<size_t>((e.Percentage - 1) / 100));
    for (int c = 0; c < 3; ++c) EXPECT_GE(chapters[static_cast<size_t>(c)], 3) << "chapter " << c + 1;
    EXPECT_EQ(road.GetLockedSkills(0).size(), 5u) << "three skills and two buddies";
    EXPECT_EQ(road.GetLockedSkills(150).size(), 2u) << "a skill at exactly the mark is open";
    EXPECT_TRUE(road.GetLockedSkills(300).empty());
    // Two of the four buddies are on the road: the offer has two to take and one to tease.
    EXPECT_EQ(road.GetLockedBuddies(0).size(), 2u);
    // One buddy's mark is reached by 80 and the other's between 80 and 220.
    EXPECT_EQ(road.GetLockedBuddies(80).size(), 1u);
    EXPECT_TRUE(road.GetLockedBuddies(220).empty());
}

TEST(TrophyRoadData, BuddiesAreHeldBackUntilTheProgressReachedGetsToTheirMarks) {
    TestSupport::AssetFixture assets;
    // The shared end of each skill file, starting with a comma and closing the object, so that
    // only SkillType has to be written in front of it.
    const std::string skill = R"(,"_upgradeTypes":[0],"BaseFloatUpgrades":[{"UpgradeType":0,"Value":100}],)"
                              R"("Upgrades":[{"UpgradeTypes":[0],"UpgradeFloatContainers":[{"UpgradeType":0,"Value":10}]}]})";
    assets.CopyShipped("PlayerVariants/Behaviour/Comparator");
    assets.CopyShipped("PlayerVariants/Behaviour/Base Player Stats");
    assets.Write("Skills/Dog", R"({"SkillType":2)" + skill);
    assets.Write("Skills/Cat", R"({"SkillType":2)" + skill);
    assets.Write("Skills/Axe", R"({"SkillType":0)" + skill);
    assets.Write("Road", R"({"TrophyEntities":[{"TrophyType":1,"SkillData":"Skills/Dog","Percentage":100},
        {"TrophyType":1,"SkillData":"Skills/Axe","Percentage":200},{"TrophyType":1,"SkillData":"Skills/Cat","Percentage":300}]})");
    engine::Runtime runtime(assets.Options());
    const auto& road = runtime.resources().Load<TrophyConstructor>("Road");
    // The lists hold pointers, so the comparison relies on the runtime handing out the same object
    // for a path that the road already refers to.
    const auto* cat = &runtime.resources().Load<Infrastructure::StaticData::SkillData>("Skills/Cat");
    const auto* dog = &runtime.resources().Load<Infrastructure::StaticData::SkillData>("Skills/Dog");
    // The result follows the road, dog at 100 before cat at 300, whatever order the skills are
    // loaded in.
    EXPECT_EQ(road.GetLockedBuddies(0), (std::vector<const Infrastructure::StaticData::SkillData*>{dog, cat}));
    EXPECT_EQ(road.GetLockedBuddies(250), (std::vector<const Infrastructure::StaticData::SkillData*>{cat}))
        << "the axe is no buddy; the dog at 100 is reached";
    EXPECT_TRUE(road.GetLockedBuddies(300).empty()) << "a mark equal to the progress is reached";
}

// A road's JSON and the path of the field its load error must mention.
struct BadRoad {
    const char* json;
    const char* field;
};

// The first three rows break the order of places: 40 comes after 90, 340 after 90 leaves whole
// chapters without a reward, and 170 as the first reward leaves the first chapter empty. The
// others lack what their type needs: a hero, a skill, an amount above zero, or a known type.
TEST(TrophyRoadData, RoadsThatWouldLoseOrMisplaceRewardsAreRefusedAtLoad) {
    const BadRoad rows[] = {
        {R"({"TrophyEntities":[{"TrophyType":3,"Amount":5,"Percentage":90},{"TrophyType":3,"Amount":5,"Percentage":40}]})",
         "TrophyEntities[1].Percentage"},
        {R"({"TrophyEntities":[{"TrophyType":3,"Amount":5,"Percentage":90},{"TrophyType":3,"Amount":5,"Percentage":340}]})",
         "TrophyEntities[1].Percentage"},
        {R"({"TrophyEntities":[{"TrophyType":3,"Amount":5,"Percentage":170}]})", "TrophyEntities[0].Percentage"},
        {R"({"TrophyEntities":[{"TrophyType":0,"Percentage":10}]})", "TrophyEntities[0].PlayerVariant"},
        {R"({"TrophyEntities":[{"TrophyType":1,"Percentage":10}]})", "TrophyEntities[0].SkillData"},
        {R"({"TrophyEntities":[{"TrophyType":3,"Amount":0,"Percentage":10}]})", "TrophyEntities[0].Amount"},
        {R"({"TrophyEntities":[{"TrophyType":7,"Percentage":10}]})", "TrophyEntities[0].TrophyType"},
    };
    for (const BadRoad& row : rows) {
        // A new fixture and runtime for each row keep a road from an earlier row out of the next
        // check.
        TestSupport::AssetFixture assets;
        assets.Write("Road", row.json);
        engine::Runtime runtime(assets.Options());
        const std::string error = TestSupport::LoadErrorOf<TrophyConstructor>(runtime, "Road");
        EXPECT_NE(error.find(row.field), std::string::npos) << row.json << "\n" << error;
    }
}

}  // namespace
