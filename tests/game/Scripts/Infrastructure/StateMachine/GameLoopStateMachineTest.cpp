// The game loop walked from the loader scene: reset, hero choice, run, win or loss, reset,
// with what every state switches on and off seen on the services themselves, the order of
// steps seen at the hub's events, the timers and the debug keys.
#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/Scripts/GameLoopWorld.h"
#include "Korvane/Scripts/Communicator.h"
#include "Scripts/Infrastructure/Factories/EnemyFactory.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/SdkClients.h"
#include "Scripts/Infrastructure/Services/Player/PlayerStatsService.h"
#include "Scripts/Infrastructure/Services/Rank/RankService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/Skills/SkillHolderService.h"
#include "Scripts/Infrastructure/Services/Spawn/SpawnService.h"
#include "Scripts/Infrastructure/Services/UI/Pause/PauseButton.h"
#include "Scripts/Infrastructure/Services/UI/PlayerBar/PlayerBarService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/PlayerChooseService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/TapToStart.h"
#include "Scripts/Infrastructure/Services/UI/SkillScreen/SkillScreenService.h"
#include "Scripts/Infrastructure/Services/UI/TrophyRoad/TrophyRoadService.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Infrastructure/StateMachine/States/WinState.h"
#include "Scripts/Screens/OfflineRewardScreen.h"
#include "engine/ui/Ui.h"

namespace GameLoopTests {
namespace {

using namespace Infrastructure::StateMachine::States;
using Infrastructure::Services::PersistentProgressService;
using Infrastructure::Services::PlayerChoose::TapToStart;
using Infrastructure::Services::Rank::RankService;
using Infrastructure::StaticData::UpgradeType;
namespace S = Infrastructure::Services;
namespace F = Infrastructure::Factories;
using Where = std::source_location;

// Every test starts on the hero choice of an opened scene and moves the loop by the start button,
// the debug keys or the state machine. The Expect helpers hold what must be on or off at each
// stage, so a new service of the run belongs in them.
struct GameLoop : GameLoopWorld {
  void SetUp() override { OpenDevelop(); }
  void StartButton() { rt.scene().FindFirst<TapToStart>(true)->StartGame(); }
  // Clicked as a player would: the screen must be up and its button bound.
  void TakeRewardOn(const char* screen) {
    // A failed ASSERT leaves only this helper, so the calling test carries on with its own checks.
    ASSERT_TRUE(engine::ui::ClickByPath(std::string(screen) + "/AdButtons/ButtonX1")) << screen;
  }
  bool Shown(const char* screen) {
    engine::SceneObject* object = engine::ui::FindByPath(screen);
    // A screen that is not in the scene counts as not shown, just like one that is there but
    // inactive.
    return object && object->activeInHierarchy();
  }
  // The rank pop-up's animation and its wall-clock wait.
  void RankPopup() { Seconds(4.5); }
  S::PlayerProgress& Progress() { return Get<PersistentProgressService>().Progress(); }
  S::GameStats& Stats() { return Progress().GameStats; }
  RankService& Rank() { return Get<RankService>(); }
  // Read afresh from the statistics service at each call, so it can be compared before and after
  // the run's bonuses are applied.
  float Attack() { return Get<S::PlayerStatsService>().GetUpgradableFloat(UpgradeType::AttackStrength).Value(); }

  S::PlayerChoose::PlayerChooseService& Choice() { return Get<S::PlayerChoose::PlayerChooseService>(); }
  S::TrophyRoad::TrophyRoadService& Road() { return Get<S::TrophyRoad::TrophyRoadService>(); }
  S::Spawn::SpawnService& Spawner() { return Get<S::Spawn::SpawnService>(); }
  F::EnemyFactory& Enemies() { return Get<F::EnemyFactory>(); }
  S::SkillScreen::SkillScreenService& Strip() { return Get<S::SkillScreen::SkillScreenService>(); }
  S::PlayerBar::PlayerBarService& HealthBar() { return Get<S::PlayerBar::PlayerBarService>(); }
  S::Pause::PauseButton& PauseButton() { return Get<S::Pause::PauseButton>(); }
  S::Skills::SkillHolderService& Skills() { return Get<S::Skills::SkillHolderService>(); }

  // The hero choice's Enter: the run's coins and enemies cleared, the screen, the enemy
  // factory and the road on.
  void ExpectHeroChoice(Where where = Where::current()) {
    // The default argument is evaluated where the helper is called, so a failure names the line of
    // the test and not just a line in here.
    SCOPED_TRACE(testing::Message() << "hero choice checked at line " << where.line());
    EXPECT_TRUE(IsActive<PlayerChooseState>());
    EXPECT_TRUE(Choice().isShown());
    EXPECT_EQ(Stats().LevelCoins.Value(), 0);
    EXPECT_TRUE(Enemies().isTracking());
    EXPECT_TRUE(Enemies().Units.empty()) << "the last run's enemies went back to the pool";
    // Called without a place, so its own trace names this line, while the trace opened above still
    // names the test's.
    ExpectRunSwitchedOff();
  }
  // The run's Enter: the choice gone, the strip with its slots (made after it was emptied),
  // the pause button, the spawner and the hero's skills on. The health bar comes later.
  void ExpectRunSwitchedOn(Where where = Where::current()) {
    SCOPED_TRACE(testing::Message() << "run checked at line " << where.line());
    EXPECT_TRUE(IsActive<GameState>());
    EXPECT_FALSE(Choice().isShown());
    EXPECT_TRUE(Strip().isShown());
    EXPECT_FALSE(Strip().activeSkillIcons().empty());
    EXPECT_TRUE(PauseButton().isShown());
    EXPECT_TRUE(Spawner().isSpawning());
    EXPECT_TRUE(Enemies().isTracking());
    EXPECT_FALSE(Skills().ActiveSkills().empty()) << "the hero's start skills";
  }
  // The run's Exit (and nothing of a run is on outside one).
  void ExpectRunSwitchedOff(Where where = Where::current()) {
    SCOPED_TRACE(testing::Message() << "run's end checked at line " << where.line());
    EXPECT_FALSE(Strip().isShown());
    EXPECT_FALSE(PauseButton().isShown());
    EXPECT_FALSE(HealthBar().isShown());
    EXPECT_FALSE(Spawner().isSpawning());
    EXPECT_TRUE(Skills().ActiveSkills().empty());
  }
  // After a run's Exit and before the next hero choice.
  void ExpectRunLeft(Where where = Where::current()) {
    ExpectRunSwitchedOff(where);
    // Tracking tells this stage from the hero choice, where it is on again. Units are not checked
    // here, because they are cleared only when the choice is entered.
    EXPECT_FALSE(Enemies().isTracking()) << "line " << where.line();
  }
};

// Opened by the test itself.
struct GameSceneStart : GameLoop {
  // The scene must not open yet: the test first has to install its social client.
  void SetUp() override {}
};

TEST_F(GameSceneStart, InitialisesTheServicesThenEntersTheHeroChoiceThroughAReset) {
  sdk::Social social(rt.mainThread());
  // The client has to be in place before the scene opens, because its start is requested during
  // the opening.
  Infrastructure::SdkClients::Of(rt).Use(&social);
  // The -1 tells a callback that never ran from a pool that was seen empty.
  int poolAtSocialStart = -1;
  social.onInitRequested = [&] {
    auto& pool = Get<Infrastructure::ObjectPools::EnemyPool>();
    // At this moment the pool may not even know its prefabs, which counts as empty too.
    poolAtSocialStart = pool.Prefabs().empty() ? 0 : pool.Count(*pool.Prefabs().front());
  };
  OpenDevelop();
  EXPECT_EQ(social.initRequests(), 1);
  EXPECT_EQ(poolAtSocialStart, 0) << "the social start comes before the pool's";
  // The request is made while the scene opens and answered later, so one frame has to pass before
  // the client reports itself initialised.
  Frames(1);
  EXPECT_TRUE(social.IsInitialized()) << "the social SDK answers on a later frame";
  auto& pool = Get<Infrastructure::ObjectPools::EnemyPool>();
  ASSERT_FALSE(pool.Prefabs().empty());
  for (const engine::Template* prefab : pool.Prefabs())
    EXPECT_EQ(pool.Count(*prefab), Infrastructure::ObjectPools::EnemyPool::PoolSize);
  ExpectHeroChoice();
  EXPECT_FALSE(Road().isShown()) << "a new player has no road yet";
  // Then the offline reward: a new player was away no time, so it only starts its close stamp.
  EXPECT_TRUE(Get<Screens::OfflineRewardScreen>().isStamping());
  EXPECT_FALSE(Get<Screens::OfflineRewardScreen>().isShown());
}

TEST_F(GameLoop, WalksChoiceRunWinAndBackToTheChoice) {
  Progress().PurchasedPlayerStats.BonusAttackLevel = 4;
  Machine().Enter<ResetState>();  // the hero choice sets the panel's rows from the record
  // The baseline is taken on the hero choice, where the four bonus levels are recorded but not yet
  // applied. They are worth 20 once the run starts.
  const float attack = Attack();
  float attackAtStartEvent = -1;
  // The value is captured inside the event, because after the button returns both steps are done
  // and their order can no longer be seen.
  auto onStart = Korvane::Scripts::Communicator::Instance().OnGameStart.Subscribe([&] { attackAtStartEvent = Attack(); });
  StartButton();
  ExpectRunSwitchedOn();
  EXPECT_EQ(Stats().PlayedLevelsCount, 1);
  EXPECT_FLOAT_EQ(attackAtStartEvent, attack + 20.f) << "the bonus statistics come before the start event";
  EXPECT_FALSE(HealthBar().isShown());

  // The bar was checked as hidden just before, so the two checks together show that it waits for
  // its delay.
  Seconds(GameState::kPlayerBarDelay + 0.1);
  EXPECT_TRUE(HealthBar().isShown());

  Press(engine::Key::P);
  ExpectRunLeft();
  EXPECT_TRUE(IsActive<WinState>());

  // Stops 0.1 seconds short of the delay. The 0.2 seconds further down then cross it, so the
  // pop-up is pinned to the delay from both sides.
  Seconds(WinState::kRankDelay - 0.1);
  EXPECT_FALSE(Rank().IsShowing());

  // Set after the run has ended and before the win is recorded, so the payout is a known amount:
  // the 120 moves to the bank and the run's count returns to 0.
  Stats().LevelCoins = 120;
  const int coins = Stats().Coins.Value();
  int wins = 0;
  // These start values differ from the expected ones, so an event that never came cannot pass for
  // the right order.
  int levelAtWinEvent = -1;
  bool screenAtWinEvent = false;
  auto onWin = Korvane::Scripts::Communicator::Instance().OnWin.Subscribe([&] {
    ++wins;
    levelAtWinEvent = Stats().CurrentLevel;
    screenAtWinEvent = Shown("ResultWinScrean");
  });
  Seconds(0.2);
  EXPECT_TRUE(Rank().IsShowing());
  EXPECT_FALSE(Shown("ResultWinScrean")) << "the rank pop-up comes first";
  RankPopup();
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(screenAtWinEvent) << "the win screen comes before the win event";
  EXPECT_EQ(levelAtWinEvent, 1) << "the win event comes after the record's win";
  EXPECT_EQ(Stats().Coins.Value(), coins + 120);
  EXPECT_EQ(Stats().LevelCoins.Value(), 0);

  // 10 lies above the 5 percent below which the road hides. It must be written before the reward
  // is taken, since that click leads to the visit that sets up the road.
  Progress().TrophyRoadProgress = {10, 10};  // a road to show, with nothing to claim
  TakeRewardOn("ResultWinScrean");
  ExpectHeroChoice();
  EXPECT_TRUE(Road().isShown()) << "set up anew on every visit";
  EXPECT_FALSE(Shown("ResultWinScrean"));
  // Taking the reward must not raise the win event a second time.
  EXPECT_EQ(wins, 1);
}

TEST_F(GameLoop, WalksChoiceRunLossAndBackToTheChoice) {
  StartButton();
  ExpectRunSwitchedOn();
  // Waits past the first wave so that there are enemies to remove. Otherwise the empty list
  // checked on the next hero choice would prove nothing.
  Seconds(S::Spawn::SpawnService::FirstWaveDelay + 0.5);
  ASSERT_FALSE(Enemies().Units.empty()) << "the first wave";

  int loses = 0;
  // Both values start as the opposite of what is expected, so the checks fail if the event never
  // fires.
  int attemptsAtLoseEvent = -1;
  bool screenAtLoseEvent = true;
  auto onLose = Korvane::Scripts::Communicator::Instance().OnLoose.Subscribe([&] {
    ++loses;
    attemptsAtLoseEvent = Stats().AttemptCount;
    screenAtLoseEvent = Shown("ResultDeathScrean");
  });
  Press(engine::Key::O);
  ExpectRunLeft();
  EXPECT_TRUE(IsActive<LooseState>());
  // Unlike a win, a loss shows the rank pop-up at once, without a delay before it.
  EXPECT_TRUE(Rank().IsShowing());
  EXPECT_EQ(loses, 0);
  RankPopup();
  EXPECT_EQ(loses, 1);
  EXPECT_EQ(attemptsAtLoseEvent, 0) << "the lose event comes before the record's loss";
  EXPECT_FALSE(screenAtLoseEvent) << "and before the loss screen";
  EXPECT_TRUE(Shown("ResultDeathScrean"));
  EXPECT_EQ(Stats().AttemptCount, 1);

  TakeRewardOn("ResultDeathScrean");
  ExpectHeroChoice();
  EXPECT_FALSE(Shown("ResultDeathScrean"));
}

TEST_F(GameLoop, TheRunsCoinsAreZeroWhenTheHeroChoiceShows) {
  StartButton();
  Press(engine::Key::P);
  Seconds(WinState::kRankDelay + 0.1);
  RankPopup();
  // By now the win has paid and zeroed the run's coins, so only the way back to the hero choice
  // can clear these 35.
  Stats().LevelCoins = 35;  // picked up on the result screen, never paid
  // Each change is stored with the state of the choice at that moment, because after the click
  // both have settled and the order would be lost.
  std::vector<std::pair<int, bool>> changes;  // the coins, and whether the choice was up
  auto onCoins = Stats().LevelCoins.Subscribe([&](int coins) { changes.emplace_back(coins, Choice().isShown()); });
  changes.clear();  // the value sent on subscribing
  TakeRewardOn("ResultWinScrean");
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), std::make_pair(0, false)) << "zeroed before the choice shows, and not changed since";
  EXPECT_TRUE(Choice().isShown());
}

TEST_F(GameLoop, DebugKeysWorkOnTheMenuAndWhilePaused) {
  Press(engine::Key::O);
  EXPECT_TRUE(IsActive<LooseState>()) << "the loss key works on the hero choice";
  EXPECT_FALSE(Choice().isShown());
  EXPECT_TRUE(Rank().IsShowing());

  // With the scale at 0 the game clock stops, yet the key still has to change the state.
  engine::Time::SetScale(0);
  Press(engine::Key::P);
  EXPECT_TRUE(IsActive<WinState>()) << "the keys are read every rendered frame";
}

TEST_F(GameLoop, TheWinTimerRunsOnGameTimeAndIsNotCancelled) {
  int wins = 0;
  auto onWin = Korvane::Scripts::Communicator::Instance().OnWin.Subscribe([&] { ++wins; });
  StartButton();
  Press(engine::Key::P);
  engine::Time::SetScale(0);
  // Ten seconds of frames pass without game time, so a timer on the wall clock would have fired
  // here.
  Seconds(10);
  EXPECT_FALSE(Rank().IsShowing()) << "no game time has passed";
  engine::Time::SetScale(1);

  // Entering the win again exits it and starts a second timer beside the first.
  Seconds(2);
  Press(engine::Key::P);
  // Held by reference, so both checks below read the current rank and not a copy from before the
  // wins.
  auto& rank = Progress().RankInfo.CurrentRank;
  // The first timer now has about 4.1 seconds behind it and the second about 2.1, so just the
  // first has fired. Two seconds later the second gets there as well.
  Seconds(2.1);
  EXPECT_EQ(rank, RankService::WinStep(2500)) << "the first timer's win";
  Seconds(2);
  // The calls are nested because the second win steps from the rank the first one left, not from
  // 2500.
  EXPECT_EQ(rank, RankService::WinStep(RankService::WinStep(2500))) << "and the second's";
  RankPopup();
  // The rank has moved twice, but the win event is expected once.
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(Shown("ResultWinScrean"));
}

TEST_F(GameLoop, TheHealthBarTimerOutlivesAShortRun) {
  StartButton();
  Frames(5);
  Press(engine::Key::O);
  EXPECT_FALSE(HealthBar().isShown());
  // The run lasted five frames, so its timer is still pending when the loss is entered. Leaving
  // the run does not stop it, and the bar comes up under the loss state. Cancelling the timer on
  // Exit would change this result.
  Seconds(GameState::kPlayerBarDelay);
  EXPECT_TRUE(HealthBar().isShown());
  EXPECT_TRUE(IsActive<LooseState>());
}

TEST_F(GameLoop, EnteringTheResetStateEndsInTheHeroChoice) {
  StartButton();
  Seconds(GameState::kPlayerBarDelay + 0.1);
  // The bar has to be up first, so that its being hidden on the hero choice shows the run's Exit
  // at work. No win or loss comes between.
  ASSERT_TRUE(HealthBar().isShown());
  Machine().Enter<ResetState>();
  ExpectHeroChoice();
}

TEST(GameLoopStateMachine, EnteringBeforeInitializeFindsNoState) {
  engine::Runtime rt;
  di::Container container;
  Infrastructure::StateMachine::GameLoopStateMachine machine(container);
  // The machine has no states to look up until it is initialised, so the lookup throws, and the
  // failed call leaves no active state behind.
  EXPECT_THROW(machine.Enter<ResetState>(), std::out_of_range);
  EXPECT_EQ(machine.ActiveState(), nullptr);
}

}  // namespace
}  // namespace GameLoopTests
