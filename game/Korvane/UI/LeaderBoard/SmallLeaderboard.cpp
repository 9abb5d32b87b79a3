/*
 * Shows names in the order given, one per row from the first, and passes each row its player flag,
 * which decides the look. Rows without a name are switched off, and closing switches them all off
 * at once, with no exit animation.
 */
#include "Korvane/UI/LeaderBoard/SmallLeaderboard.h"

#include <stdexcept>

namespace Korvane {
namespace {
engine::Handle<SmallLeaderboard> g_instance;
}

ENGINE_REGISTER_COMPONENT(SmallLeaderboard, "SmallLeaderboard");

SmallLeaderboard* SmallLeaderboard::Instance() { return g_instance.get(); }

void SmallLeaderboard::OnCreate() { g_instance = this; }

void SmallLeaderboard::Set(const std::vector<std::pair<std::string, bool>>& pairs) {
  // Thrown before any row changes, so the old list stays up.
  if (pairs.size() > _items.size()) throw std::out_of_range("SmallLeaderboard::Set: more pairs than rows");
  for (size_t i = pairs.size(); i < _items.size(); ++i)
    if (auto* item = _items[i].get()) item->object().SetActive(false);
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (auto* item = _items[i].get()) {
      item->object().SetActive(true);
      item->Set(pairs[i].first, pairs[i].second);
    }
  }
}

void SmallLeaderboard::Close() {
  for (auto& handle : _items)
    if (auto* item = handle.get()) item->object().SetActive(false);
}

void SmallLeaderboard::TestSet() {
  std::vector<std::pair<std::string, bool>> pairs = {
      {"Player 2", false}, {"Player 3", false}, {"Player 4", false}, {"Player 5", false}, {"Player 6", false}};
  const int at = engine::Random::Shared().Range(0, 6);
  // With 2 drawn, the order is Player 2, Player 3, Player 1, Player 4 and so on.
  pairs.insert(pairs.begin() + at, {"Player 1", true});
  Set(pairs);
}

}  // namespace Korvane
