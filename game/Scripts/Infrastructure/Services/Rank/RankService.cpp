/*
 * Turns the end of a run into a new leaderboard rank, where a lower number is better. OnWin and
 * OnLose first apply the decay for hours away, then one step, and ShowRank displays the change and
 * stores it. When the pop-up's animation ends it calls CloseLeaderboard, which checks the wall
 * clock each frame until the wait is over, then hides the board and runs the action kept in
 * _onCloseRank.
 */
#include "Scripts/Infrastructure/Services/Rank/RankService.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "engine/Time.h"
#include "rx/Scheduler.h"

#include "Quorvel/Leaderboard.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"
#include "Scripts/Infrastructure/StaticData/SafeMath.h"

namespace Infrastructure::Services::Rank {

RankService::RankService(PersistentProgressService& progressService) : _progressService(progressService) {}

RankInfo& RankService::Info() { return _progressService.Progress().RankInfo; }

// Rank 100 adds sqrt(5), about 2.24, and truncates to 102; rank 10 would add less than 1, so the
// minimum step makes it 11.
int RankService::LoseStep(int rank) {
  const float r = static_cast<float>(rank);
  const float stepped = r + std::max(1.f, std::sqrt(std::max(0.05f * r, 0.f)));
  return std::max(1, StaticData::TruncateToInt(stepped));
}

// Rank 100 becomes 100 - 20 - 50 = 30. For small ranks the subtraction goes below zero, as in 36 -
// 7 - 30 = -1, and the result is held at 1.
int RankService::WinStep(int rank) {
  const float r = static_cast<float>(rank);
  const float raised = r - static_cast<float>(rank / 5) - 5.f * std::sqrt(std::max(r, 0.f));
  // Half-way values go to the even neighbour (the default rounding mode).
  return std::max(1, StaticData::TruncateToInt(std::nearbyint(raised)));
}

void RankService::RecalculateOfflineRank(DateTime now) {
  RankInfo& info = Info();
  if (info.LastRankChange == DateTime::MinValue()) {
    info.LastRankChange = now;
    return;
  }
  // Whole hours count: 90 minutes give one step, and the new stamp below drops the other 30. A
  // clock set back gives negative hours, which clamp to no steps.
  const long long hours = std::chrono::duration_cast<std::chrono::hours>(now - info.LastRankChange).count();
  info.LastRankChange = now;
  const long long steps = std::clamp<long long>(hours, 0, MaxOfflineSteps);
  for (long long i = 0; i < steps; ++i) info.CurrentRank = LoseStep(info.CurrentRank);
}

int RankService::CalculateWinRank(DateTime now) {
  RecalculateOfflineRank(now);
  return WinStep(Info().CurrentRank);
}

int RankService::CalculateLoseRank(DateTime now) {
  RecalculateOfflineRank(now);
  return LoseStep(Info().CurrentRank);
}

void RankService::OnWin(std::function<void()> onShowWinScreen) {
  ShowRank(CalculateWinRank(DateTime::Now()));
  _onCloseRank = std::move(onShowWinScreen);
}

void RankService::OnLose(std::function<void()> onShowWinLoseScreen) {
  ShowRank(CalculateLoseRank(DateTime::Now()));
  _onCloseRank = std::move(onShowWinLoseScreen);
}

void RankService::ShowRank(int newRank) {
  // A new pop-up (the debug keys can end a run while one is up) drops the old one's close.
  _closeWait.Dispose();
  _closing = false;
  RankInfo& info = Info();
  Quorvel::Leaderboard::Instance().Show(info.CurrentRank, newRank, _progressService.Progress().PlayerName,
                                        [this] { CloseLeaderboard(); });
  info.CurrentRank = newRank;
}

void RankService::CloseLeaderboard() {
  _closing = true;
  const auto closeAt = engine::WallClock::Now() +
                       std::chrono::duration_cast<engine::WallClock::TimePoint::duration>(
                           std::chrono::duration<double>(TimeToCloseRank));
  // The wall clock, not the frame's time: it runs on whatever the time scale or the frame rate.
  _closeWait = rx::EveryFrame().Subscribe([this, closeAt] {
    if (engine::WallClock::Now() < closeAt) return;
    _closeWait.Dispose();
    _closing = false;
    Quorvel::Leaderboard::Instance().Hide(nullptr);
    // The action is moved out before it runs, so one that opens a new pop-up can store its own
    // action without it being cleared afterwards.
    if (std::function<void()> action = std::exchange(_onCloseRank, nullptr)) action();
  });
}

}  // namespace Infrastructure::Services::Rank
