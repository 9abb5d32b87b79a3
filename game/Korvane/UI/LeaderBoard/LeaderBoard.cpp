/*
 * Fills a fixed set of rows from name and score pairs already in display order, giving each its
 * place, its player flag and a background. Closing has two steps: the visible rows play their
 * exit, then a routine switches the row objects off.
 */
#include "Korvane/UI/LeaderBoard/LeaderBoard.h"

#include <stdexcept>

namespace Korvane {
namespace {
engine::Handle<LeaderBoard> g_instance;
}

ENGINE_REGISTER_COMPONENT(LeaderBoard, "LeaderBoard");

LeaderBoard* LeaderBoard::Instance() { return g_instance.get(); }

void LeaderBoard::OnCreate() { g_instance = this; }

void LeaderBoard::Show(const std::vector<std::pair<std::string, int>>& pairs, int playerPosition) {
  // Checked before any row is touched, so a list that is too long leaves the board as it was.
  if (pairs.size() > _items.size()) throw std::out_of_range("LeaderBoard::Show: more pairs than rows");
  for (size_t i = pairs.size(); i < _items.size(); ++i)
    if (auto* item = _items[i].get()) item->object().SetActive(false);
  for (size_t i = 0; i < pairs.size(); ++i) {
    LeaderBoardItem* item = _items[i].get();
    if (item == nullptr) continue;
    const bool isPlayer = static_cast<int>(i) == playerPosition;
    // With too few backgrounds this gives null, and the row keeps its own sprite and colour.
    const size_t background = isPlayer ? 0 : 1;
    item->object().SetActive(true);
    item->Initialize(pairs[i].first, pairs[i].second, static_cast<int>(i), isPlayer,
                     background < _backgrounds.size() ? _backgrounds[background].get() : nullptr);
  }
}

void LeaderBoard::Close() {
  for (auto& handle : _items)
    if (auto* item = handle.get(); item && item->object().activeSelf()) item->Close();
  StartRoutine(HideLater());
}

engine::Routine LeaderBoard::HideLater() {
  // A row's exit ends after place / 10 + 0.8 seconds: place 7 is out at 1.5, inside this wait.
  co_await engine::WaitSeconds(kHideAfterSeconds);
  for (auto& handle : _items)
    if (auto* item = handle.get()) item->object().SetActive(false);
}

void LeaderBoard::TestShow() {
  std::vector<std::pair<std::string, int>> pairs = {{"Mira", 6503}, {"Tobias", 4500}, {"Ines", 3594},
                                                    {"Kofi", 3580}, {"Lena", 2780},   {"Ravi", 2350},
                                                    {"Sora", 1299}};
  const int at = engine::Random::Shared().Range(0, 7);
  // The index drawn also goes to Show, so the inserted row is the highlighted one, whatever its
  // score.
  pairs.insert(pairs.begin() + at, {"You", 1488});
  Show(pairs, at);
}

}  // namespace Korvane
