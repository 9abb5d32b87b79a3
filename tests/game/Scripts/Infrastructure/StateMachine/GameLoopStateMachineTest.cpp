// The game loop walked from the loader scene: reset, hero choice, run, win or loss, reset,
// with every state's Enter and Exit steps in their order, the timers and the debug keys.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Scripts/GameLoopWorld.h"
#include "Korvane/Scripts/Communicator.h"
#include "Scripts/Infrastructure/ObjectPools/EnemyPool.h"
#include "Scripts/Infrastructure/Services/AnalyticsBehaviour/SocialInitializer.h"
#include "Scripts/Infrastructure/Services/InGameStats/InGameStatsService.h"
#include "Scripts/Infrastructure/Services/Input/InputService.h"
#include "Scripts/Infrastructure/Services/Lightning/LightningService.h"
#include "engine/ui/Ui.h"
#include "Scripts/Infrastructure/Services/Rank/RankService.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/Services/UI/EndGame/ContinueButton.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/TapToStart.h"
#include "Scripts/Infrastructure/StateMachine/States/GameState.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Infrastructure/StateMachine/States/WinState.h"
#include "Scripts/Screens/OfflineRewardScreen.h"

namespace GameLoopTests {
namespace {

using Calls = std::vector<std::string>;
using namespace Infrastructure::StateMachine::States;
using Infrastructure::Services::PersistentProgressService;
using Infrastructure::Services::EndGame::ContinueButton;
using Infrastructure::Services::PlayerChoose::TapToStart;
using Infrastructure::Services::Rank::RankService;
namespace S = Infrastructure::Services;
namespace F = Infrastructure::Factories;

using Steps = std::vector<std::string>;

const Steps kReset = {"LightningService.CustomReset",
                      "PlayerFactory.CustomReset",
                      "ChunkPositioner.CustomReset",
                      "InGameStatsService.CustomReset",
                      "BossSpawnerService.CustomReset",
                      "ProgressService.CustomReset"};
const Steps kChooseEnter = {"ParentService.DestroyAllChildren",
                            "CollectablesSpawnerService.Disable",
                            "PlayerChooseService.Enable",
                            "ChunkPositioner.Enable",
                            "PlayerFrontCamera.Enable",
                            "EnemyFactory.Enable",
                            "TrophyRoadService.Enable"};
const Steps kChooseExit = {"PlayerChooseService.Disable",
                           "PlayerFrontCamera.Disable",
                           "CollectablesSpawnerService.Enable",
                           "ExperienceService.Enable"};
// The hero made on the hero choice is switched on with its slots and start skills.
const Steps kGameEnter = {"SkillScreenService.Enable",
                          "PlayerFactory.Enable",
                          "SkillScreenService.SetSkillAmount",
                          "PauseButton.Disable",
                          "PauseButton.Enable",
                          "PauseMenuService.CreatePlates",
                          "ProgressService.Enable",
                          "SpawnService.Enable",
                          "InputService.Enable",
                          "BonusStatsService.AddBonusStats",
                          "Communicator.StartLevel"};
const Steps kGameExit = {"SkillHolderService.Disable",
                         "ExperienceService.Disable",
                         "SpawnService.Disable",
                         "SkillScreenService.Disable",
                         "ProgressService.Disable",
                         "PlayerBarService.Disable",
                         "EnemyFactory.Disable",
                         "PauseButton.Disable",
                         "UpgradeService.Disable",
                         "PlayerFactory.Disable",
                         "InputService.Disable",
                         "BossSpawnerService.Stop"};
const Steps kPlayerBarUp = {"PlayerBarService.Enable"};
const Steps kWinExit = {"ChunkPositioner.Disable"};
const Steps kLooseExit = {"ChunkPositioner.Disable"};
// Once the rank pop-up has closed: the hub's event (the result screen and the record are
// checked by what they show and hold).
const Steps kWinScreenUp = {"Communicator.Win"};
const Steps kLossScreenUp = {"Communicator.Lose"};

struct GameLoop : GameLoopWorld {
  void SetUp() override {
    OpenDevelop();
    Take();
  }
  void StartButton() { rt.scene().FindFirst<TapToStart>(true)->StartGame(); }
  // Clicked as a player would: the screen must be up and its button bound.
  void TakeRewardOn(const char* screen) {
    ASSERT_TRUE(engine::ui::ClickByPath(std::string(screen) + "/AdButtons/ButtonX1")) << screen;
  }
  bool Shown(const char* screen) {
    engine::SceneObject* object = engine::ui::FindByPath(screen);
    return object && object->activeInHierarchy();
  }
  // The rank pop-up's animation and its wall-clock wait.
  void RankPopup() { Seconds(4.5); }
  Infrastructure::Services::GameStats& Stats() { return Get<PersistentProgressService>().Progress().GameStats; }
  RankService& Rank() { return Get<RankService>(); }
};

using GameSceneStart = GameLoopWorld;

TEST_F(GameSceneStart, EntersTheHeroChoiceThroughAReset) {
  OpenDevelop();
  // The container's initialisable services come first, then the bootstrapper's first step.
  ExpectCalls({{"SocialInitializer.Initialize",
                             "EnemyPool.Initialize"},
                            kReset,
                            kChooseEnter});
  EXPECT_TRUE(IsActive<PlayerChooseState>());
  // Then the offline reward: a new player was away no time, so it only starts its close stamp.
  EXPECT_TRUE(Get<Screens::OfflineRewardScreen>().isStamping());
  EXPECT_FALSE(Get<Screens::OfflineRewardScreen>().isShown());
}

TEST_F(GameLoop, WalksChoiceRunWinAndBackToTheChoice) {
  StartButton();
  ExpectCalls({kChooseExit, kGameEnter});
  EXPECT_TRUE(IsActive<GameState>());
  EXPECT_EQ(Stats().PlayedLevelsCount, 1);

  Seconds(GameState::kPlayerBarDelay + 0.1);
  ExpectCalls({kPlayerBarUp});

  Press(engine::Key::P);
  ExpectCalls({kGameExit});
  EXPECT_TRUE(IsActive<WinState>());

  Seconds(WinState::kRankDelay - 0.1);
  ExpectCalls({});
  EXPECT_FALSE(Rank().IsShowing());

  Stats().LevelCoins = 120;
  const int coins = Stats().Coins.Value();
  int levelAtWinEvent = -1;
  bool screenAtWinEvent = false;
  trace.onRecord = [&](std::string_view call) {
    if (call != "Communicator.Win") return;
    levelAtWinEvent = Stats().CurrentLevel;
    screenAtWinEvent = Shown("ResultWinScrean");
  };
  Seconds(0.2);
  EXPECT_TRUE(Rank().IsShowing());
  EXPECT_FALSE(Shown("ResultWinScrean")) << "the rank pop-up comes first";
  RankPopup();
  ExpectCalls({kWinScreenUp});
  EXPECT_TRUE(screenAtWinEvent) << "the win screen comes before the win event";
  EXPECT_EQ(levelAtWinEvent, 1) << "the win event comes after the record's win";
  EXPECT_EQ(Stats().Coins.Value(), coins + 120);
  EXPECT_EQ(Stats().LevelCoins.Value(), 0);

  TakeRewardOn("ResultWinScrean");
  ExpectCalls({kWinExit, kReset, kChooseEnter});
  EXPECT_TRUE(IsActive<PlayerChooseState>());
  EXPECT_FALSE(Shown("ResultWinScrean"));
}

TEST_F(GameLoop, WalksChoiceRunLossAndBackToTheChoice) {
  StartButton();
  Seconds(2);
  Take();

  int attemptsAtLoseEvent = -1;
  bool screenAtLoseEvent = true;
  trace.onRecord = [&](std::string_view call) {
    if (call != "Communicator.Lose") return;
    attemptsAtLoseEvent = Stats().AttemptCount;
    screenAtLoseEvent = Shown("ResultDeathScrean");
  };
  Press(engine::Key::O);
  ExpectCalls({kGameExit});
  EXPECT_TRUE(IsActive<LooseState>());
  EXPECT_TRUE(Rank().IsShowing());
  RankPopup();
  ExpectCalls({kLossScreenUp});
  EXPECT_EQ(attemptsAtLoseEvent, 0) << "the lose event comes before the record's loss";
  EXPECT_FALSE(screenAtLoseEvent) << "and before the loss screen";
  EXPECT_TRUE(Shown("ResultDeathScrean"));
  EXPECT_EQ(Stats().AttemptCount, 1);

  TakeRewardOn("ResultDeathScrean");
  ExpectCalls({kLooseExit, kReset, kChooseEnter});
  EXPECT_TRUE(IsActive<PlayerChooseState>());
}

TEST_F(GameLoop, TheRunsCoinsAreZeroWhenTheHeroChoiceShows) {
  StartButton();
  Press(engine::Key::P);
  Seconds(WinState::kRankDelay + 0.1);
  RankPopup();
  Stats().LevelCoins = 35;  // picked up on the result screen, never paid
  int coinsAtChoice = -1;
  trace.onRecord = [&](std::string_view call) {
    if (call == "PlayerChooseService.Enable") coinsAtChoice = Stats().LevelCoins.Value();
  };
  TakeRewardOn("ResultWinScrean");
  EXPECT_EQ(coinsAtChoice, 0);
}

TEST_F(GameLoop, DebugKeysWorkOnTheMenuAndWhilePaused) {
  Press(engine::Key::O);
  EXPECT_TRUE(IsActive<LooseState>()) << "the loss key works on the hero choice";
  ExpectCalls({kChooseExit});
  EXPECT_TRUE(Rank().IsShowing());

  engine::Time::SetScale(0);
  Press(engine::Key::P);
  EXPECT_TRUE(IsActive<WinState>()) << "the keys are read every rendered frame";
  ExpectCalls({kLooseExit});
}

TEST_F(GameLoop, TheWinTimerRunsOnGameTimeAndIsNotCancelled) {
  StartButton();
  Press(engine::Key::P);
  engine::Time::SetScale(0);
  Seconds(10);
  EXPECT_FALSE(Rank().IsShowing()) << "no game time has passed";
  engine::Time::SetScale(1);

  // Entering the win again exits it and starts a second timer beside the first.
  Seconds(2);
  Take();
  Press(engine::Key::P);
  ExpectCalls({kWinExit});
  auto& rank = Get<PersistentProgressService>().Progress().RankInfo.CurrentRank;
  Seconds(2.1);
  EXPECT_EQ(rank, RankService::WinStep(2500)) << "the first timer's win";
  Seconds(2);
  EXPECT_EQ(rank, RankService::WinStep(RankService::WinStep(2500))) << "and the second's";
  RankPopup();
  ExpectCalls({kWinScreenUp});
  EXPECT_TRUE(Shown("ResultWinScrean"));
}

TEST_F(GameLoop, TheHealthBarTimerOutlivesAShortRun) {
  StartButton();
  Frames(5);
  Press(engine::Key::O);
  Take();
  Seconds(GameState::kPlayerBarDelay);
  ExpectCalls({kPlayerBarUp});
  EXPECT_TRUE(IsActive<LooseState>());
}

TEST_F(GameLoop, EnteringTheResetStateEndsInTheHeroChoice) {
  StartButton();
  Take();
  Machine().Enter<ResetState>();
  EXPECT_TRUE(IsActive<PlayerChooseState>());
  ExpectCalls({kGameExit, kReset, kChooseEnter});
}

TEST(GameLoopStateMachine, EnteringBeforeInitializeFindsNoState) {
  engine::Runtime rt;
  di::Container container;
  Infrastructure::StateMachine::GameLoopStateMachine machine(container);
  EXPECT_THROW(machine.Enter<ResetState>(), std::out_of_range);
  EXPECT_EQ(machine.ActiveState(), nullptr);
}

}  // namespace
}  // namespace GameLoopTests
