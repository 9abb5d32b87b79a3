// The rank after a run: computes the new rank and shows it on the leaderboard pop-up.
// The win and loss states hand it the action to run when the pop-up closes.
#pragma once

#include <functional>

#include "di/Di.h"
#include "rx/Disposable.h"

#include "Scripts/Infrastructure/Services/SaveLoad/DateTime.h"

namespace Infrastructure::Services {
class PersistentProgressService;
struct RankInfo;
}  // namespace Infrastructure::Services

namespace Infrastructure::Services::Rank {

class RankService {
 public:
  using Interfaces = di::Interfaces<>;
  using Inject = di::Ctor<PersistentProgressService&>;

  // Wall-clock seconds the pop-up stays after its animation.
  static constexpr double TimeToCloseRank = 2.0;
  // Hours away worsen the rank by at most this many loss steps.
  static constexpr int MaxOfflineSteps = 24;

  explicit RankService(PersistentProgressService& progressService);

  RankInfo& Info();

  void OnWin(std::function<void()> onShowWinScreen);
  void OnLose(std::function<void()> onShowWinLoseScreen);
  void ShowRank(int newRank);
  // The pop-up's animation ended: it closes after the wall-clock wait and runs the pending action.
  void CloseLeaderboard();

  // The offline decay, then the run's step; each stores nothing but the decayed rank and stamp.
  int CalculateWinRank(DateTime now);
  int CalculateLoseRank(DateTime now);
  void RecalculateOfflineRank(DateTime now);

  // One step, in single precision as the leaderboard always computed it; never below 1.
  static int LoseStep(int rank);
  static int WinStep(int rank);

  // Between the pop-up opening and its close.
  bool IsShowing() const { return static_cast<bool>(_onCloseRank) || _closing; }

 private:
  PersistentProgressService& _progressService;
  std::function<void()> _onCloseRank;
  rx::Disposable _closeWait;
  bool _closing = false;
};

}  // namespace Infrastructure::Services::Rank
