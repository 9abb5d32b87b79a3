// The template's two leaderboards on a canvas of their own.
#include <gtest/gtest.h>

#include "Korvane/UI/LeaderBoard/LeaderBoard.h"
#include "Korvane/UI/LeaderBoard/SmallLeaderboard.h"
#include "engine/Engine.h"
#include "engine/ui/Ui.h"

namespace {

using Korvane::LeaderBoard;
using Korvane::LeaderBoardItem;

// The boards are wired by hand under a canvas, and time moves only through Seconds(), so the
// animation times below add up exactly.
struct Boards : ::testing::Test {
  engine::Runtime rt;
  engine::SceneObject* canvas = nullptr;

  Boards() {
    canvas = &engine::CreateObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
  }
  void Seconds(double s) {
    // Adding 0.5 rounds to the nearest frame count: 0.86 s gives 43 frames, where a quotient just
    // under 43 would otherwise be cut to 42.
    for (int i = 0; i < static_cast<int>(s / 0.02 + 0.5); ++i) rt.Frame(0.02f);
  }
  // Builds a board with the given number of rows and fills in the references the component needs,
  // with rows kept in the order they are added.
  LeaderBoard& Board(int rows) {
    auto& board = engine::CreateObject("LeaderBoard", &canvas->transform()).AddComponent<LeaderBoard>();
    // The order of the backgrounds counts: index 0 is the player's and index 1 that of the others,
    // as the sprites checked after Show() confirm.
    for (int i = 0; i < 2; ++i) {
      auto& bg = engine::CreateObject("Bg", &board.transform()).AddComponent<engine::ui::Image>();
      bg.SetSprite(i == 0 ? "player" : "other");
      board._backgrounds.emplace_back(&bg);
    }
    for (int i = 0; i < rows; ++i) {
      auto& row = engine::CreateObject("Row" + std::to_string(i), &board.transform());
      row.AddComponent<engine::ui::Image>();
      auto& item = row.AddComponent<LeaderBoardItem>();
      item._playerName = &engine::CreateObject("Name", &row.transform()).AddComponent<engine::ui::Label>();
      item._score = &engine::CreateObject("Score", &row.transform()).AddComponent<engine::ui::Label>();
      item._placeNumber = &engine::CreateObject("Place", &row.transform()).AddComponent<engine::ui::Label>();
      item._bigNumber = &engine::CreateObject("Big", &row.transform());
      item._glow = &engine::CreateObject("Glow", &row.transform()).transform();
      // Rows start hidden, so a row that is active after Show() was switched on by it.
      row.SetActive(false);
      board._items.emplace_back(&item);
    }
    return board;
  }
  LeaderBoardItem& Row(LeaderBoard& b, int i) { return *b._items[i].get(); }
};

TEST_F(Boards, RowsSlideInStaggeredAndTheSurplusIsHidden) {
  LeaderBoard& board = Board(8);
  EXPECT_EQ(LeaderBoard::Instance(), &board);
  // The last argument is the player's index in the list, so row 1 gets the player's background and
  // the big number. Three entries for eight rows leave rows 3 to 7 hidden.
  board.Show({{"Ann", 900}, {"<b>Bo</b>", 800}, {"Cy", 700}}, 1);
  for (int i = 3; i < 8; ++i) EXPECT_FALSE(Row(board, i).object().activeSelf());
  EXPECT_NEAR(Row(board, 0).transform().position().x, LeaderBoardItem::kOutX, 1e-4);
  // A name with markup must appear letter for letter, so the tags are part of the plain text and
  // are not read as formatting.
  EXPECT_EQ(Row(board, 1)._playerName.get()->plainText(), "<b>Bo</b>");
  EXPECT_EQ(Row(board, 1)._score.get()->text(), "800");
  EXPECT_EQ(Row(board, 1).GetComponent<engine::ui::Image>()->sprite(), "player");
  EXPECT_EQ(Row(board, 0).GetComponent<engine::ui::Image>()->sprite(), "other");
  EXPECT_TRUE(Row(board, 1)._bigNumber.get()->activeSelf());
  EXPECT_FALSE(Row(board, 1)._placeNumber.get()->object().activeSelf());
  EXPECT_FALSE(Row(board, 0)._bigNumber.get()->activeSelf());
  // Chosen to fall between two arrivals: row 0 is in place after 0.8 s, while row 2 still has
  // until 1.0 s.
  Seconds(0.86);
  EXPECT_NEAR(Row(board, 0).transform().position().x, 0, 1e-3) << "row 0 takes 0.8 s";
  EXPECT_GT(std::abs(Row(board, 2).transform().position().x), 1e-3) << "row 2 takes 1.0 s";
  Seconds(0.3);
  EXPECT_NEAR(Row(board, 2).transform().position().x, 0, 1e-3);
  Seconds(0.6);
  EXPECT_NEAR(Row(board, 1)._glow.get()->localScale().x, 1, 1e-3) << "the player's glow grows";
  // Taken after the glow has reached full size, so the later difference is due to the spin alone.
  const float turned = Row(board, 1)._glow.get()->localRotation().z;
  Seconds(0.5);
  EXPECT_NE(Row(board, 1)._glow.get()->localRotation().z, turned) << "and spins";

  board.Close();
  // The rows are still active 1.9 s after Close() and gone at 2.1 s, so hiding waits for the rows
  // to leave.
  Seconds(1.9);
  EXPECT_TRUE(Row(board, 0).object().activeSelf());
  Seconds(0.2);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Row(board, i).object().activeSelf());
}

TEST_F(Boards, TheSampleHasEightRowsWithThePlayersScoreAmongThem) {
  LeaderBoard& board = Board(8);
  board.TestShow();
  int players = 0;
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(Row(board, i).object().activeSelf());
    // The player's place in the sample is not fixed by the test, so it looks for the score and
    // counts the matches.
    if (Row(board, i)._score.get()->text() == "1488") ++players;
  }
  EXPECT_EQ(players, 1);
  // Three rows cannot hold the eight entries of the sample, which throws and does not drop the
  // surplus.
  EXPECT_THROW(Board(3).TestShow(), std::out_of_range);
}

TEST_F(Boards, TheSmallBoardEmphasisesThePlayer) {
  auto& board = engine::CreateObject("Small", &canvas->transform()).AddComponent<Korvane::SmallLeaderboard>();
  // One row more than the sample fills: the first six are checked one by one, and the seventh must
  // be hidden.
  for (int i = 0; i < 7; ++i) {
    auto& row = engine::CreateObject("Row" + std::to_string(i), &board.transform());
    row.AddComponent<engine::ui::CanvasGroup>();
    auto& item = row.AddComponent<Korvane::SmallLeaderBoardItem>();
    item._name = &engine::CreateObject("Name", &row.transform()).AddComponent<engine::ui::Label>();
    board._items.emplace_back(&item);
  }
  board.TestSet();
  // Gives the fade and the scaling time to reach their end values.
  Seconds(0.6);
  int players = 0;
  for (int i = 0; i < 6; ++i) {
    auto& item = *board._items[i].get();
    const float alpha = item.GetComponent<engine::ui::CanvasGroup>()->alpha();
    // Emphasis means full opacity and a scale of 1.2 for the player, against half opacity and
    // scale 1 for the rest.
    if (item.isPlayer()) {
      ++players;
      EXPECT_EQ(item._name.get()->text(), "Player 1");
      EXPECT_NEAR(alpha, 1, 1e-3);
      EXPECT_NEAR(item.transform().localScale().x, 1.2f, 1e-3);
    } else {
      EXPECT_NEAR(alpha, 0.5f, 1e-3);
      EXPECT_NEAR(item.transform().localScale().x, 1, 1e-3);
    }
  }
  EXPECT_EQ(players, 1);
  EXPECT_FALSE(board._items[6].get()->object().activeSelf());
  // No frame runs after this call, so the small board hides its rows at once, unlike the large
  // one.
  board.Close();
  for (auto& item : board._items) EXPECT_FALSE(item.get()->object().activeSelf());
}

}  // namespace
