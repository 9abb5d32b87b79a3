// The level template's own counters (level number, place in the loop of levels, level starts,
// loops), kept in the preference store, and the hub's events passed on to the level analytics.
#pragma once

#include <functional>
#include <string>

#include "engine/Time.h"

namespace Korvane::Scripts {

class LevelInfoContainer {
 public:
  static constexpr const char* LevelNumberKey = "LevelNumber";
  static constexpr const char* CurrentLevelKey = "CurrentLevel";
  static constexpr const char* PlayedLevelsCountKey = "playedLevelsCount";
  static constexpr const char* LevelLoopKey = "LevelLoop";

  // 1-based number of the level to play; +1 on every win.
  static int LevelNumber();
  static void SetLevelNumber(int value);
  // Index of the level within its loop; +1 on every win, back to 0 at the end of a loop.
  static int CurrentLevel();
  static void SetCurrentLevel(int value);
  // Level starts ever.
  static int PlayedLevelsCount();
  static void SetPlayedLevelsCount(int value);
  // Loops of levels gone through, from 1.
  static int LevelLoop();
  static void SetLevelLoop(int value);

  // One more, staying at the int limit: the stored counters are outside input.
  static int Incremented(int value);

  // These live only in memory.
  static inline int CurrentUILevel = 0;
  static inline engine::WallClock::TimePoint StartLevelTime{};
  static inline int ReplaysForWatchingAds = 0;
  static inline std::function<std::string()> GetComplexity;

  // Subscribes the counters to the hub's events, then keeps the level set's description.
  static void Initialize(int levelsAmount, std::function<std::string()> getComplexityMethode,
                         std::function<bool()> isCorrectLevel);

  static void OnStart();
  static void OnWin();
  static void OnLoose();
  static void OnRestart();
  static void OnReplayForWatchingAd();
  // To the next level that may be played, wrapping at the end of the loop.
  static void ChangeLevelNumber();

 private:
  static inline int _levelsAmount = 0;
  static inline std::function<bool()> _isCorrectLevel;
};

}  // namespace Korvane::Scripts
