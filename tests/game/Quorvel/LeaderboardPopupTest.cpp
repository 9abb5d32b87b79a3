// The leaderboard pop-up: where the player's row lands, ranks never below 1 around it, the
// floating row counting from the old place to the new one, the preference and the hide.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Ui.h"
#include "Quorvel/Counter.h"
#include "Quorvel/Item.h"
#include "Quorvel/Leaderboard.h"
#include "Quorvel/Popup.h"

namespace {

using Quorvel::Leaderboard;
using Quorvel::Popup;

TEST(LeaderboardPopupRows, ThePlayersRowNearTheTopOnARiseNearTheBottomOnAFallNeverBelowRankOne) {
  struct Case {
    bool isUp;
    int newRank, rows, index;
  };
  // On a rise the row is the third from the top, on a fall the third from the end: 7 rows give
  // index 2 and 7 - 3 = 4. New rank minus one caps both, so rank 2 gives index 1 in either
  // direction, and the result stops at 0 when there are too few rows, as with 2 - 3 = -1.
  for (const Case& c : {Case{true, 1750, 7, 2}, Case{true, 2, 7, 1}, Case{true, 1, 7, 0}, Case{false, 2511, 7, 4},
                        Case{false, 2, 7, 1}, Case{false, 3, 7, 2}, Case{false, 40, 2, 0}, Case{true, 5, 0, 0}}) {
    EXPECT_EQ(Popup::PlayerIndex(c.isUp, c.newRank, c.rows), c.index)
        << (c.isUp ? "up to " : "down to ") << c.newRank << " with " << c.rows << " rows";
  }
}

struct LeaderboardPopup : ::testing::Test {
  // Members are initialised in declaration order, so the runtime must stay above the board, whose
  // initialiser already calls Instance().
  engine::Runtime rt;
  Leaderboard& board = Leaderboard::Instance();
  int completed = 0;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(0.02f);
  }
  void Show(int from, int to) { board.Show(from, to, "<b>Ann</b>", [this] { ++completed; }); }
  Popup& Shown() {
    Frames(2);
    EXPECT_NE(board.popup(), nullptr);
    return *board.popup();
  }
  // Durations are divided by the 0.02 s step that Frames uses, so the two must change together.
  // Appearing for 0.5 s and counting for 1 s would give 75 frames, plus 5 to spare.
  int AnimationFrames(const Popup& popup) {
    return static_cast<int>((popup.Data()->popupAppearDuration + popup.Data()->rankCounterAnimationDuration) / 0.02f) + 5;
  }
};

TEST_F(LeaderboardPopup, AFallFromRankOneShowsNoRankBelowOne) {
  Show(1, 2);
  Popup& popup = Shown();
  ASSERT_GE(popup.rows().size(), 4u) << "the shipped pop-up has enough rows to meet the fault";
  // Starting from 0 forces the first row to be rank 1, since each row must be one above the last.
  int previous = 0;
  for (const auto& row : popup.rows()) {
    EXPECT_GE(row->rank(), 1);
    EXPECT_EQ(row->rank(), previous + 1) << "consecutive places";
    previous = row->rank();
  }
  EXPECT_EQ(popup.rows()[1]->playerInfo().Username, "<b>Ann</b>") << "the player's row is the one at rank 2";
}

TEST_F(LeaderboardPopup, TheFloatingRowCountsFromTheOldRankThenTheTargetRowShowsThePlayer) {
  Show(2500, 1750);
  EXPECT_EQ(rt.preferences().GetInt(Leaderboard::PlayerRankKey), 1750) << "written at once";
  Popup& popup = Shown();
  // A rise to 1750 puts the player at index 2, so the top row is 1750 - 2 = 1748.
  Quorvel::Item* target = popup.rows()[2].get();
  ASSERT_NE(popup.floatingRow(), nullptr);
  EXPECT_TRUE(popup.floatingRow()->object().activeSelf());
  EXPECT_FALSE(target->contentShown()) << "hidden until the floating row arrives";
  EXPECT_EQ(target->rank(), 1750);
  EXPECT_EQ(popup.rows()[0]->rank(), 1748);
  EXPECT_EQ(popup.floatingRow()->placeCounter()->shownValue(), 2500);

  // Ten frames past the appearance is 0.2 s into the count, which has to be under way but not
  // finished for the strict bounds below.
  Frames(static_cast<int>(popup.Data()->popupAppearDuration / 0.02f) + 10);
  const int midway = popup.floatingRow()->placeCounter()->shownValue();
  EXPECT_LT(midway, 2500);
  EXPECT_GT(midway, 1750);
  // This spans the appearance and the count once more, so it more than covers what is left.
  Frames(AnimationFrames(popup));
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(popup.floatingRow()->object().activeSelf());
  EXPECT_TRUE(target->contentShown());
  EXPECT_EQ(target->playerInfo().Country, popup.Data()->rankUpSprite) << "the rise mark in place of a flag";
  for (std::size_t i = 0; i < popup.rows().size(); ++i) {
    if (i == 2) continue;
    EXPECT_FALSE(popup.rows()[i]->playerInfo().Username.empty()) << "an invented player in row " << i;
  }

  board.Hide(nullptr);
  Frames(static_cast<int>(popup.Data()->popupDisappearDuration / 0.02f) + 3);
  EXPECT_FALSE(board.isShown());
}

TEST_F(LeaderboardPopup, TheNameIsShownAsPlainText) {
  Show(10, 20);
  Popup& popup = Shown();
  // Row4 matches index 4 of the rows: a fall in a list of seven lands on 7 - 3.
  engine::SceneObject* label = engine::ui::FindByPath("LeaderboardPopup/Panel/Scroll/Viewport/Content/Row4/Content/Username");
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->GetComponent<engine::ui::Label>()->richText());
  EXPECT_EQ(label->GetComponent<engine::ui::Label>()->text(), "<b>Ann</b>");
  EXPECT_EQ(popup.rows()[4]->rank(), 20) << "a fall lands on the third row from the end";
}

TEST_F(LeaderboardPopup, ASecondCopyDestroysItself) {
  engine::SceneObject& second = engine::CreateObject("Second");
  second.AddComponent<Leaderboard>();
  Frames(1);
  EXPECT_EQ(&Leaderboard::Instance(), &board);
  std::vector<Leaderboard*> all;
  rt.scene().FindAll(all, true);
  EXPECT_EQ(all.size(), 1u);
}

}  // namespace
