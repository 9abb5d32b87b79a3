// The revive offer in the running game: the real-time count, the video that revives, the count
// frozen while a video plays, the substitute interstitial, declining, running out, no video.
#include "Scripts/Infrastructure/Services/UI/Revive/ReviveService.h"

#include <gtest/gtest.h>

#include "engine/ui/Ui.h"
#include "Scripts/AdHelper.h"
#include "game/Scripts/EndOfRunWorld.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"

namespace GameLoopTests {
namespace {

using Infrastructure::StateMachine::States::GameState;
using Infrastructure::StateMachine::States::LooseState;

// Plays the revive offer in a running game, from the fall to a revive or a lost run. Setting the
// hit points to 0 opens the offer and stops game time, so the count runs on real time and the
// tests measure it on that clock. Each test sets up the ad simulation before the click or call
// that shows an ad, since that decides how the show ends. A revive keeps GameState active, while
// declining or running out leads to LooseState.
struct ReviveOffer : EndOfRunWorld {
  void SetUp() override {
    Open();
    StartRun();
  }
  // Gives an empty string when the text object is not found, so a missing counter fails the
  // comparison instead of crashing the test.
  std::string Count() {
    engine::SceneObject* text = engine::ui::FindByPath("ReviveScrean/Counter/Text");
    return text ? text->GetComponent<engine::ui::Label>()->text() : "";
  }
  float Fill() { return engine::ui::FindByPath("ReviveScrean/Counter")->GetComponent<engine::ui::Image>()->fillAmount(); }
  // The object and its canvas can each be off, and either one is enough to hide the offer.
  bool OfferShown() { return Shown("ReviveScrean") && engine::ui::FindByPath("ReviveScrean")->GetComponent<engine::ui::Canvas>()->enabled(); }
  void Fall() { Hp() = 0.f; }
  // Frames until the state changes or `seconds` pass; the real time it took.
  double SecondsUntilLoss(double seconds) {
    // Measured on real time because game time may stand still. The loop is bounded, so with no
    // loss the result is about the given limit, and a limit of 10 then fails a check for 6.
    const double start = rt.time().realTime;
    for (int i = 0; i < static_cast<int>(seconds / kDt) && !IsActive<LooseState>(); ++i) Frames(1);
    return rt.time().realTime - start;
  }
};

TEST_F(ReviveOffer, AFallOpensTheOfferPausedWithAFiveSecondCount) {
  Fall();
  EXPECT_TRUE(Revive().isOpen());
  EXPECT_TRUE(OfferShown());
  EXPECT_EQ(engine::Time::Scale(), 0.f);
  EXPECT_TRUE(IsActive<GameState>());
  EXPECT_EQ(Count(), "5");
  Seconds(0.9);
  EXPECT_EQ(Count(), "5") << "the opening second";
  Seconds(1.2);
  EXPECT_EQ(Count(), "3");
  // 0.9 + 1.2 = 2.1 s have passed, the first of them the opening second, so 5 - 1.1 = 3.9 s are
  // left. The label shows the whole seconds, 3, while the fill moves smoothly.
  EXPECT_NEAR(Fill(), 3.9f / 5.f, 0.05f);
}

TEST_F(ReviveOffer, RunningOutLosesTheRunOneFrameAfterZero) {
  Fall();
  const double took = SecondsUntilLoss(10);
  // One opening second plus the five counted ones.
  EXPECT_NEAR(took, 6.0, 0.1);
  EXPECT_TRUE(IsActive<LooseState>());
  EXPECT_EQ(engine::Time::Scale(), 1.f);
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(Count(), "0");
}

TEST_F(ReviveOffer, AWatchedVideoRevivesAtFullHealthWithTheBlastAndImmunity) {
  // Lowered before the fall, so that full health after the revive cannot be confused with getting
  // back the health from before it.
  Hp() = 10.f;
  Fall();
  sim.ScriptShow(sdk::AdFormat::Rewarded, sdk::ShowOutcome::Watch());
  // Half a second beyond the opening one leaves 4.5 s, so the label has moved on from 5 and the
  // reset checked below is a real change.
  Seconds(1.5);
  ASSERT_TRUE(Click("ReviveScrean/ReviveButton"));
  EXPECT_TRUE(Revive().isWatchingAd());
  Seconds(2);
  EXPECT_FALSE(Revive().isOpen());
  EXPECT_FALSE(OfferShown());
  EXPECT_EQ(Hp().Value(), Get<Infrastructure::Services::PlayerStatsService>()
                              .GetCurrentFloat(Infrastructure::StaticData::UpgradeType::Health)
                              .Value());
  EXPECT_GT(Hp().Value(), 10.f);
  EXPECT_EQ(Count(), "5") << "the display is reset for the next fall";
  ASSERT_NE(Hero(), nullptr);
  EXPECT_FALSE(Hero()->ShouldCollectDamage) << "immune after the revive";
  Seconds(1);
  EXPECT_EQ(engine::Time::Scale(), 0.f) << "the run waits for the player's touch";
  // The revive leaves time stopped; the joystick's press starts it, and a frame has to pass for
  // the press to be handled.
  rt.input().PressJoystick();
  Frames(1);
  rt.input().ReleaseJoystick();
  EXPECT_EQ(engine::Time::Scale(), 1.f);
  // Long enough for the whole count of 1 + 5 s, so one that was still running would have lost the
  // run by now.
  Seconds(6);
  EXPECT_TRUE(IsActive<GameState>()) << "the stopped count never loses the run";
  EXPECT_TRUE(Hero()->ShouldCollectDamage) << "the immunity is over";
}

TEST_F(ReviveOffer, AVideoClosedEarlyResumesTheCountWhereItStood) {
  Fall();
  sim.ScriptShow(sdk::AdFormat::Rewarded, sdk::ShowOutcome::CloseEarly());
  Seconds(2);
  ASSERT_TRUE(Click("ReviveScrean/ReviveButton"));
  // The count stands still while the video plays, then runs on from the 4 s that were left.
  int watchedFrames = 0;
  for (; Revive().isWatchingAd() && watchedFrames < 500; ++watchedFrames) Frames(1);
  // Makes sure the video really played for a while; otherwise the 4 s measured next would say
  // nothing about the frozen count.
  EXPECT_GT(watchedFrames, 10);
  const double took = SecondsUntilLoss(10);
  EXPECT_NEAR(took, 4.0, 0.1);
  EXPECT_TRUE(IsActive<LooseState>());
}

TEST_F(ReviveOffer, DecliningLosesAtOnceAndTheStoppedCountLosesNothingMore) {
  Fall();
  // 4.5 s are left at this point, so the 6 s waited below go past the moment the count would have
  // ended.
  Seconds(1.5);
  ASSERT_TRUE(Click("ReviveScrean/NoThanksButton"));
  EXPECT_TRUE(IsActive<LooseState>());
  EXPECT_EQ(engine::Time::Scale(), 1.f);
  EXPECT_FALSE(OfferShown());
  WaitForRank();
  Seconds(6);
  EXPECT_EQ(Stats().AttemptCount, 1) << "one loss, not a second one when the count would have run out";
  EXPECT_EQ(Saved().Progress().RankInfo.CurrentRank, 2511);
}

TEST_F(ReviveOffer, TwoFallsInOneFrameOpenOneOffer) {
  Fall();
  ASSERT_NE(Hero(), nullptr);
  // The hit points have already opened the offer. Neither a second Show nor another drop may
  // restart the count or lead to a second loss.
  Revive().Show(*Hero());
  Hp() = -5.f;
  const double took = SecondsUntilLoss(10);
  EXPECT_NEAR(took, 6.0, 0.1);
  WaitForRank();
  Seconds(7);
  EXPECT_EQ(Stats().AttemptCount, 1);
}

TEST_F(ReviveOffer, WithNoVideoTheRunIsLostAtOnce) {
  // Set before the loaded video is used up, so that no other one loads in its place.
  sim.simulation().rewarded.fillRate = 0;
  sim.ScriptShow(sdk::AdFormat::Rewarded, sdk::ShowOutcome::CloseEarly());
  ASSERT_TRUE(AdHelper::TryShowReward("test", nullptr, nullptr, nullptr));  // uses up the loaded video
  Seconds(2);
  ASSERT_FALSE(AdHelper::CanShowReward());
  // The fall has to happen in a running game, whatever scale the shown video left behind.
  engine::Time::SetScale(1.f);
  Fall();
  EXPECT_FALSE(Revive().isOpen());
  EXPECT_FALSE(OfferShown());
  EXPECT_TRUE(IsActive<LooseState>());
}

TEST_F(ReviveOffer, AnInterstitialInPlaceOfAMissingVideoRevivesAtOnceAndTheNextCountStillRunsOut) {
  Fall();
  // The first click uses up the loaded video and, closed early, leaves the offer open. With a fill
  // rate of 0 nothing replaces it, so the second click has only the interstitial to show.
  sim.simulation().rewarded.fillRate = 0;
  sim.ScriptShow(sdk::AdFormat::Rewarded, sdk::ShowOutcome::CloseEarly());
  ASSERT_TRUE(Click("ReviveScrean/ReviveButton"));
  Seconds(2);  // closed early; no video loads again
  ASSERT_TRUE(Revive().isOpen());
  ASSERT_FALSE(AdHelper::CanShowReward());
  ASSERT_TRUE(Click("ReviveScrean/ReviveButton"));
  EXPECT_FALSE(Revive().isOpen()) << "the substitute grants the revive inside the tap";
  EXPECT_FALSE(Revive().isWatchingAd());
  EXPECT_TRUE(IsActive<GameState>());

  // Videos must load again for the second half: a fall with none ready opens no offer and loses
  // the run at once.
  sim.simulation().rewarded.fillRate = 1;
  Seconds(5);  // the interstitial ends, the manager's retry loads a video
  ASSERT_TRUE(AdHelper::CanShowReward());
  engine::Time::SetScale(1.f);
  Seconds(3);  // past the revive immunity
  Fall();
  ASSERT_TRUE(Revive().isOpen());
  EXPECT_NEAR(SecondsUntilLoss(10), 6.0, 0.1) << "the count is not frozen by a stale watching flag";
  EXPECT_TRUE(IsActive<LooseState>());
}

}  // namespace
}  // namespace GameLoopTests
