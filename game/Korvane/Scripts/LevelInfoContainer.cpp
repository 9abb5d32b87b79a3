/*
 * Advances the stored level counters in answer to the hub's events and forwards those events to
 * the analytics when the hub enables them. A start counts the play and stamps the time before it
 * is reported; a win reports first and then moves number, index and loop on. A loss changes no
 * counter, and a restart clears only the ad replays. The four persistent counters are read from
 * the preferences on each access, so no cached copy needs syncing.
 */
#include "Korvane/Scripts/LevelInfoContainer.h"

#include <limits>
#include <utility>

#include "engine/Runtime.h"

#include "Korvane/Scripts/Analytics/LevelAnalyticsAdapter.h"
#include "Korvane/Scripts/Communicator.h"

namespace Korvane::Scripts {
namespace {

engine::Preferences& Prefs() { return engine::Runtime::Current().preferences(); }

bool AnalyticsEnabled() { return Communicator::Instance().EnableAnalytics; }

}  // namespace

int LevelInfoContainer::Incremented(int value) {
  return value == std::numeric_limits<int>::max() ? value : value + 1;
}

// With nothing stored, the player is on level number 1, index 0, in loop 1, with 0 starts.
int LevelInfoContainer::LevelNumber() { return Prefs().GetInt(LevelNumberKey, 1); }
void LevelInfoContainer::SetLevelNumber(int value) { Prefs().SetInt(LevelNumberKey, value); }
int LevelInfoContainer::CurrentLevel() { return Prefs().GetInt(CurrentLevelKey, 0); }
void LevelInfoContainer::SetCurrentLevel(int value) { Prefs().SetInt(CurrentLevelKey, value); }
int LevelInfoContainer::PlayedLevelsCount() { return Prefs().GetInt(PlayedLevelsCountKey, 0); }
void LevelInfoContainer::SetPlayedLevelsCount(int value) { Prefs().SetInt(PlayedLevelsCountKey, value); }
int LevelInfoContainer::LevelLoop() { return Prefs().GetInt(LevelLoopKey, 1); }
void LevelInfoContainer::SetLevelLoop(int value) { Prefs().SetInt(LevelLoopKey, value); }

void LevelInfoContainer::Initialize(int levelsAmount, std::function<std::string()> getComplexityMethode,
                                    std::function<bool()> isCorrectLevel) {
  Communicator& hub = Communicator::Instance();
  // Ties each subscription to the hub's lifetime. Every call subscribes again, so a second call on
  // the same hub would count each event twice.
  auto keep = [&hub](rx::Disposable subscription) {
    std::move(subscription).AddTo(hub, engine::Lifetime::UntilDestroyed);
  };
  keep(hub.OnWin.Subscribe(&OnWin));
  keep(hub.OnLoose.Subscribe(&OnLoose));
  keep(hub.OnGameStart.Subscribe(&OnStart));
  keep(hub.OnRestart.Subscribe(&OnRestart));
  keep(hub.OnReplayForWatchingAds.Subscribe(&OnReplayForWatchingAd));
  GetComplexity = std::move(getComplexityMethode);
  _levelsAmount = levelsAmount;
  _isCorrectLevel = std::move(isCorrectLevel);
  CurrentUILevel = LevelNumber();
}

void LevelInfoContainer::OnStart() {
  // Raised before the report, so the start event includes this start: the first one ever sends 1.
  SetPlayedLevelsCount(Incremented(PlayedLevelsCount()));
  StartLevelTime = engine::WallClock::Now();
  if (AnalyticsEnabled()) Analytics::LevelAnalyticsAdapter::OnGameStart();
}

void LevelInfoContainer::OnWin() {
  // The report carries the level just played: the counters move on after it.
  if (AnalyticsEnabled()) Analytics::LevelAnalyticsAdapter::OnGameEnd(Analytics::EndGameType::Win);
  SetLevelNumber(Incremented(LevelNumber()));
  ReplaysForWatchingAds = 0;
  ChangeLevelNumber();
}

void LevelInfoContainer::OnLoose() {
  if (AnalyticsEnabled()) Analytics::LevelAnalyticsAdapter::OnGameEnd(Analytics::EndGameType::Lose);
}

void LevelInfoContainer::OnRestart() {
  if (AnalyticsEnabled()) Analytics::LevelAnalyticsAdapter::OnGameEnd(Analytics::EndGameType::Restart);
  // Cleared after the report, which sends this count; a loss leaves it, so replays keep adding up
  // until a win or restart.
  ReplaysForWatchingAds = 0;
}

void LevelInfoContainer::OnReplayForWatchingAd() { ++ReplaysForWatchingAds; }

void LevelInfoContainer::ChangeLevelNumber() {
  // Moves at least one step, then on past levels the check rejects. The check takes no argument,
  // so it has to read the stored index, and it must accept some level or the loop would not end.
  do {
    // Compared before adding, so a stored index at the int limit wraps instead of overflowing.
    const long long next = static_cast<long long>(CurrentLevel()) + 1;
    // With 3 levels, index 1 goes to 2, while index 2 gives 3, wraps to 0 and adds a loop.
    if (next >= _levelsAmount) {
      SetCurrentLevel(0);
      SetLevelLoop(Incremented(LevelLoop()));
    } else {
      SetCurrentLevel(static_cast<int>(next));
    }
  } while (_isCorrectLevel && !_isCorrectLevel());
}

}  // namespace Korvane::Scripts
