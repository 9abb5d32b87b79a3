// The rank after a run: computes the new rank and shows it on the leaderboard pop-up.
// The win and loss states hand it the action to run when the pop-up closes.
#pragma once

#include <functional>
#include <utility>

#include "di/Di.h"

#include "Scripts/Infrastructure/StandInTrace.h"

namespace Infrastructure::Services::Rank {

// The least the game loop needs so far: there is no pop-up yet, so it closes as soon as it
// opens and runs the pending action; it records the calls it receives.
class RankService {
 public:
  using Interfaces = di::Interfaces<>;

  void OnWin(std::function<void()> onShowWinScreen) {
    StandInTrace::Record("RankService.OnWin");
    _onCloseRank = std::move(onShowWinScreen);
    CloseLeaderboard();
  }
  void OnLose(std::function<void()> onShowWinLoseScreen) {
    StandInTrace::Record("RankService.OnLose");
    _onCloseRank = std::move(onShowWinLoseScreen);
    CloseLeaderboard();
  }
  // The pop-up's close: runs the pending action once.
  void CloseLeaderboard() {
    StandInTrace::Record("RankService.CloseLeaderboard");
    std::function<void()> action = std::exchange(_onCloseRank, nullptr);
    if (action) action();
  }
  bool IsShowing() const { return static_cast<bool>(_onCloseRank); }

 private:
  std::function<void()> _onCloseRank;
};

}  // namespace Infrastructure::Services::Rank
