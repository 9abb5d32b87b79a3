// The chest screen in a run: it stops the game and hides the health bar; opening deals three
// cards, or five after three skipped videos, from the held skills; a watched video raises each
// dealt skill a level, a refusal scatters crystals; the blast goes off on every answer; one
// answer counts per showing; the run resumes on the joystick's press.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/Scripts/Infrastructure/Services/UI/RunScreensWorld.h"
#include "game/Tarnwick/AdsWorld.h"

#include "Scripts/Collectables/ExperienceCollectable.h"
#include "Scripts/Infrastructure/Factories/PlayerFactory.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestPlate.h"
#include "Scripts/Infrastructure/Services/UI/Chest/ChestScreenService.h"
#include "Scripts/Infrastructure/Services/UI/Chest/CollectYourCrystalsUI.h"
#include "Scripts/Player/LevelUpExplosion.h"
#include "Scripts/Skills/Passive/SecondChance/SecondChanceSphere.h"

namespace RunScreenTests {
namespace {

using S::Chest::ChestScreenService;

// The buttons are found by these paths, so the spelling has to match the names of the objects in
// the scene.
constexpr const char* kOpen = "ChestScreanPrefab/Open/OpenButton";
constexpr const char* kTake = "ChestScreanPrefab/Choice/TakeButton";
constexpr const char* kNoThanks = "ChestScreanPrefab/Choice/NoThanksButton";

// Every test starts in a run with videos ready, two known skills held and the health bar up.
struct ChestScreen : RunScreensWorld {
    sdk::Mediation sim{rt, adstest::QuickSimulation()};
    sdk::ConnectivityCheck connectivity{rt.mainThread()};
    sdk::DeviceInfo device;
    std::vector<std::string> started;

    void SetUp() override {
        RunScreensWorld::SetUp();
        auto& ads = adstest::PlaceManager(sim, device, connectivity);
        ads.OnAdStarted.Subscribe([this](const Pelmark::AdInfo& i) { started.push_back(i.Placement); });
        Frames(5);
        ASSERT_TRUE(Pelmark::AdsManager::Ready());
        Pelmark::AdsManager::CancelAllAds(true, true);  // as the loader does: no interstitial of its own accord
        StartRun("PlayerVariants/Ranger");  // the shotgun
        // Gives the deal a skill to draw on besides the starting weapon.
        Holder().AddSkill(&Skill("Skills/Passive/DamageBoost"));
        Seconds(1.1);  // the health bar is up
        ASSERT_TRUE(Bar().isShown());
    }
    ChestScreenService& Chest() { return Get<ChestScreenService>(); }
    // Returns a reference, so a test can set the number of skipped videos before a chest is
    // opened.
    int& SkippedAds() { return Get<S::PersistentProgressService>().Progress().GameAds.SkippedAds; }
    // Lists the skills on the visible plates in plate order. A skill on two plates appears twice,
    // which the level count relies on.
    std::vector<const SkillData*> Dealt() {
        std::vector<const SkillData*> dealt;
        for (const auto& plate : Chest().chestPlates())
            if (plate->object().activeInHierarchy()) dealt.push_back(plate->SkillData);
        return dealt;
    }
    // Takes a copy of the levels, so that a later call can be compared with it.
    std::map<const SkillData*, int> Levels() {
        std::map<const SkillData*, int> levels;
        for (const auto& [data, skill] : Holder().ActiveSkills()) levels[data] = skill->Level.Value();
        return levels;
    }
    std::vector<Collectables::ExperienceCollectable*> Crystals() {
        std::vector<Collectables::ExperienceCollectable*> all;
        rt.scene().FindAll(all);
        return all;
    }
    Skills::Passive::SecondChanceSphere* Blast() {
        return Get<Infrastructure::Factories::PlayerFactory>().LevelUpExplosion->sphere();
    }
    // Lets one frame pass between showing the screen and pressing its button. On return the cards
    // are already dealt, though their roll is still running.
    void OpenChest() {
        Chest().Show();
        Frames(1);
        ASSERT_TRUE(engine::ui::ClickByPath(kOpen));
    }
};

TEST_F(ChestScreen, ShowingStopsTheGameHidesTheHealthBarAndOffersOnlyTheOpenButton) {
    Chest().Show();
    EXPECT_TRUE(Chest().isShown());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
    EXPECT_FALSE(Bar().isShown());
    // No plate is visible until the chest is opened.
    EXPECT_TRUE(Dealt().empty());
    Frames(1);
    EXPECT_FALSE(engine::ui::ClickByPath(kTake)) << "no offer before the cards are dealt";
    EXPECT_FALSE(engine::ui::ClickByPath(kNoThanks));
    EXPECT_TRUE(engine::ui::ClickByPath(kOpen));
    EXPECT_FALSE(engine::ui::ClickByPath(kOpen)) << "dealt once";
}

// Runs both deals in one test, one after the other in the same run, so it also shows that a second
// chest works after a resume.
TEST_F(ChestScreen, ThreeCardsOrFiveAfterThreeSkippedVideosEachAHeldSkillAndAWatchedVideoLevelsEveryCard) {
    struct Case {
        int skipped;
        size_t cards;
        const char* placement;
    };
    // Two skipped videos are still below the threshold and three reach it. The placement reported
    // to the ads changes together with the number of cards.
    for (const Case& c : {Case{2, 3, "chest_xx3"}, Case{3, 5, "chest_xx5"}}) {
        SkippedAds() = c.skipped;
        OpenChest();
        const auto dealt = Dealt();
        ASSERT_EQ(dealt.size(), c.cards) << c.skipped;
        // Works out the levels before the video. For example, a skill at level 1 that lies on two
        // of the cards is expected at level 3.
        std::map<const SkillData*, int> expected = Levels();
        for (const SkillData* skill : dealt) {
            ASSERT_TRUE(expected.count(skill)) << "only held skills are dealt";
            ++expected[skill];  // a skill on several cards gains a level for each
        }
        Seconds(1.5);  // the roll ends on the dealt cards
        // The roll is for show: the skills dealt at opening are the ones it stops on.
        EXPECT_EQ(Dealt(), dealt);
        // The list gathers placements over the whole test, so the one from the previous pass is
        // cleared before the comparison.
        started.clear();
        ASSERT_TRUE(engine::ui::ClickByPath(kTake));
        EXPECT_EQ(started, (std::vector<std::string>{c.placement}));
        Seconds(2);  // the video plays out
        EXPECT_EQ(Levels(), expected) << c.skipped;
        // Watching the video clears the count, so the next chest would be back to three cards.
        EXPECT_EQ(SkippedAds(), 0);
        EXPECT_TRUE(TapToResume().isShown());
        EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
        // Time stays stopped after the reward until this press. It also readies the run for the
        // next pass of the loop.
        PressJoystick();
        EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f);
    }
}

TEST_F(ChestScreen, ARefusalScattersSixtyCrystalsWorthNearlyHalfALevelOnThreeRingsRoundTheHero) {
    OpenChest();
    const auto before = Crystals().size();
    // Read before the refusal, as the worth of the crystals is measured against the level being
    // filled at that moment.
    const float target = Get<S::InGameStats::InGameStatsService>().ExperienceStats.TargetExperience;
    ASSERT_TRUE(engine::ui::ClickByPath(kNoThanks));
    const auto crystals = Crystals();
    ASSERT_EQ(crystals.size(), before + 60);
    float worth = 0.f;
    std::map<int, int> byRing;
    const engine::Vec3 hero = Hero().position();
    for (auto* crystal : crystals) {
        const engine::Vec3 at = crystal->transform().position();
        // Distance on the ground plane; height is left out, so a crystal may lie above or below
        // the hero's position.
        const float distance = glm::length(engine::Vec2(at.x - hero.x, at.z - hero.z));
        const int ring = static_cast<int>(std::lround(distance));
        // Skips crystals that are not within 0.001 of a whole distance from 1 to 3, such as ones
        // that already lay in the scene.
        if (std::abs(distance - static_cast<float>(ring)) > 1e-3f || ring < 1 || ring > 3) continue;
        ++byRing[ring];
        worth += crystal->experienceAmount();
    }
    // Ten crystals for each unit of radius make 10 + 20 + 30 = 60, the number added above.
    // Together they are worth 0.48 of the target, which is 0.008 of it per crystal on average.
    EXPECT_EQ(byRing, (std::map<int, int>{{1, 10}, {2, 20}, {3, 30}}));
    EXPECT_NEAR(worth, 0.48f * target, 1e-3f * target);
    EXPECT_NE(rt.scene().FindFirst<S::Chest::CollectYourCrystalsUI>(), nullptr) << "the notice";
    EXPECT_NE(Blast(), nullptr) << "the hero's blast";
    EXPECT_TRUE(std::find(started.begin(), started.end(), "chest_xx3") == started.end()) << "no video";

    PressJoystick();
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.f);
    Frames(1);
    EXPECT_TRUE(Bar().isShown()) << "back once time runs";
    EXPECT_EQ(rt.scene().FindFirst<S::Chest::CollectYourCrystalsUI>(), nullptr) << "the notice goes with the pause";
    // The screen outlives the resume by its hiding time, so the check waits a little longer than
    // that.
    Seconds(ChestScreenService::CardsHideSeconds + 0.1);
    EXPECT_FALSE(Chest().isShown());
}

TEST_F(ChestScreen, OneAnswerCountsPerShowingWhateverIsPressedAfterIt) {
    OpenChest();
    ASSERT_TRUE(engine::ui::ClickByPath(kNoThanks));
    const auto levels = Levels();
    // Calls Collect directly with both answers, going past the buttons, so it is the service
    // itself that has to ignore them. Unchanged crystals and the same blast show that nothing was
    // repeated.
    auto answerAgain = [&](const char* when) {
        const auto crystals = Crystals().size();
        auto* blast = Blast();
        Chest().Collect(false);
        Chest().Collect(true);
        EXPECT_EQ(Crystals().size(), crystals) << when;
        EXPECT_EQ(Blast(), blast) << when << ": no second blast";
    };
    answerAgain("while the game waits for the touch");
    PressJoystick();
    answerAgain("after the resume, before the screen has gone");
    // Long enough for a video to play out, as in the test of the watched video, so a wrongly
    // accepted second answer would show up in the levels.
    Seconds(2);
    EXPECT_EQ(Levels(), levels);
    EXPECT_TRUE(std::find(started.begin(), started.end(), "chest_xx3") == started.end()) << "no video";

    OpenChest();  // the next chest answers again
    const auto crystals = Crystals().size();
    ASSERT_TRUE(engine::ui::ClickByPath(kNoThanks));
    // The block on further answers ends with the next showing, and a refusal pays its sixty
    // crystals again.
    EXPECT_EQ(Crystals().size(), crystals + 60);
}

TEST_F(ChestScreen, AVideoClosedEarlyLeavesTheScreenOpenAfterTheBlast) {
    OpenChest();
    // Scripted before the press, since the press starts the video.
    sim.ScriptShow(sdk::AdFormat::Rewarded, sdk::ShowOutcome::CloseEarly());
    const auto levels = Levels();
    ASSERT_TRUE(engine::ui::ClickByPath(kTake));
    // The blast goes off at the press, so it does not depend on whether the video earns the
    // reward.
    EXPECT_NE(Blast(), nullptr) << "before the outcome is known";
    Seconds(2);
    EXPECT_EQ(Levels(), levels);
    EXPECT_TRUE(Chest().isShown());
    // An unfinished video does not count as the answer: the game stays stopped, no resume is
    // offered and the refusal still works.
    EXPECT_FALSE(TapToResume().isShown());
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 0.f);
    ASSERT_TRUE(engine::ui::ClickByPath(kNoThanks)) << "another choice";
    EXPECT_TRUE(TapToResume().isShown());
}

}  // namespace
}  // namespace RunScreenTests
