// The rank after a run: the win and loss steps in single precision, the hourly decay while the
// player is away, the pop-up it shows and its close two wall-clock seconds after the animation.
#include "Scripts/Infrastructure/Services/Rank/RankService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "Quorvel/Leaderboard.h"
#include "Quorvel/Popup.h"
#include "Scripts/Infrastructure/Services/SaveLoad/PersistentProgressService.h"

namespace {

using Infrastructure::Services::DateTime;
using Infrastructure::Services::PersistentProgressService;
using Infrastructure::Services::Rank::RankService;

// Gives a fixed midnight plus a number of hours, with a zero offset. Fractions count: At(0.7) is
// 42 minutes past. Equal hours give equal stamps, so tests can compare a stored stamp with At
// directly.
DateTime At(double hours) {
  const auto start = std::chrono::sys_days(std::chrono::year(2026) / 1 / 10);
  return DateTime::FromUtc(std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                               start + std::chrono::duration<double, std::ratio<3600>>(hours)),
                           0);
}

struct Rank : ::testing::Test {
  engine::Runtime rt;
  PersistentProgressService progress;
  // Constructed from progress, so it has to be declared after it.
  RankService rank{progress};
  int& Current() { return progress.Progress().RankInfo.CurrentRank; }
};

// A step returns the new rank, not the difference, and a smaller number is better: from 2500 a win
// leads to 1750 and a loss to 2511.
TEST(RankSteps, WinAndLossStepsInSinglePrecision) {
  struct Case {
    int rank, win, loss;
  };
  for (const Case& c : {Case{2500, 1750, 2511}, Case{1, 1, 2}, Case{2, 1, 3}, Case{25, 1, 26}, Case{100, 30, 102}, Case{1000, 642, 1007},
                        Case{1750, 1191, 1759}, Case{10000, 7500, 10022}}) {
    EXPECT_EQ(RankService::WinStep(c.rank), c.win) << c.rank;
    EXPECT_EQ(RankService::LoseStep(c.rank), c.loss) << c.rank;
  }
}

TEST(RankSteps, RanksAtTheEdgesOfTheRangeStayInIt) {
  EXPECT_EQ(RankService::WinStep(0), 1);
  EXPECT_EQ(RankService::LoseStep(0), 1);
  EXPECT_EQ(RankService::LoseStep(-40), 1);
  // There is no room above the largest int, so this checks that the result does not wrap round to
  // a negative rank.
  EXPECT_GE(RankService::LoseStep(std::numeric_limits<int>::max()), 1);
  EXPECT_GE(RankService::WinStep(std::numeric_limits<int>::max()), 1);
}

TEST_F(Rank, TheFirstRunSetsTheStampWithoutDecay) {
  // 1750 is the plain win step from 2500, so a progress without an earlier stamp is charged no
  // hours.
  EXPECT_EQ(rank.CalculateWinRank(At(0)), 1750);
  EXPECT_EQ(progress.Progress().RankInfo.LastRankChange, At(0));
  EXPECT_EQ(Current(), 2500) << "only the pop-up's show stores the new rank";
}

TEST_F(Rank, HoursAwayWorsenTheRankByOneLossStepEachUpTo24) {
  struct Case {
    double hoursAway;
    int steps;
  };
  for (const Case& c : {Case{0, 0}, Case{0.9, 0}, Case{1, 1}, Case{5.5, 5}, Case{30, 24}}) {
    // The case before has stored a decayed rank, so each case starts again from 2500.
    Current() = 2500;
    progress.Progress().RankInfo.LastRankChange = At(0);
    int expected = 2500;
    // The steps compound, each starting from the last result. For 5.5 hours that is five chained
    // steps, and for 30 hours the cap stops it at 24.
    for (int i = 0; i < c.steps; ++i) expected = RankService::LoseStep(expected);
    // The call stores the decayed rank, then returns one further loss step for the run itself
    // without storing it.
    EXPECT_EQ(rank.CalculateLoseRank(At(c.hoursAway)), RankService::LoseStep(expected)) << c.hoursAway << " h";
    EXPECT_EQ(Current(), expected) << c.hoursAway << " h";
    EXPECT_EQ(progress.Progress().RankInfo.LastRankChange, At(c.hoursAway)) << "the stamp is renewed every time";
  }
}

TEST_F(Rank, TwoRunsInOneHourDropThePartHour) {
  progress.Progress().RankInfo.LastRankChange = At(0);
  rank.CalculateWinRank(At(0.7));
  // The first call moved the stamp to 0.7, so 0.7 hours are counted here. Measured from At(0) it
  // would be 1.4 hours, and one loss step would make the rank 2511.
  rank.CalculateWinRank(At(1.4));
  EXPECT_EQ(Current(), 2500) << "0.7 h twice: no whole hour either time";
}

TEST_F(Rank, AStampInTheFutureDecaysNothing) {
  progress.Progress().RankInfo.LastRankChange = At(48);
  // The time away comes out as -48 hours and must count as none, not as steps in the other
  // direction.
  rank.CalculateLoseRank(At(0));
  EXPECT_EQ(Current(), 2500);
}

TEST_F(Rank, AWinAtRankOneStaysAtOne) {
  Current() = 1;
  progress.Progress().RankInfo.LastRankChange = At(0);
  EXPECT_EQ(rank.CalculateWinRank(At(0.5)), 1);
}

// The pop-up shown through the placed leaderboard, the preference it writes and the close.
struct RankPopup : Rank {
  // Ties the wall clock to the runtime's real time, so running frames moves both and no test has
  // to wait.
  RankPopup() {
    engine::WallClock::Set([this] {
      return std::chrono::system_clock::time_point(std::chrono::sys_days(std::chrono::year(2026) / 1 / 10)) +
             std::chrono::duration_cast<std::chrono::system_clock::duration>(
                 std::chrono::duration<double>(rt.time().realTime));
    });
  }
  // The clock function reads rt through this, and the destructor body runs before the members are
  // destroyed, so it is removed while rt still exists.
  ~RankPopup() override { engine::WallClock::Reset(); }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest frame count, so a quotient just under a whole number loses
    // no frame: 0.5 s gives 25 frames.
    for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) rt.Frame(0.02f);
  }
};

TEST_F(RankPopup, AWinShowsThePopupStoresTheRankAndClosesTwoWallSecondsAfterItsAnimation) {
  int closed = 0;
  rank.OnWin([&] { ++closed; });
  EXPECT_EQ(Current(), 1750);
  EXPECT_EQ(rt.preferences().GetInt(Quorvel::Leaderboard::PlayerRankKey), 1750);
  EXPECT_TRUE(rank.IsShowing());
  Quorvel::Leaderboard& board = Quorvel::Leaderboard::Instance();
  Seconds(0.1);
  ASSERT_NE(board.popup(), nullptr);
  const Quorvel::LeaderBoardData* data = board.popup()->Data();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(board.isShown());
  const double animation = data->popupAppearDuration + data->rankCounterAnimationDuration;
  // With the 0.1 s already run, this stops about 0.2 s short of the close, and the next 0.5 s goes
  // about 0.3 s past it.
  Seconds(animation + RankService::TimeToCloseRank - 0.3);
  EXPECT_EQ(closed, 0);
  Seconds(0.5);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(rank.IsShowing());
  Seconds(1);
  EXPECT_FALSE(board.isShown());
  EXPECT_EQ(closed, 1);
}

TEST_F(RankPopup, TheCloseWaitsOnTheWallClockWhateverTheTimeScale) {
  int closed = 0;
  rank.OnLose([&] { ++closed; });
  Seconds(3);  // the animation runs on game time
  engine::Time::SetScale(0);
  // Frames at scale 0 still advance the real time behind the wall clock, so the wait can run out
  // while game time stands still.
  Seconds(2.5);
  EXPECT_EQ(closed, 1);
  engine::Time::SetScale(1);
}

}  // namespace
