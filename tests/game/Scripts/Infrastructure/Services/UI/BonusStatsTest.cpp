// The bonus-statistics panel on the shipped start screen: prices, purchases with coins or one
// video per showing, what is saved, the count of passed video offers, and the levels on the
// hero when a run starts.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "game/Scripts/GameLoopWorld.h"
#include "game/Tarnwick/AdsWorld.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusIncome.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStat.h"
#include "Scripts/Infrastructure/Services/UI/BonusStats/BonusStatsService.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Tarnwick/Pelmark/AdsManager.h"
#include "Tarnwick/Pelmark/MediationComp.h"

namespace BonusStatsTests {
namespace {

using Infrastructure::Services::PersistentProgressService;
using Infrastructure::Services::PlayerStatsService;
using Infrastructure::Services::BonusStats::BonusIncome;
using Infrastructure::Services::BonusStats::BonusStat;
using Infrastructure::Services::BonusStats::BonusStatsService;
using Infrastructure::StaticData::UpgradeType;
using Json = engine::Json;

// These strings serve both as the scene object names that Row matches and as path pieces under
// StartScreen/BonusStats/Cells, so they must equal the names in the shipped screen.
const char* const kRows[] = {"Attack", "Health", "Income"};

// The accessors return references to live state, so a test assigns coins, levels or counts
// straight into the running game. Writing through a reactive property can refresh the rows without
// a frame, which several tests rely on.
struct BonusPanel : GameLoopTests::GameLoopWorld {
  void SetUp() override { OpenDevelop(); }

  Infrastructure::Services::PlayerProgress& Progress() { return Get<PersistentProgressService>().Progress(); }
  rx::ReactiveProperty<int>& Coins() { return Progress().GameStats.Coins; }
  int& SkippedAds() { return Progress().GameAds.SkippedAds; }
  BonusStatsService& Panel() { return Get<BonusStatsService>(); }
  // A wrong name records a failure but does not stop the test: the first row is returned because a
  // reference has to refer to something. Later failures in the same test may then only be echoes
  // of this one.
  BonusStat& Row(const std::string& name) {
    for (const auto& row : Panel().bonusButtons())
      if (row && row->object().name() == name) return *row.get();
    ADD_FAILURE() << "no row " << name;
    return *Panel().bonusButtons().front().get();
  }
  rx::ReactiveProperty<int>& Level(const std::string& row) { return Row(row).UpgradeLevel(); }
  std::string Text(const std::string& path) {
    engine::SceneObject* object = engine::ui::FindByPath("StartScreen/BonusStats/Cells/" + path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<engine::ui::Label>()->text() : "";
  }
  // The tap goes through the UI by path, so a row that is hidden or blocked refuses it and the
  // result is false. A tap that lands may spend coins; Clickable answers the same question without
  // clicking.
  bool Tap(const std::string& row) { return engine::ui::ClickByPath("StartScreen/BonusStats/Cells/" + row + "/Button"); }
  bool Clickable(const std::string& row) { return engine::ui::ClickBlocker(*Row(row).button()).empty(); }

  // Back to the hero choice, as after a run; the panel shows itself anew.
  void Reenter() { Machine().Enter<Infrastructure::StateMachine::States::ResetState>(); }
  // A player who has played a level opens the hero choice with these coins.
  void OpenWith(int coins, int playedLevels = 1) {
    // Both values are written before Reenter because the panel decides whether to open while it is
    // being shown.
    Progress().GameStats.PlayedLevelsCount = playedLevels;
    Coins() = coins;
    Reenter();
    Frames(1);
  }
  // The assertion inside this helper ends only the helper, so after a missed tap the calling test
  // carries on with a recorded failure.
  void Start() { ASSERT_TRUE(engine::ui::ClickByPath("StartScreen/TapToStart")); }
  // Reads the saved text rather than the live progress, so it shows only what has really been
  // written to the preferences.
  Json Stored() { return Json::parse(rt.preferences().GetString(PersistentProgressService::ProgressKey)); }
};

TEST_F(BonusPanel, PricesRiseByTenFromTwentyFiveAndTheRowsShowThem) {
  for (const char* row : kRows)
    for (int level = 0; level <= 5; ++level) EXPECT_EQ(Row(row).GetCost(level), 25 + 10 * level) << row << level;

  // Level 3 gives 25 + 10 * 3 = 55 for the next level and 3 * 5 = 15 percent. No frame runs in
  // between, so the labels must follow the level property itself.
  Level("Attack") = 3;
  EXPECT_EQ(Text("Attack/Button/Buy/Price"), "55 <sprite=0>");
  EXPECT_EQ(Text("Attack/Button/NoMoneyCost"), "55 <sprite=0>");
  EXPECT_EQ(Text("Attack/Level"), "Attack lvl 3");
  EXPECT_EQ(Text("Attack/Bonus"), "15%");
  EXPECT_EQ(Text("Health/Bonus"), "0%");
}

TEST_F(BonusPanel, OfflineIncomeIsWorthTheNextFourPrices) {
  auto& income = dynamic_cast<BonusIncome&>(Row("Income"));
  EXPECT_EQ(income.GetOfflineBonusAmount(1.f), 25 + 35 + 45 + 55);
  // The four prices from level 0 sum to 160: half is 80, and a third is 53.33, cut to 53. From
  // level 2 the sum starts at 45 and reaches 240.
  EXPECT_EQ(Panel().GetOfflineBonusAmount(0.5f), 80);
  EXPECT_EQ(Panel().GetOfflineBonusAmount(1.f / 3.f), 53) << "truncated";
  EXPECT_EQ(Text("Income/Bonus"), "0.9/m");
  Level("Income") = 2;
  EXPECT_EQ(Panel().GetOfflineBonusAmount(1.f), 45 + 55 + 65 + 75);
  EXPECT_EQ(Text("Income/Bonus"), "1.3/m");
}

TEST_F(BonusPanel, AFirstTimePlayerSeesNoPanel) {
  ASSERT_EQ(Progress().GameStats.PlayedLevelsCount, 0);
  // 500 coins would pay for any row, so the refused tap below comes from the closed panel and not
  // from the price.
  Coins() = 500;
  Frames(1);
  // Shown and open are separate states: before the first run the panel is shown yet stays closed
  // and fully transparent.
  EXPECT_TRUE(Panel().isShown());
  EXPECT_FALSE(Panel().isOpen());
  EXPECT_FLOAT_EQ(Panel().GetComponent<engine::ui::CanvasGroup>()->alpha(), 0.f);
  EXPECT_FALSE(Tap("Attack")) << "unseen rows take no touch";
  EXPECT_EQ(Level("Attack").Value(), 0);

  // The first run counts as played: the next hero choice shows the panel.
  Start();
  Reenter();
  Frames(1);
  EXPECT_TRUE(Panel().isOpen());
  EXPECT_FLOAT_EQ(Panel().GetComponent<engine::ui::CanvasGroup>()->alpha(), 1.f);
  EXPECT_TRUE(Tap("Attack"));
  EXPECT_EQ(Level("Attack").Value(), 1);
}

TEST_F(BonusPanel, ARowIsBoughtWithEnoughCoinsAndSavedAtOnce) {
  OpenWith(60);
  EXPECT_TRUE(Row("Attack").showsBuyFace());
  EXPECT_FALSE(Row("Attack").showsAdsFace());
  ASSERT_TRUE(Tap("Attack"));
  EXPECT_EQ(Coins().Value(), 35);
  EXPECT_EQ(Level("Attack").Value(), 1);
  // Read straight after the tap with no frame between, so the purchase itself has to save, and the
  // level and the reduced coins must both be in that save.
  const Json stored = Stored();
  EXPECT_EQ(stored["PurchasedPlayerStats"]["BonusAttackLevel"]["Value"], 1) << "no autosave needed";
  EXPECT_EQ(stored["GameStats"]["Coins"]["Value"], 35);
  EXPECT_EQ(Text("Attack/Level"), "Attack lvl 1");
  EXPECT_EQ(Text("Attack/Bonus"), "5%");

  // Exactly the price of level 1 is enough; then nothing is left for anything.
  ASSERT_TRUE(Tap("Health"));
  // Health was still at level 0 and cost 25, so 35 coins become 10, less than the lowest price.
  EXPECT_EQ(Coins().Value(), 10);
  EXPECT_EQ(Level("Health").Value(), 1);
  for (const char* row : kRows) {
    EXPECT_FALSE(Row(row).showsBuyFace()) << row;
    EXPECT_FALSE(Clickable(row)) << row;
  }
}

TEST_F(BonusPanel, WithoutEnoughCoinsAndNoVideoNothingIsTakenOrGranted) {
  // One coin below the level 0 price of 25. This fixture sets up no ads manager, so there is no
  // video face to fall back on either.
  OpenWith(24);
  for (const char* row : kRows) {
    EXPECT_FALSE(Row(row).showsBuyFace()) << row;
    EXPECT_FALSE(Row(row).showsAdsFace()) << row;
    EXPECT_FALSE(Tap(row)) << row;
  }
  // Calling Buy skips the button and its blocking, so this checks the refusal inside the purchase.
  Row("Attack").Buy();  // even when asked directly
  EXPECT_EQ(Coins().Value(), 24);
  EXPECT_EQ(Level("Attack").Value(), 0);
  // Coins that arrive while the panel is up make the row buyable.
  Coins() = 25;
  EXPECT_TRUE(Row("Attack").showsBuyFace());
  EXPECT_TRUE(Clickable("Attack"));
}

TEST_F(BonusPanel, RunsStartWithTheBoughtPercentagesOnTheHero) {
  Progress().PurchasedPlayerStats.BonusAttackLevel = 4;
  Progress().PurchasedPlayerStats.BonusHealthLevel = 2;
  Reenter();
  auto& stats = Get<PlayerStatsService>();
  // The baselines are taken after Reenter and before any start, so they hold the hero's values
  // without the bonus.
  const float attack = stats.GetUpgradableFloat(UpgradeType::AttackStrength).Value();
  const float health = stats.GetUpgradableFloat(UpgradeType::Health).Value();
  const float maxHp = stats.GetCurrentFloat(UpgradeType::Health).Value();
  EXPECT_FLOAT_EQ(Panel().GetHealthBonusPercent(), 10.f);

  // The second pass compares with the same baselines: a bonus left over from the first run would
  // show as attack + 40 instead of attack + 20.
  for (int run = 0; run < 2; ++run) {
    Start();
    EXPECT_TRUE(IsActive<Infrastructure::StateMachine::States::GameState>());
    EXPECT_FLOAT_EQ(stats.GetUpgradableFloat(UpgradeType::AttackStrength).Value(), attack + 20.f) << run;
    EXPECT_FLOAT_EQ(stats.GetUpgradableFloat(UpgradeType::Health).Value(), health + 10.f) << run;
    // Ten points are added to the health percentage, and the hit points grow in proportion: with a
    // percentage of 100 and 50 hit points, the result would be 50 * 110 / 100 = 55.
    EXPECT_NEAR(stats.GetCurrentFloat(UpgradeType::Health).Value(), maxHp * (health + 10.f) / health, maxHp * 1e-5f)
        << run;
    EXPECT_FLOAT_EQ(stats.Health().Value(), stats.GetCurrentFloat(UpgradeType::Health).Value()) << "starts at full";
    Reenter();  // a new hero: the bonus is added afresh, never on top of the last run's
  }
}

// The same screen with rewarded videos to offer: they load at once and play for a second.
struct BonusPanelWithVideos : BonusPanel {
  sdk::Mediation sim{rt, adstest::QuickSimulation()};
  sdk::ConnectivityCheck connectivity{rt.mainThread()};

  void SetUp() override {
    OpenDevelop();
    engine::SceneObject& manager = engine::CreateObject("AdsManager");
    auto& mediation = manager.AddComponent<Pelmark::MediationComp>();
    auto& ads = manager.AddComponent<Pelmark::AdsManager>();
    mediation.Construct(sim, {}, nullptr);
    ads.Construct(&connectivity);
    ads.CustomSettings = adstest::TestSettings();
    Seconds(0.5);
    ASSERT_TRUE(Pelmark::AdsManager::Ready());
  }
  // Members of this struct are destroyed before the base that owns the runtime. Without this call
  // the ad components would still be in the scene, holding the simulation and the connectivity
  // check after both are gone.
  ~BonusPanelWithVideos() override { rt.scene().DestroyAll(); }  // before the SDK goes
};

TEST_F(BonusPanelWithVideos, ShortOfCoinsOneLevelPerShowingIsHadForAVideo) {
  OpenWith(10);
  for (const char* row : kRows) EXPECT_TRUE(Row(row).showsAdsFace()) << row;
  ASSERT_TRUE(Tap("Health"));
  Seconds(2);  // the video plays to its end
  EXPECT_EQ(Level("Health").Value(), 1);
  EXPECT_EQ(Coins().Value(), 10) << "a video costs no coins";
  EXPECT_EQ(Stored()["PurchasedPlayerStats"]["BonusHealthLevel"]["Value"], 1);
  Seconds(1);  // another video is loaded by now
  // With a video loaded, a missing ads face can only come from the limit per showing, not from a
  // lack of videos.
  for (const char* row : kRows) {
    EXPECT_FALSE(Row(row).showsAdsFace()) << row << ": one video per showing";
    EXPECT_FALSE(Tap(row)) << row;
  }
  Row("Attack").Buy();
  // Long enough for a one-second video to finish, so a level granted late would still be caught.
  Seconds(2);
  EXPECT_EQ(Level("Attack").Value(), 0) << "not even when asked directly";

  Reenter();  // the next showing offers a video again
  Frames(1);
  for (const char* row : kRows) EXPECT_TRUE(Row(row).showsAdsFace()) << row;
}

// Leaving the hero choice keeps the count of video offers passed in a row.
struct Leaving {
  const char* what;
  int coins;
  bool watch;
  int skippedBefore, skippedAfter;
  int played = 1;
};

TEST_F(BonusPanelWithVideos, LeavingCountsAPassedVideoOfferAndAUsedOneEndsTheRun) {
  const Leaving cases[] = {
      {"a video used", 0, true, 4, 0},
      {"a video on offer, passed", 0, false, 4, 5},
      {"every row affordable: no offer", 1000, false, 4, 4},
      {"nothing played yet: the panel and its offer were never seen", 0, false, 4, 4, 0},
  };
  // The cases share one game, so the Income level won in the first stays; 1000 coins still cover
  // every row in the third. Each OpenWith starts a new showing, which makes the offer available
  // again after the used one.
  for (const Leaving& c : cases) {
    OpenWith(c.coins, c.played);
    // Set after the panel has opened, so the value is exact when Start leaves the screen.
    SkippedAds() = c.skippedBefore;
    if (c.watch) {
      ASSERT_TRUE(Tap("Income")) << c.what;
      Seconds(2);
    }
    Start();
    EXPECT_EQ(SkippedAds(), c.skippedAfter) << c.what;
  }
}

TEST_F(BonusPanel, WithNoVideoToShowLeavingCountsNothing) {
  OpenWith(0);
  // Starting from 2 rather than 0 lets the check catch a reset as well as an increment.
  SkippedAds() = 2;
  Start();
  EXPECT_EQ(SkippedAds(), 2);
}

}  // namespace
}  // namespace BonusStatsTests
