// The trophy road on the shipped start screen: hidden below 5 percent, playing forward from the
// collected point with a screen for every reward it passes (each paid once, also across a jump
// longer than the bar shows), the start button held while it plays, the old-save restore, what
// a save made while a screen is open keeps, and the skills it unlocks for the offers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Ui.h"
#include "game/Scripts/GameLoopWorld.h"
#include "game/Tarnwick/AdsWorld.h"

#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillChooser.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyMoneyReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPersonReward.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyPlate.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyRoadService.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophySkillReward.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Infrastructure/StaticData/PlayerVariants/PlayerVariant.h"

namespace TrophyRoadTests {
namespace {

namespace T = Infrastructure::Services::TrophyRoad;
using Infrastructure::Services::PersistentProgressService;
using Infrastructure::Services::TrophyRoadProgress;

// Tests write the two saved percentages, go through the reset so that the road is set up from
// them, and step frames until it rests. Results are read from the saved record and the services,
// not only from what the screens claim to have done.
struct Road : GameLoopTests::GameLoopWorld {
  void SetUp() override { OpenDevelop(); }

  PersistentProgressService& Saved() { return Get<PersistentProgressService>(); }
  TrophyRoadProgress& Trophies() { return Saved().Progress().TrophyRoadProgress; }
  int Bank() { return Saved().Progress().GameStats.Coins.Value(); }
  T::TrophyRoadService& Service() { return Get<T::TrophyRoadService>(); }
  // The purchase record is keyed by the variant's UniqueId, so the path is first resolved to its
  // asset. An id missing from the record and an id stored as false both count as not owned.
  bool Owned(const char* path) {
    const auto& id = rt.resources().Load<Infrastructure::StaticData::PlayerVariant>(path).UniqueId;
    const auto& owned = Saved().Progress().PurchasedVariants.PurchasedVariant;
    auto found = owned.find(id);
    return found != owned.end() && found->second;
  }
  engine::SceneObject& At(const std::string& path) {
    engine::SceneObject* object = engine::ui::FindByPath(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Both conditions are needed: nothing may block the click, and the canvas group must be at
  // exactly full alpha, so a button still fading in counts as held.
  bool StartUsable() {
    auto* button = At("StartScreen/TapToStart").GetComponent<engine::ui::Button>();
    const auto* group = At("StartScreen/TapToStart").GetComponent<engine::ui::CanvasGroup>();
    return engine::ui::ClickBlocker(*button).empty() && group->alpha() == 1.f;
  }

  // Back to the hero choice with this road, as after a run.
  void Visit(float progress, float collected) {
    // Both values go in before the reset, because the hero choice sets the road up from them on
    // entering.
    Trophies().Progress = progress;
    Trophies().CollectedProgress = collected;
    Machine().Enter<Infrastructure::StateMachine::States::ResetState>();
  }

  // Plays the road to its end, taking each screen as a player would with the first button;
  // the screens opened, as "<type> <percent>".
  std::vector<std::string> Play(int maxFrames = 5000) {
    std::vector<std::string> opened;
    // The frame limit turns a road that never rests into a failed check below instead of an
    // endless test.
    for (int i = 0; i < maxFrames && Service().isPlaying(); ++i) {
      Frames(1);
      if (Get<T::TrophyMoneyReward>().isShown()) {
        opened.push_back("money " + std::to_string(Get<T::TrophyMoneyReward>().TrophyEntity.Percentage));
        EXPECT_FALSE(StartUsable()) << "no run starts under a reward";
        // Game time stands still under a money screen. The chapter test checks that the scale is
        // back at 1 once the road has come to rest.
        EXPECT_EQ(engine::Time::Scale(), 0.f);
        EXPECT_TRUE(engine::ui::ClickByPath("RewardMoneyScrean/TakeX1"));
      }
      if (Get<T::TrophySkillReward>().isShown()) {
        opened.push_back("skill " + std::to_string(Get<T::TrophySkillReward>().TrophyEntity.Percentage));
        EXPECT_TRUE(engine::ui::ClickByPath("RewardSkillScrean/GetButton"));
      }
      if (Get<T::TrophyPersonReward>().isShown()) {
        opened.push_back("hero " + std::to_string(Get<T::TrophyPersonReward>().TrophyEntity.Percentage));
        EXPECT_TRUE(engine::ui::ClickByPath("RewardCharacterScrean/GetButton"));
      }
    }
    EXPECT_FALSE(Service().isPlaying()) << "the road came to rest";
    // A claim does not pay at once, so callers can compare Bank() right after Play() only because
    // of this wait. It also runs when no screen opened.
    Seconds(1.5);  // the last coins land
    return opened;
  }
};

TEST_F(Road, BelowFivePercentTheRoadIsHiddenAndTheStartButtonUsable) {
  Visit(4.9f, 0);
  EXPECT_FALSE(Service().isShown());
  EXPECT_FALSE(Service().isPlaying());
  EXPECT_TRUE(StartUsable());
  Seconds(3);
  // A hidden road must not move the collected point, so the 4.9 percent already earned stays
  // unplayed instead of being used up unseen.
  EXPECT_FLOAT_EQ(Trophies().CollectedProgress, 0.f);
}

TEST_F(Road, AtTheCollectedPointNothingMovesAndTheStartButtonReturns) {
  // With both values equal there is no stretch left to play, although 100 is itself a reward's
  // mark.
  Visit(100, 100);
  EXPECT_TRUE(Service().isShown());
  EXPECT_TRUE(Play().empty());
  EXPECT_FLOAT_EQ(Service().CurrentPercent(), 100.f);
  EXPECT_TRUE(StartUsable());
}

TEST_F(Road, PlayingOverAChapterOpensEachRewardInOrderAndPaysEachOnce) {
  Visit(100, 0);
  EXPECT_TRUE(Service().isShown());
  EXPECT_FALSE(StartUsable()) << "rewards wait to be played";
  // The slot at 50 opens no screen; the buddy at 80 shows on the skill screen.
  EXPECT_EQ(Play(), (std::vector<std::string>{"money 10", "skill 30", "money 70", "skill 80", "hero 100"}));
  // 40 coins come from the screen at 10 and 80 from the one at 70. The slot at 50 adds none.
  EXPECT_EQ(Bank(), 40 + 80);
  EXPECT_EQ(At("Money/Plate/Amount").GetComponent<engine::ui::Label>()->text(), "120") << "the coin count shows it";
  EXPECT_TRUE(Owned("PlayerVariants/Bruiser"));
  EXPECT_FALSE(Owned("PlayerVariants/Scout"));
  EXPECT_FLOAT_EQ(Trophies().CollectedProgress, 100.f);
  EXPECT_TRUE(StartUsable());
  EXPECT_EQ(engine::Time::Scale(), 1.f);
  // The list can hold empty entries, hence the null check, and plates past 100 are left out
  // because the road has not reached them.
  for (const auto& plate : Service().plates())
    if (plate && plate->TrophyPercentage() <= 100) {
      EXPECT_TRUE(plate->Collected) << plate->TrophyPercentage();
    }

  // The second visit starts from the collected point the first one left, 100 of 100, so no reward
  // lies between the two values.
  Visit(100, Trophies().CollectedProgress);
  EXPECT_TRUE(Play().empty()) << "nothing is paid twice";
  EXPECT_EQ(Bank(), 120);
}

TEST_F(Road, AJumpLongerThanTheBarShowsStillOpensEveryRewardPassed) {
  // The bar shows up to 170 past the collected point; 300 lies beyond it.
  Visit(300, 0);
  // From 0 the bar reaches 170, so the last six entries, from the hero at 200 on, lie outside what
  // it shows at the start. They must still open in ascending order.
  EXPECT_EQ(Play(), (std::vector<std::string>{"money 10", "skill 30", "money 70", "skill 80", "hero 100",
                                              "money 130", "skill 150", "money 170", "hero 200", "skill 220",
                                              "money 230", "skill 250", "money 290", "hero 300"}));
  // One amount for each of the six money screens (10, 70, 130, 170, 230 and 290), 850 in all. A
  // skipped or doubled payment would change the sum.
  EXPECT_EQ(Bank(), 40 + 80 + 120 + 160 + 200 + 250);
  for (const char* hero : {"PlayerVariants/Bruiser", "PlayerVariants/Scout", "PlayerVariants/Gunner"})
    EXPECT_TRUE(Owned(hero)) << hero;
  EXPECT_FLOAT_EQ(Trophies().CollectedProgress, 300.f);
}

TEST_F(Road, PastTheAuthoredRoadEndlessCoinsArePaid) {
  Visit(400, 300);
  // The stops lie about a third of a chapter apart, and each pays its own percentage in coins, 333
  // + 366 + 400 = 1099.
  EXPECT_EQ(Play(), (std::vector<std::string>{"money 333", "money 366", "money 400"}));
  EXPECT_EQ(Bank(), 333 + 366 + 400);
}

TEST_F(Road, ASaveWhileARewardIsOpenKeepsItForTheNextVisit) {
  Visit(100, 0);
  // Stepping single frames stops the test while the first screen is still open. Play() cannot be
  // used here, since it would take the reward at once.
  for (int i = 0; i < 500 && !Get<T::TrophyMoneyReward>().isShown(); ++i) Frames(1);
  ASSERT_TRUE(Get<T::TrophyMoneyReward>().isShown());
  // The point halts just short of the mark, between 9 and 10, while the screen is open. That gap
  // is what keeps the reward ahead of the player in a save made now.
  EXPECT_LT(Trophies().CollectedProgress, 10.f) << "the open reward is not yet collected";
  EXPECT_GT(Trophies().CollectedProgress, 9.f);
  // The game quits here; the next launch comes back to the hero choice with what was saved.
  Get<T::TrophyMoneyReward>().Claim(1);
  // No frame runs between the claim and the load, so the claimed coins are still on their way and
  // the loaded record holds neither them nor the mark.
  Saved().LoadProgress();
  EXPECT_EQ(Bank(), 0) << "the coins had not landed";
  EXPECT_LT(Trophies().CollectedProgress, 10.f);
  Visit(Trophies().Progress, Trophies().CollectedProgress);
  const auto opened = Play();
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.front(), "money 10");
}

TEST_F(Road, AnOldSaveWithLevelsButNoRoadGetsItsHeroesWithoutScreens) {
  Saved().Progress().GameStats.CurrentLevel = 3;
  Visit(0, 0);
  // Level 3 becomes 3 x 100 = 300 for both values. As they are equal, nothing is left to play, so
  // the heroes have to be granted by the restore itself.
  EXPECT_FLOAT_EQ(Trophies().Progress, 300.f);
  EXPECT_FLOAT_EQ(Trophies().CollectedProgress, 300.f);
  for (const char* hero : {"PlayerVariants/Bruiser", "PlayerVariants/Scout", "PlayerVariants/Gunner"})
    EXPECT_TRUE(Owned(hero)) << hero;
  EXPECT_TRUE(Play().empty());
}

TEST_F(Road, AFailedVideoPaysNothingAndLeavesTheScreenForTheSingleClaim) {
  Visit(10, 0);  // no advertisement manager in this scene: every video fails
  for (int i = 0; i < 500 && !Get<T::TrophyMoneyReward>().isShown(); ++i) Frames(1);
  auto& screen = Get<T::TrophyMoneyReward>();
  ASSERT_TRUE(screen.isShown());
  // The button shows the multiplied amount: the reward at 10 is worth 40, and 3 x 40 = 120.
  EXPECT_EQ(At("RewardMoneyScrean/WatchX3/Label").GetComponent<engine::ui::Label>()->text(), "120 <sprite=0>");
  EXPECT_TRUE(engine::ui::ClickByPath("RewardMoneyScrean/WatchX2"));
  Seconds(2);
  // The failed video must leave the screen open and uncollected, otherwise the single claim below
  // would find nothing to pay.
  EXPECT_TRUE(screen.isShown());
  EXPECT_FALSE(screen.Collected);
  EXPECT_EQ(Bank(), 0);
  EXPECT_TRUE(engine::ui::ClickByPath("RewardMoneyScrean/TakeX1"));
  Play();
  EXPECT_EQ(Bank(), 40);
}

TEST_F(Road, SkillsOnTheRoadAreOfferedOnlyOnceCollectedToTheirMark) {
  auto locked = [this] {
    std::vector<std::string> names;
    for (const auto* skill : Get<Infrastructure::Services::Skills::SkillChooser>().LockedSkills())
      names.push_back(skill->SkillName);
    std::sort(names.begin(), names.end());
    return names;
  };
  // The skill screens stand at 30, 80, 150, 220 and 250, which makes the five locked entries.
  EXPECT_EQ(locked().size(), 5u) << "three skills and the buddies at 80 and 220";
  Visit(150, 0);
  // The three buttons are tried on every frame and the results ignored, since a frame may have
  // none of the screens open. Here only reaching the end matters, not the order.
  for (int i = 0; i < 5000 && Service().isPlaying(); ++i) {
    Frames(1);
    for (const char* path : {"RewardMoneyScrean/TakeX1", "RewardSkillScrean/GetButton", "RewardCharacterScrean/GetButton"})
      engine::ui::ClickByPath(path);
  }
  EXPECT_EQ(locked().size(), 2u) << "the skills at 30, 80 and at exactly 150 are open";
  // Progress is 150 in both visits and only the collected point differs. Half a percent short of
  // the mark locks the skill at 150 again, so 150, 220 and 250 remain.
  Visit(150, 149.5f);
  EXPECT_EQ(locked().size(), 3u);
}

// A watched video triples the coins, paid once.
struct TrophyMoneyVideo : adstest::AdsWorld {};

TEST_F(TrophyMoneyVideo, TheTripleClaimWithAWatchedVideoPaysThreeTimesOnce) {
  engine::ui::RegisterUiComponents();
  Place();
  PersistentProgressService progress;
  // The screen comes from its template alone and gets a fresh record through Construct, so the
  // payment can be seen without a road around it.
  auto& screen = *engine::Resources::Shared().Instantiate("TrophyRoad/RewardMoneyScrean").GetComponent<T::TrophyMoneyReward>();
  screen.Construct(progress);
  Infrastructure::StaticData::TrophyEntity entity;
  entity.Amount = 150;
  entity.Percentage = 130;
  screen.Initialize(entity);
  screen.Claim(3);
  Seconds(2);
  EXPECT_TRUE(screen.Collected);
  EXPECT_FALSE(screen.isShown());
  // The claim multiplies the entity's amount: 3 x 150 = 450.
  EXPECT_EQ(progress.Progress().GameStats.Coins.Value(), 450);
  // Neither a repeated triple nor a single claim may add to a collected reward. The wait after
  // them gives late coins time to land, so a second payment would be seen.
  screen.Claim(3);
  screen.Claim(1);
  Seconds(2);
  EXPECT_EQ(progress.Progress().GameStats.Coins.Value(), 450);
  // The time scale is shared by the whole process, so it is put back for the tests that follow.
  engine::Time::SetScale(1.f);
}

}  // namespace
}  // namespace TrophyRoadTests
