// The template's short list of names with the player's emphasised.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Korvane/UI/LeaderBoard/SmallLeaderBoardItem.h"
#include "engine/Engine.h"

namespace Korvane {

class SmallLeaderboard : public engine::Component {
 public:
  static SmallLeaderboard* Instance();

  std::vector<engine::Handle<SmallLeaderBoardItem>> _items;

  void VisitFields(engine::FieldReader& f) override { f("_items", _items); }
  void OnCreate() override;

  void Set(const std::vector<std::pair<std::string, bool>>& pairs);
  void Close();
  void TestSet();
};

}  // namespace Korvane
