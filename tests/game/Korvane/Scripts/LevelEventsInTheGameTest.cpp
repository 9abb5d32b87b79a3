// The level events of real runs in the game scene: a won and a lost run each report their start
// and their finish, in that order, and the level counters move as a win and a loss move them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/EventAnalytics.h"

#include "game/Scripts/GameLoopWorld.h"
#include "Korvane/Scripts/Analytics/EventAnalyticsClient.h"
#include "Korvane/Scripts/LevelInfoContainer.h"
#include "Scripts/Infrastructure/Services/Rank/RankService.h"
#include "Scripts/Infrastructure/Services/UI/PlayerChoose/TapToStart.h"
#include "Scripts/Infrastructure/StateMachine/States/LooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/PlayerChooseState.h"
#include "Scripts/Infrastructure/StateMachine/States/ResetState.h"
#include "Scripts/Infrastructure/StateMachine/States/WinState.h"
#include "support/BuddyOffer.h"

namespace GameLoopTests {
namespace {

using Korvane::Scripts::LevelInfoContainer;
using Korvane::Scripts::Analytics::EventAnalyticsClient;
using namespace Infrastructure::StateMachine::States;

// Plays whole runs in the game scene with a recording analytics object attached, then compares the
// recorded events as lines of text. StartRun must come before EndRun, which finishes the run by a
// key press and returns the game to the hero choice, ready for the next StartRun. The level
// counters carry over from the first run to the second, so the second run's expected values depend
// on the first being won.
struct LevelEventsInTheGame : GameLoopWorld {
  sdk::EventAnalytics analytics;

  LevelEventsInTheGame() { EventAnalyticsClient::Use(rt, &analytics); }
  // Detached here because the destructor body runs before analytics is destroyed, while the base's
  // rt is still alive.
  ~LevelEventsInTheGame() override { EventAnalyticsClient::Use(rt, nullptr); }

  void StartRun() {
    rt.scene().FindFirst<Infrastructure::Services::PlayerChoose::TapToStart>(true)->StartGame();
    testsupport::DeclineBuddyOffer(Container(), [this](int n) { Frames(n); });
  }
  // Past the ship and the rank pop-up to the result screen, then back to the hero choice.
  void EndRun(engine::Key key) {
    Press(key);
    Seconds(WinState::kRankDelay + 0.5);
    auto& rank = Get<Infrastructure::Services::Rank::RankService>();
    // The limit of 600 frames turns a pop-up that stays open into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 600 && rank.IsShowing(); ++frame) Frames(1);
    ASSERT_FALSE(rank.IsShowing());
    Machine().Enter<ResetState>();
    Frames(1);
    ASSERT_TRUE(IsActive<PlayerChooseState>());
  }

  // Turns each record into its name followed by the chosen parameters, in the order the record
  // holds them.
  std::vector<std::string> Events() const {
    std::vector<std::string> events;
    for (const auto& r : analytics.records()) {
      std::string line = r.name;
      for (const auto& [key, value] : r.params) {
        // Other parameters are dropped, so adding one to an event does not break the comparison.
        if (key != "level_number" && key != "level_name" && key != "level_count" && key != "result") continue;
        line += " " + key + "=";
        if (const auto* n = std::get_if<std::int64_t>(&value)) line += std::to_string(*n);
        else if (const auto* s = std::get_if<std::string>(&value)) line += *s;
      }
      // An unsent event gets a suffix that the expected lines lack, so the comparison also demands
      // that each event was sent.
      events.push_back(line + (r.sent ? "" : " (buffered)"));
    }
    return events;
  }
};

TEST_F(LevelEventsInTheGame, AWonRunThenALostRunReportTheirStartsAndFinishesInOrder) {
  OpenDevelop();
  EXPECT_TRUE(analytics.records().empty()) << "nothing is reported before a run starts";

  StartRun();
  EXPECT_EQ(LevelInfoContainer::PlayedLevelsCount(), 1);
  Seconds(1);
  EndRun(engine::Key::P);
  EXPECT_EQ(LevelInfoContainer::LevelNumber(), 2);
  EXPECT_EQ(LevelInfoContainer::CurrentLevel(), 1);

  StartRun();
  Seconds(1);
  EndRun(engine::Key::O);
  EXPECT_EQ(LevelInfoContainer::LevelNumber(), 2) << "a loss moves no counter";
  EXPECT_EQ(LevelInfoContainer::CurrentLevel(), 1);
  // This counter rises with each run started, won or lost, unlike the level number.
  EXPECT_EQ(LevelInfoContainer::PlayedLevelsCount(), 2);

  // The first finish still names level 1, although the level number reads 2 once that run is over.
  EXPECT_EQ(Events(), (std::vector<std::string>{
                          "level_start level_number=1 level_name=1_level level_count=1",
                          "level_finish level_number=1 level_name=1_level level_count=1 result=win",
                          "level_start level_number=2 level_name=2_level level_count=2",
                          "level_finish level_number=2 level_name=2_level level_count=2 result=lose",
                      }));
}

}  // namespace
}  // namespace GameLoopTests
