/*
 * Turns level starts, level finishes and rate-us answers into composed analytics events. Number
 * and name are captured at a level's start and reused at its finish, while play count, difficulty
 * and loop are read from LevelInfoContainer at the moment of reporting. A finish must therefore be
 * reported before the counters advance, and LevelInfoContainer's start time must be set by then.
 */
#include "Korvane/Scripts/Analytics/LevelAnalyticsAdapter.h"

#include <chrono>

#include "engine/Time.h"

#include "Korvane/Scripts/Analytics/AnalyticsEventComposer.h"
#include "Korvane/Scripts/LevelInfoContainer.h"

namespace Korvane::Scripts::Analytics {
namespace {

std::string LevelName(int realLevel) { return std::to_string(realLevel) + "_level"; }

}  // namespace

void LevelAnalyticsAdapter::Initialize() {
  _lastLevel = LevelInfoContainer::LevelNumber();
  _currentRealLevel = LevelInfoContainer::CurrentLevel();
}

void LevelAnalyticsAdapter::OnGameStart() {
  _lastLevel = LevelInfoContainer::LevelNumber();
  // The stored index counts from 0 but the name counts from 1: index 0 is reported as "1_level".
  _currentRealLevel = LevelInfoContainer::Incremented(LevelInfoContainer::CurrentLevel());
  AnalyticsEventComposer(AdsEventType::LevelStart)
      .SetLevelNumber(LevelInfoContainer::LevelNumber())
      .SetLevelName(LevelName(_currentRealLevel))
      .SetLevelCount(LevelInfoContainer::PlayedLevelsCount())
      .SetLevelDifficult(Complexity())
      .SetLevelLoop(LevelInfoContainer::LevelLoop())
      .SetLevelType(LevelType)
      .ReportImmediate();
}

void LevelAnalyticsAdapter::OnGameEnd(EndGameType type) {
  // Whole seconds are sent, with the fraction dropped: 59.9 seconds played reports 59.
  const auto played = engine::WallClock::Now() - LevelInfoContainer::StartLevelTime;
  AnalyticsEventComposer(AdsEventType::LevelFinish)
      .SetLevelNumber(_lastLevel)
      .SetLevelName(LevelName(_currentRealLevel))
      .SetLevelCount(LevelInfoContainer::PlayedLevelsCount())
      .SetLevelDifficult(Complexity())
      .SetLevelLoop(LevelInfoContainer::LevelLoop())
      .SetLevelType(LevelType)
      .SetEndGameResult(type)
      .SetLevelPlayTime(static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(played).count()))
      .SetProgress(type == EndGameType::Win ? 100 : 0)
      .SetAmountContinuePlayForAds(LevelInfoContainer::ReplaysForWatchingAds)
      .ReportImmediate();
}

void LevelAnalyticsAdapter::OnRateUs(int incomeRating) {
  AnalyticsEventComposer(AdsEventType::RateUs).SetResult(incomeRating).SetReason(RateUsReason).Report();
}

void LevelAnalyticsAdapter::OnRateUs(const std::string& reason, int result) {
  AnalyticsEventComposer(AdsEventType::RateUs).SetReason(reason).SetResult(result).Report();
}

std::string LevelAnalyticsAdapter::Complexity() {
  // GetComplexity is empty until LevelInfoContainer::Initialize sets it, and calling an empty
  // std::function throws, so the difficulty is an empty string until then.
  return LevelInfoContainer::GetComplexity ? LevelInfoContainer::GetComplexity() : std::string();
}

int LevelAnalyticsAdapter::CurrentCorrectLevel() { return LevelInfoContainer::LevelNumber(); }

}  // namespace Korvane::Scripts::Analytics
