// The offline reward on the game scene's start: when it shows, what it pays for the time away
// (the share counted twice), its texts, the close stamp and the save at once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/ui/Ui.h"

#include "game/Scripts/EndOfRunWorld.h"
#include "Scripts/Infrastructure/Services/SaveLoad/DataExtensions.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Screens/OfflineRewardScreen.h"

namespace GameLoopTests {
namespace {

using Infrastructure::Services::DataExtensions;
using Infrastructure::Services::DateTime;
using Infrastructure::Services::PersistentProgressService;
using Infrastructure::Services::PlayerProgress;
using Infrastructure::Services::TimeSpan;
using Screens::OfflineRewardScreen;
using std::chrono::hours;
using std::chrono::minutes;

struct OfflineReward : GameLoopWorld {
  // The game's clock reads this field through the lambda set in the constructor, so adding to it
  // moves the game's time at once and nothing depends on the real date. The lambda holds `this`,
  // which is why the destructor has to reset the clock before the fixture is gone.
  engine::WallClock::TimePoint now = engine::WallClock::TimePoint(std::chrono::seconds(1'750'000'000));

  OfflineReward() { engine::WallClock::Set([this] { return now; }); }
  ~OfflineReward() override { engine::WallClock::Reset(); }

  // A player who closed the game `away` ago with the offline income row at `incomeLevel`.
  void Return(TimeSpan away, int incomeLevel, int coins = 0) {
    {
      // This service is a temporary one, closed with its block before the scene opens. The game
      // gets the values through the save that it writes, so everything a test wants in the
      // progress must be set before SaveProgress().
      PersistentProgressService saved;
      saved.Progress().GameStats.LastGameClose = DateTime::Now() + (-away);
      saved.Progress().GameStats.Coins = coins;
      saved.Progress().PurchasedPlayerStats.OfflineBonusLevel = incomeLevel;
      saved.SaveProgress();
    }
    OpenDevelop();
  }
  OfflineRewardScreen& Screen() { return Get<OfflineRewardScreen>(); }
  int Coins() { return Get<PersistentProgressService>().Progress().GameStats.Coins.Value(); }
  // Reads the stored text instead of the live service, so it shows what a restart would find. A
  // save that cannot be read gives -1, which cannot be mistaken for an empty purse.
  int SavedCoins() {
    auto saved = DataExtensions::ToDeserialized<PlayerProgress>(rt.preferences().GetString("Progress"));
    return saved ? saved->GameStats.Coins.Value() : -1;
  }
  std::string Text(const char* path) {
    engine::SceneObject* object = engine::ui::FindByPath(std::string("OfflineRewardScrean/") + path);
    auto* label = object ? object->GetComponent<engine::ui::Label>() : nullptr;
    return label ? label->text() : "<none>";
  }
};

// The rows fit a share of time away / 180 minutes, held at 1, used once for the bonus and once
// more for the payment. At level 0 the full amount is 160: 90 minutes give 160 * 0.5 = 80, then 80
// * 0.5 = 40. Fractions are cut, not rounded: 16 minutes at level 2 give 240 * 16 / 180 = 21.3,
// shown as 21, and then 1.9, paid as 1.
struct IncomeCase {
  TimeSpan away;
  int incomeLevel;
  const char* timeText;
  int offlineBonus;
  int paid;  // also the amount shown for x1
};

struct OfflineIncome : OfflineReward, ::testing::WithParamInterface<IncomeCase> {};

TEST_P(OfflineIncome, PaysForTheTimeAwayWithTheShareCountedTwice) {
  const IncomeCase& c = GetParam();
  Return(c.away, c.incomeLevel, /*coins=*/100);
  OfflineRewardScreen& screen = Screen();
  ASSERT_TRUE(screen.isShown());
  EXPECT_FALSE(screen.isStamping()) << "the stamp waits for the player's answer";
  EXPECT_EQ(screen.offlineBonus(), c.offlineBonus);
  EXPECT_EQ(Text("Plate/TimeAway"), c.timeText);
  EXPECT_EQ(Text("Plate/Coins"), std::to_string(c.paid) + " <sprite=0>");
  // The multiplied texts start from the amount already cut to a whole number: for 16 minutes at
  // level 0 the screen offers 1, 3 and 7.
  EXPECT_EQ(Text("Take_x3/Label"), std::to_string(3 * c.paid) + " <sprite=0>");
  EXPECT_EQ(Text("Take_x7/Label"), std::to_string(7 * c.paid) + " <sprite=0>");

  Frames(2);
  ASSERT_TRUE(engine::ui::ClickByPath("OfflineRewardScrean/Take_x1"));
  // The 100 coins held before show that the payment is added to the purse and does not replace it.
  EXPECT_EQ(Coins(), 100 + c.paid);
  EXPECT_EQ(SavedCoins(), 100 + c.paid) << "saved at once";
  EXPECT_FALSE(screen.isShown());
  EXPECT_TRUE(screen.isStamping());
}

// Thirty hours pay the full amount although the text reads "06:00": the payment uses the whole
// time, while the text drops full days.
INSTANTIATE_TEST_SUITE_P(TimeAwayAndIncomeLevel, OfflineIncome,
                         ::testing::Values(IncomeCase{minutes(16), 0, "00:16", 14, 1},
                                           IncomeCase{minutes(16), 2, "00:16", 21, 1},
                                           IncomeCase{minutes(90), 0, "01:30", 80, 40},
                                           IncomeCase{minutes(90), 2, "01:30", 120, 60},
                                           IncomeCase{hours(30), 0, "06:00", 160, 160},
                                           IncomeCase{hours(30), 2, "06:00", 240, 240}),
                         [](const ::testing::TestParamInfo<IncomeCase>& info) {
                           // Test names must be unique, and the minutes alone repeat, so the level
                           // is part of the name, as in 1800MinutesAtLevel2.
                           return std::to_string(std::chrono::duration_cast<minutes>(info.param.away).count()) +
                                  "MinutesAtLevel" + std::to_string(info.param.incomeLevel);
                         });

TEST_F(OfflineReward, FifteenMinutesOrLessShowsNothingAndStampsAtOnce) {
  Return(minutes(14), 2);
  OfflineRewardScreen& screen = Screen();
  EXPECT_FALSE(screen.isShown());
  EXPECT_TRUE(screen.isStamping());
  EXPECT_EQ(OfflineRewardScreen::FormatTimeAway(screen.offlineTime()), "00:14");
  // The clock moves after the scene has started, so a stamp made once at the start would be 42
  // seconds behind and fail the check below.
  now += std::chrono::seconds(42);
  Frames(1);
  EXPECT_EQ(Get<PersistentProgressService>().Progress().GameStats.LastGameClose, DateTime::Now())
      << "every frame stamps the time";
}

TEST_F(OfflineReward, ARefusedVideoLeavesTheScreenOpenAndTheStampNotStarted) {
  Return(minutes(90), 0, /*coins=*/10);
  OfflineRewardScreen& screen = Screen();
  // Taken by value before the refused offer, to compare with the progress afterwards.
  const DateTime closed = Get<PersistentProgressService>().Progress().GameStats.LastGameClose;
  screen.TakeIncome(3);  // no video can be shown in this scene
  // Without this step a stamp made by mistake could carry an unchanged time and go unnoticed.
  now += std::chrono::seconds(5);
  Frames(2);
  EXPECT_TRUE(screen.isShown());
  EXPECT_FALSE(screen.isStamping());
  EXPECT_EQ(Coins(), 10);
  EXPECT_EQ(Get<PersistentProgressService>().Progress().GameStats.LastGameClose, closed);
}

// With videos to show, one multiplier button comes up, sized by the offers passed before.
struct OfflineRewardWithVideos : EndOfRunWorld {
  engine::WallClock::TimePoint now = engine::WallClock::TimePoint(std::chrono::seconds(1'750'000'000));

  OfflineRewardWithVideos() { engine::WallClock::Set([this] { return now; }); }
  ~OfflineRewardWithVideos() override { engine::WallClock::Reset(); }

  // The count of passed offers is saved before the scene opens, because it decides which
  // multiplier button the screen brings up: 0 gives x3 and 3 gives x5.
  void Return(TimeSpan away, int skippedAds) {
    {
      PersistentProgressService saved;
      saved.Progress().GameStats.LastGameClose = DateTime::Now() + (-away);
      saved.Progress().GameAds.SkippedAds = skippedAds;
      saved.SaveProgress();
    }
    Open();
    Frames(2);
  }
  // A button under a hidden parent counts as not shown, and so does one that is not found.
  bool Shown(const char* button) {
    engine::SceneObject* object = engine::ui::FindByPath(std::string("OfflineRewardScrean/") + button);
    return object && object->activeInHierarchy();
  }
  PersistentProgressService& Saved() { return Get<PersistentProgressService>(); }
};

TEST_F(OfflineRewardWithVideos, ThreePassedOffersBringTheFiveTimesButtonAndItsVideoPaysFiveTimes) {
  Return(minutes(90), /*skippedAds=*/3);
  EXPECT_FALSE(Shown("Take_x3"));
  EXPECT_TRUE(Shown("Take_x5"));
  EXPECT_FALSE(Shown("Take_x7"));
  // The outcome has to be scripted before the click, since the click is what asks for the video.
  sim.ScriptShow(sdk::AdFormat::Rewarded, sdk::ShowOutcome::Watch());
  ASSERT_TRUE(engine::ui::ClickByPath("OfflineRewardScrean/Take_x5"));
  // The reward comes with the end of the video, not with the click, so time has to run before the
  // checks.
  Seconds(2);
  EXPECT_FALSE(Get<OfflineRewardScreen>().isShown());
  EXPECT_EQ(Saved().Progress().GameStats.Coins.Value(), 5 * 40) << "90 minutes at income level 0 pay 40";
  EXPECT_EQ(Saved().Progress().GameAds.SkippedAds, 0) << "a used offer ends the run of passed ones";
}

TEST_F(OfflineRewardWithVideos, TakingThePlainAmountPassesTheOffer) {
  Return(minutes(90), /*skippedAds=*/0);
  EXPECT_TRUE(Shown("Take_x3"));
  ASSERT_TRUE(engine::ui::ClickByPath("OfflineRewardScrean/Take_x1"));
  EXPECT_EQ(Saved().Progress().GameStats.Coins.Value(), 40);
  // Declining the video raises the count from 0 to 1, the same count that selects the button on a
  // later return.
  EXPECT_EQ(Saved().Progress().GameAds.SkippedAds, 1);
}

TEST(OfflineRewardTimeText, ShowsHoursWithoutDaysAndMinutes) {
  // Seconds are cut, not rounded up to the next minute.
  EXPECT_EQ(OfflineRewardScreen::FormatTimeAway(minutes(59) + std::chrono::seconds(59)), "00:59");
  EXPECT_EQ(OfflineRewardScreen::FormatTimeAway(hours(23) + minutes(5)), "23:05");
  // Hours wrap at 24, so a whole day reads as zero and 30 hours read as 30 - 24 = 6.
  EXPECT_EQ(OfflineRewardScreen::FormatTimeAway(hours(24)), "00:00");
  EXPECT_EQ(OfflineRewardScreen::FormatTimeAway(hours(30)), "06:00");
}

}  // namespace
}  // namespace GameLoopTests
