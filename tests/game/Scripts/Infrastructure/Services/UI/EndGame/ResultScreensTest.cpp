// The end of a run through its real screens: the rank pop-up, the result screen with its plates
// and reward buttons, the coins paid, the saved record, rate-us, and back to the hero choice.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/QuitHandlers.h"
#include "engine/ui/Ui.h"
#include "Scripts/AdsManage/OpenUrl.h"
#include "game/Scripts/EndOfRunWorld.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Spaceship/SpaceshipService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/EndGameAdButtons.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/RateUsService.h"
#include "Korvane/Scripts/Analytics/EventAnalyticsClient.h"
#include "sdk/EventAnalytics.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/ResultPlates.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/WinState.h"

namespace GameLoopTests {
namespace {

using namespace Infrastructure::Services;
using EndGame::EndGameAdButtons;
using Infrastructure::StateMachine::States::LooseState;
using Infrastructure::StateMachine::States::PlayerChooseState;
using Infrastructure::StateMachine::States::WinState;

// The pay is the number of full hundreds of kills, at least five, times 1 + 0.6 × level, with the
// fraction cut off. For level 4 and 730 kills it is 7 × 3.4 = 23.8, so 23. For level 10 and 250
// kills the two hundreds are raised to five, giving 5 × 7 = 35.
TEST(ResultReward, KillsByTheHundredAtLeastFiveTimesTheLevelFactor) {
  struct Case {
    int level, kills, coins;
  };
  for (const Case& c : {Case{0, 0, 5}, Case{0, 599, 5}, Case{4, 730, 23}, Case{4, 599, 17}, Case{1, 1000, 16},
                        Case{10, 250, 35}, Case{3, 100000, 2800}}) {
    EXPECT_EQ(EndGameAdButtons::MoneyAmount(0.6f, c.level, c.kills), c.coins) << c.level << ", " << c.kills;
  }
  // The product here is about 1.2 × 10^15, far beyond an int, and has to stop at the largest value
  // instead of wrapping round.
  EXPECT_EQ(EndGameAdButtons::MoneyAmount(0.6f, 2000000000, 100000000), std::numeric_limits<int>::max());
  EXPECT_EQ(EndGameAdButtons::AmountText(23), "23  <sprite=0>");
}

// The score is the fraction in percent plus the second argument, held between 0 and 100: 0.5 and 3
// give 53, 0.95 and 9 would give 104 and are cut to 100, and -0.3 and 2 would give -28 and are
// raised to 0.
TEST(ResultPlatesText, TheScoreStaysWithinAHundredPercentAndTheTimeWrapsAtAnHour) {
  EXPECT_EQ(EndGame::FakeScorePlate::Score(0.f, 0), "0%");
  EXPECT_EQ(EndGame::FakeScorePlate::Score(0.5f, 3), "53%");
  // 12.5 rounds to 12 and not 13, because a half goes to the even number.
  EXPECT_EQ(EndGame::FakeScorePlate::Score(0.125f, 0), "12%") << "half-way to the even neighbour";
  EXPECT_EQ(EndGame::FakeScorePlate::Score(0.95f, 9), "100%");
  EXPECT_EQ(EndGame::FakeScorePlate::Score(1.f, 9), "100%");
  EXPECT_EQ(EndGame::FakeScorePlate::Score(-0.3f, 2), "0%");
  using std::chrono::seconds;
  EXPECT_EQ(EndGame::ResultTimePlate::Elapsed(seconds(0)), "00:00");
  EXPECT_EQ(EndGame::ResultTimePlate::Elapsed(seconds(75)), "01:15");
  // 3725 s is 1 h 2 min 5 s; the hour is dropped and the minutes start again from zero.
  EXPECT_EQ(EndGame::ResultTimePlate::Elapsed(seconds(3725)), "02:05");
}

TEST(RateUs, DueThreeDaysAfterTheLastPromptAndNeverAfterTheStorePage) {
  engine::Runtime rt;
  PersistentProgressService progress;
  engine::SceneObject& prompt = engine::CreateObject("RateUs");
  prompt.AddComponent<AdsManage::OpenUrl>();
  auto& rateUs = prompt.AddComponent<EndGame::RateUsService>();
  rateUs.Construct(progress);
  const DateTime now = DateTime::Now();
  // Takes fractions of a day, so the cases can lie just on either side of the three-day limit.
  const auto days = [](double d) {
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double, std::ratio<86400>>(d));
  };
  struct Case {
    DateTime last;
    bool due;
  };
  // The limit is inclusive: exactly three days is due and 2.9 is not. MinValue lies so far back
  // that the prompt is due at once, and MaxValue keeps it from ever becoming due.
  for (const Case& c : {Case{DateTime::MinValue(), true}, Case{now + -days(2.9), false}, Case{now + -days(3), true},
                        Case{now + -days(40), true}, Case{now, false}, Case{DateTime::MaxValue(), false}}) {
    progress.Progress().LastPopUpShowTime = c.last;
    EXPECT_EQ(rateUs.CanBeShown(now), c.due) << c.last.ToIso8601();
  }
  // Show records the time of the prompt from its own clock, which may be slightly later than
  // `now`. The extra 0.01 day below, about 14 minutes, leaves room for that.
  rateUs.Show();
  EXPECT_FALSE(rateUs.CanBeShown(now + days(2)));
  EXPECT_TRUE(rateUs.CanBeShown(now + days(3.01)));
  // Going to the store page stores MaxValue as the last time, which is why even 4000 days later
  // the prompt is not due.
  rateUs.OpenPlayMarket();
  EXPECT_EQ(progress.Progress().LastPopUpShowTime, DateTime::MaxValue());
  EXPECT_FALSE(rateUs.CanBeShown(now + days(4000)));
  EXPECT_EQ(rt.preferences().GetInt("Gave5Star"), 1);
  ASSERT_EQ(rt.app().openedUrls().size(), 1u);
  EXPECT_EQ(rt.app().openedUrls()[0], "https://play.google.com/store/apps/details?id=" + rt.app().identifier);
}

// Reports analytics events to a client of its own, so that the tests can read them back. The
// destructor detaches it while it still exists, since members are destroyed after the destructor's
// body has run.
struct EndOfRun : EndOfRunWorld {
  sdk::EventAnalytics analytics;

  EndOfRun() { Korvane::Scripts::Analytics::EventAnalyticsClient::Use(rt, &analytics); }
  ~EndOfRun() override { Korvane::Scripts::Analytics::EventAnalyticsClient::Use(rt, nullptr); }
  void SetUp() override { Open(); }
  // The "rate_result" of the last rate-us event, or -1 when none was reported.
  std::int64_t RateUsResult() const {
    // Goes from the newest record back, so an earlier answer does not hide a later one.
    for (auto r = analytics.records().rbegin(); r != analytics.records().rend(); ++r) {
      if (r->name != "rate_us") continue;
      for (const auto& [key, value] : r->params)
        if (key == "rate_result") return std::get<std::int64_t>(value);
    }
    return -1;
  }
  // A missing object gives a text that names the path, so the comparison fails with a readable
  // message instead of a null access.
  std::string Text(const std::string& path) {
    engine::SceneObject* object = engine::ui::FindByPath(path);
    return object ? object->GetComponent<engine::ui::Label>()->text() : "<missing " + path + ">";
  }
  // Parses what has been saved, not what is in memory, so a match proves that the save has already
  // happened.
  nlohmann::json Record() { return nlohmann::json::parse(rt.preferences().GetString("Progress")); }
  // Frames until the screen is up, at most `seconds`.
  bool UntilShown(const std::string& screen, double seconds) {
    // Stops at the first frame on which the screen is up. Tests can therefore check what holds at
    // that very moment.
    for (int i = 0; i < static_cast<int>(seconds / kDt) && !Shown(screen); ++i) Frames(1);
    return Shown(screen);
  }
  // Called after StartRun, so these values are the ones the result screen works from.
  void Prepare(int level, int kills, int levelCoins) {
    Stats().CurrentLevel = level;
    Get<InGameStats::InGameStatsService>().EnemyDeathCount = kills;
    Stats().LevelCoins = levelCoins;
  }
};

TEST_F(EndOfRun, AWinShowsTheShipTheRankThenTheScreenAndTheRecordIsSavedAtOnce) {
  StartRun();
  Prepare(4, 730, 40);
  // This key ends the run as a win; the tests below use O for a loss.
  Press(engine::Key::P);
  engine::SceneObject* ship = Get<Spaceship::SpaceshipService>().ship();
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(ship->activeSelf());
  const float start = ship->transform().position().y;
  // Looks 0.1 s before the delay has passed and again 0.1 s after it, which pins the rank pop-up
  // to the delay.
  Seconds(WinState::kRankDelay - 0.1);
  EXPECT_LT(ship->transform().position().y, start) << "descending";
  EXPECT_FALSE(Get<Rank::RankService>().IsShowing());
  Seconds(0.2);
  EXPECT_TRUE(Get<Rank::RankService>().IsShowing());
  EXPECT_FALSE(Shown("ResultWinScrean"));
  ASSERT_TRUE(UntilShown("ResultWinScrean", 5));
  // The frame the screen came up: the record already holds the win.
  EXPECT_EQ(Record()["GameStats"]["CurrentLevel"], 5);
  EXPECT_EQ(Record()["RankInfo"]["CurrentRank"], 1750);
  EXPECT_EQ(Text("ResultWinScrean/Plates/MoneyPlate/Value"), "40") << "the run's coins, read before the win banks them";
  EXPECT_EQ(Text("ResultWinScrean/Plates/KillsPlate/Value"), "730");
  // 730 kills at level 4 pay 7 × 3.4, cut to 23. Had the level already raised by the win been
  // used, the sum would be 7 × 4 = 28.
  EXPECT_EQ(Text("ResultWinScrean/AdButtons/ButtonX1/Label"), "23  <sprite=0>") << "the level before the win's +1";
  // Seven times the 23 already cut to a whole number. Multiplying 23.8 first would have given 166.
  EXPECT_EQ(Text("ResultWinScrean/AdButtons/ButtonX7/Label"), "161  <sprite=0>");
  EXPECT_EQ(Stats().Coins.Value(), 40);
  Seconds(1);
  EXPECT_TRUE(Shown("ResultWinScrean")) << "the screen waits for the player";

  ASSERT_TRUE(Click("ResultWinScrean/AdButtons/ButtonX1"));
  EXPECT_TRUE(IsActive<PlayerChooseState>());
  EXPECT_FALSE(Shown("ResultWinScrean"));
  EXPECT_FALSE(ship->activeSelf());
  // The 40 coins of the run were banked by the win, and the plain reward adds 23.
  EXPECT_EQ(Stats().Coins.Value(), 63);
  EXPECT_EQ(Record()["GameStats"]["Coins"]["Value"], 63) << "the reward is saved as it is paid";
  EXPECT_TRUE(Shown("RateUs")) << "the first plain take is followed by the prompt";
  // Showing the prompt reports no result yet; that comes with the player's answer.
  EXPECT_EQ(RateUsResult(), -1);
  ASSERT_TRUE(Click("RateUs/Panel/NotRateButton"));
  EXPECT_FALSE(Shown("RateUs"));
  EXPECT_EQ(RateUsResult(), EndGame::RateUsService::RatingDeclined) << "the answer goes to the analytics";
}

TEST_F(EndOfRun, AWatchedSevenfoldVideoPaysOnceThenResets) {
  StartRun();
  Prepare(0, 0, 0);
  // With six videos skipped the screen offers the sevenfold button in place of the threefold one
  // that a run without skips gets.
  Saved().Progress().GameAds.SkippedAds = 6;
  // A prompt dated now is not due again, which keeps rate-us out of this test.
  Saved().Progress().LastPopUpShowTime = DateTime::Now();
  Press(engine::Key::O);
  EXPECT_TRUE(IsActive<LooseState>());
  ASSERT_TRUE(UntilShown("ResultDeathScrean", 5));
  EXPECT_EQ(Stats().AttemptCount, 1);
  EXPECT_EQ(Record()["GameStats"]["AttemptCount"], 1);
  EXPECT_FALSE(Shown("ResultDeathScrean/AdButtons/ButtonX3"));
  ASSERT_TRUE(Shown("ResultDeathScrean/AdButtons/ButtonX7"));
  sim.ScriptShow(sdk::AdFormat::Rewarded, sdk::ShowOutcome::Watch());
  ASSERT_TRUE(Click("ResultDeathScrean/AdButtons/ButtonX7"));
  // The count is cleared at the press, before the video has ended and before any coins are paid.
  EXPECT_EQ(Saved().Progress().GameAds.SkippedAds, 0);
  EXPECT_TRUE(Shown("ResultDeathScrean")) << "until the video has been watched";
  Seconds(2);
  EXPECT_TRUE(IsActive<PlayerChooseState>());
  // No kills at level 0 pay the minimum of 5, and seven times that is 35.
  EXPECT_EQ(Stats().Coins.Value(), 35);
  // Waits on after the payment, to catch a reward paid a second time.
  Seconds(2);
  EXPECT_EQ(Stats().Coins.Value(), 35) << "paid once";
  EXPECT_FALSE(Shown("RateUs")) << "not due, and only after a plain take";
  EXPECT_EQ(Saved().Progress().GameAds.SkippedAds, 0);
}

TEST_F(EndOfRun, AVideoClosedEarlyPaysNothingAndTheScreenStays) {
  StartRun();
  Press(engine::Key::O);
  ASSERT_TRUE(UntilShown("ResultDeathScrean", 5));
  ASSERT_TRUE(Shown("ResultDeathScrean/AdButtons/ButtonX3"));
  sim.ScriptShow(sdk::AdFormat::Rewarded, sdk::ShowOutcome::CloseEarly());
  // Read once the screen is up, so that coins banked by the end of the run are not mistaken for a
  // reward.
  const int coins = Stats().Coins.Value();
  ASSERT_TRUE(Click("ResultDeathScrean/AdButtons/ButtonX3"));
  Seconds(3);
  // The run remains in its lost state, so the player can still choose another button.
  EXPECT_TRUE(IsActive<LooseState>());
  EXPECT_TRUE(Shown("ResultDeathScrean"));
  EXPECT_EQ(Stats().Coins.Value(), coins);
}

TEST_F(EndOfRun, AnOfferedMultiplierLetPassCountsAsSkipped) {
  StartRun();
  // Keeps the rate-us prompt from following the plain take below.
  Saved().Progress().LastPopUpShowTime = DateTime::Now();
  Press(engine::Key::O);
  ASSERT_TRUE(UntilShown("ResultDeathScrean", 5));
  ASSERT_TRUE(Click("ResultDeathScrean/AdButtons/ButtonX1"));
  // Taking the plain reward while a multiplier was on offer raises the count by one. These counts
  // decide which multiplier is offered later.
  EXPECT_EQ(Saved().Progress().GameAds.SkippedAds, 1);
  EXPECT_EQ(Stats().Coins.Value(), 5);
}

TEST_F(EndOfRun, QuittingSavesTheRecord) {
  // Both values are changed in memory alone, with no save in between, so the record can hold them
  // only if the quit handler wrote it.
  Stats().Coins = 1234;
  Saved().Progress().RankInfo.CurrentRank = 77;
  // Runs the quit handlers directly, so the test can look at the record afterwards.
  engine::QuitHandlers::Of(rt).Notify();
  EXPECT_EQ(Record()["GameStats"]["Coins"]["Value"], 1234);
  EXPECT_EQ(Record()["RankInfo"]["CurrentRank"], 77);
}

}  // namespace
}  // namespace GameLoopTests
