// The level events of the analytics: a level's start and finish, built from the level counters
// and sent at once, and the answer to the rate-us offer, left in the SDK's buffer.
#pragma once

#include <string>

#include "Korvane/Scripts/Analytics/EndGameType.h"

namespace Korvane::Scripts::Analytics {

class LevelAnalyticsAdapter {
 public:
  static constexpr const char* LevelType = "normal";
  static constexpr const char* RateUsReason = "end_first_level";

  static void Initialize();
  static void OnGameStart();
  static void OnGameEnd(EndGameType type);
  // 5: the store page opened; 0: the offer closed; 1: declined.
  static void OnRateUs(int incomeRating);
  static void OnRateUs(const std::string& reason, int result);

  static std::string Complexity();
  static int CurrentCorrectLevel();

 private:
  // Taken at the last level start, so a finish reports the level that was played.
  static inline int _lastLevel = 0;
  static inline int _currentRealLevel = 0;
};

}  // namespace Korvane::Scripts::Analytics
